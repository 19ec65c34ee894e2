// Consignment notes on the real server, without windows: what a delivery
// stores and moves (shop stock, card, agent holding), the movement rule of
// every note kind through the one procedure the line triggers call, the
// refusals that roll a save back, bulk deletions, and random deliveries,
// corrections and deletions keeping the card rule and the holdings.

#include "consignmentstore.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

ConsignmentLine line(int item, int unit, const char *price, const char *qty, const char *share = "0")
{
    ConsignmentLine l;
    l.idTypeBarang = item;
    l.idSatuan = unit;
    l.hargaSat = *Decimal::fromDbText(QString::fromLatin1(price));
    l.qty = *Decimal::fromDbText(QString::fromLatin1(qty));
    l.persenBagi = *Decimal::fromDbText(QString::fromLatin1(share));
    return l;
}

ConsignmentNote note(const QString &agent, const QVector<ConsignmentLine> &lines, const char *discount = "0")
{
    ConsignmentNote n;
    n.idUser = QStringLiteral("1");
    n.idAgen = agent;
    n.tanggal = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    n.noBuktiToko = QStringLiteral("NB-1");
    n.diskonRp = *Decimal::fromDbText(QString::fromLatin1(discount));
    n.lines = lines;
    return n;
}

ConsignmentStore::Result save(const ConsignmentNote &n)
{
    return ConsignmentStore::save(Session::db(), ConsignmentKind::delivery(), n);
}

// `units` with `places` decimals as server text: fixed(1234, 2) is "12.34".
QByteArray fixed(int units, int places)
{
    int scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    return QByteArray::number(units / scale) + '.' + QByteArray::number(units % scale).rightJustified(places, '0');
}

// Rows breaking the card rule: each row's SisaStok is the previous row's
// (the opening stock 50 before the first) plus Masuk minus Keluar, and the
// unit's Stok is the last row's.
QString cardRuleBreaks()
{
    return scalar(
        "SELECT (SELECT COUNT(*) FROM (SELECT SisaStok, Masuk, Keluar, IFNULL(LAG(SisaStok) OVER "
        "  (PARTITION BY IDTypeBarang, IDSatuan ORDER BY IDKartuStok), 50) AS sebelum FROM KartuStok) k "
        "  WHERE SisaStok <> sebelum + Masuk - Keluar) + "
        "(SELECT COUNT(*) FROM DSatuan d WHERE d.Stok <> IFNULL((SELECT k.SisaStok FROM KartuStok k "
        "  WHERE k.IDTypeBarang = d.IDTypeBarang AND k.IDSatuan = d.IDSatuan ORDER BY k.IDKartuStok DESC LIMIT 1), 50))");
}

// Holdings that are not what the stored notes delivered to the agent, and
// delivered goods without a holding row.
QString holdingBreaks()
{
    return scalar(
        "SELECT (SELECT COUNT(*) FROM DSatuanAgen a WHERE a.Stok <> IFNULL((SELECT SUM(d.Qty) FROM DTitipan d "
        "  JOIN HTitipan h ON h.IDTitipan = d.IDTitipan WHERE h.IDAgen = a.IDAgen AND d.IDTypeBarang = a.IDTypeBarang "
        "  AND d.IDSatuan = a.IDSatuan), 0)) + "
        "(SELECT COUNT(*) FROM DTitipan d JOIN HTitipan h ON h.IDTitipan = d.IDTitipan WHERE NOT EXISTS "
        "  (SELECT 1 FROM DSatuanAgen a WHERE a.IDAgen = h.IDAgen AND a.IDTypeBarang = d.IDTypeBarang "
        "  AND a.IDSatuan = d.IDSatuan))");
}

} // namespace

class TestConsignmentStore : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("consignmentstore")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
            "  VALUES (7,1,'AQUA 600','AQ001'),(8,1,'TEH BOTOL','TB001');"
            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, Harga) VALUES (7,1,50,1500),(7,2,50,36000),(8,1,50,5000);"
            "INSERT INTO MasterAgen (IDAgen, NamaLengkap, Flag) VALUES ('A0001','AGEN SATU','0'),('A0002','AGEN DUA','0'),"
            "  ('A0003','AGEN TIGA','0');", &error), qPrintable(error));
    }
    void init()
    {
        QVERIFY(m_db.runSql("SET @TanpaGerakStok=1; DELETE FROM HTitipan; DELETE FROM DTitipan; DELETE FROM KartuStok;"
                            "DELETE FROM DSatuanAgen; UPDATE DSatuan SET Stok=50; UPDATE NomorDokumen SET Nomor=0 "
                            "WHERE Jenis='Titipan'"));
    }

    // 4 at 11.000 with a 5 % share and a 10 % note discount: the shop gives
    // 4 (kind 99, dated by the note, the agent's name), the agent holds 4
    // at the line's price and share; Subtotal ignores the share; Total and
    // DiskonPersen stay 0. A later delivery sets the holding's price and
    // share; deleting a note takes its goods back (kind 98, now) and the
    // holding row stays, at 0.
    void deliveryMovesShopAndHolding()
    {
        const auto first = save(note("A0001", {line(7, 1, "11000", "4", "5")}, "4400"));
        QVERIFY2(first.ok, qPrintable(first.error));
        QCOMPARE(first.id, QStringLiteral("TP00000001"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDUser,IDAgen,Tanggal,NoBuktiToko,NoBuktiAgen,Total,DiskonRp,DiskonPersen,"
                        "GrandTotal) FROM HTitipan"),
                 QStringLiteral("1|A0001|2024-03-05 00:00:00|NB-1||0.00|4400.00|0.00|39600.00"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDTitipan,IDSatuan,IDTypeBarang,HargaSat,Qty,PersenBagi,Subtotal) FROM DTitipan"),
                 QStringLiteral("TP00000001|1|7|11000.00|4.00|5.00|44000.00"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Jenis,NoNota,Keterangan,Tanggal,Masuk,Keluar,SisaStok) FROM KartuStok"),
                 QStringLiteral("99|TP00000001|AGEN SATU|2024-03-05 00:00:00|0.00|4.00|46.00"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDAgen,IDTypeBarang,IDSatuan,Stok,Harga,PersenBagi) FROM DSatuanAgen"),
                 QStringLiteral("A0001|7|1|4.00|11000.00|5.00"));

        const auto second = save(note("A0001", {line(7, 1, "12000", "2", "7")}));
        QVERIFY2(second.ok, qPrintable(second.error));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Stok,Harga,PersenBagi) FROM DSatuanAgen"), QStringLiteral("6.00|12000.00|7.00"));

        QVERIFY(ConsignmentStore::remove(Session::db(), ConsignmentKind::delivery(), first.id).ok);
        QCOMPARE(scalar("SELECT COUNT(*) FROM DTitipan WHERE IDTitipan='TP00000001'"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Jenis,NoNota,Keterangan,DATE(Tanggal)=CURDATE(),Masuk,Keluar,SisaStok) "
                        "FROM KartuStok ORDER BY IDKartuStok DESC LIMIT 1"),
                 QStringLiteral("98|TP00000001|AGEN SATU|1|4.00|0.00|48.00"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Stok,Harga,PersenBagi) FROM DSatuanAgen"), QStringLiteral("2.00|12000.00|7.00"));
        QVERIFY(ConsignmentStore::remove(Session::db(), ConsignmentKind::delivery(), second.id).ok);
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Stok,Harga) FROM DSatuanAgen"), QStringLiteral("0.00|12000.00"));
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("50.00"));
        QCOMPARE(cardRuleBreaks(), QStringLiteral("0"));
    }

    // Sold and return notes through their own tables and triggers: the
    // sold line lowers the holding and leaves the shop's stock (kind 95,
    // SisaStok as it is, " terjual " and the quantity), the return line
    // moves the goods back (kind 97); a missing holding is made at -Qty with
    // the line's price and share; a correction replaces the note under a
    // new number with the net effect; deleting reverses (kinds 94 and 96,
    // dated now).
    void soldAndReturnedNotes()
    {
        QVERIFY(m_db.runSql("SET @TanpaGerakStok=1; DELETE FROM HTitipanTerjual; DELETE FROM HKembaliTitipan;"
                            "UPDATE NomorDokumen SET Nomor=0 WHERE Jenis IN ('TitipanTerjual','KembaliTitipan')"));
        QVERIFY(save(note("A0001", {line(7, 1, "1000", "10", "5")})).ok);
        const ConsignmentKind &sold = ConsignmentKind::sold();
        const ConsignmentKind &returned = ConsignmentKind::returned();
        ConsignmentNote s = note("A0001", {line(7, 1, "1200", "3", "5"), line(8, 1, "800", "2", "4")}, "100");
        s.noBuktiAgen = QStringLiteral("AG-9");
        const auto first = ConsignmentStore::save(Session::db(), sold, s);
        QVERIFY2(first.ok, qPrintable(first.error));
        QCOMPARE(first.id, QStringLiteral("TJ00000001"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDAgen,Tanggal,NoBuktiToko,NoBuktiAgen,Total,DiskonRp,DiskonPersen,GrandTotal) "
                        "FROM HTitipanTerjual"),
                 QStringLiteral("A0001|2024-03-05 00:00:00|NB-1|AG-9|0.00|100.00|0.00|5100.00"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':',IDTypeBarang,Stok,Harga,PersenBagi) ORDER BY IDTypeBarang) "
                        "FROM DSatuanAgen"),
                 QStringLiteral("7:7.00:1000.00:5.00,8:-2.00:800.00:4.00"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS('|',Jenis,NoNota,Keterangan,Tanggal,Masuk,Keluar,SisaStok) "
                        "ORDER BY IDKartuStok) FROM KartuStok WHERE Jenis=95"),
                 QStringLiteral("95|TJ00000001|AGEN SATU terjual 3|2024-03-05 00:00:00|0.00|0.00|40.00,"
                                "95|TJ00000001|AGEN SATU terjual 2|2024-03-05 00:00:00|0.00|0.00|50.00"));

        const auto back = ConsignmentStore::save(Session::db(), returned, note("A0001", {line(7, 1, "1000", "2", "5")}));
        QVERIFY2(back.ok, qPrintable(back.error));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDAgen,NoBuktiToko,Total) FROM HKembaliTitipan"), QStringLiteral("A0001|NB-1|0.00"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',(SELECT Stok FROM DSatuanAgen WHERE IDTypeBarang=7),"
                        "(SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1),"
                        "(SELECT CONCAT(Masuk,'/',Keluar,'/',SisaStok) FROM KartuStok WHERE Jenis=97))"),
                 QStringLiteral("5.00|42.00|2.00/0.00/42.00"));

        // The correction: 3 becomes 4 of item 7; item 8 goes.
        ConsignmentNote corrected = note("A0001", {line(7, 1, "1200", "4", "5")});
        const auto second = ConsignmentStore::replace(Session::db(), sold, first.id, corrected);
        QVERIFY2(second.ok, qPrintable(second.error));
        QCOMPARE(second.id, QStringLiteral("TJ00000002"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(IDTitipanTerjual) FROM HTitipanTerjual"), second.id);
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':',IDTypeBarang,Stok) ORDER BY IDTypeBarang) FROM DSatuanAgen"),
                 QStringLiteral("7:4.00,8:0.00"));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(CONCAT_WS(':',Jenis,DATE(Tanggal)=CURDATE(),Keterangan) ORDER BY IDKartuStok) "
                        "FROM KartuStok WHERE Jenis=94"),
                 QStringLiteral("94:1:AGEN SATU terjual 3,94:1:AGEN SATU terjual 2"));

        QVERIFY(ConsignmentStore::remove(Session::db(), returned, back.id).ok);
        QCOMPARE(scalar("SELECT CONCAT_WS('|',(SELECT Stok FROM DSatuanAgen WHERE IDTypeBarang=7),"
                        "(SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1),"
                        "(SELECT CONCAT(Masuk,'/',Keluar,'/',DATE(Tanggal)=CURDATE()) FROM KartuStok WHERE Jenis=96),"
                        "(SELECT COUNT(*) FROM DKembaliTitipan))"),
                 QStringLiteral("6.00|40.00|0.00/2.00/1|0"));
        QCOMPARE(cardRuleBreaks(), QStringLiteral("0"));
    }

    // A correction that fails keeps the old note whole and its number is
    // asked for again on the retry, which replaces the note once; a note
    // gone since it was loaded (another workstation) is not stored again.
    void failedCorrectionKeepsTheOldNote()
    {
        const ConsignmentKind &kind = ConsignmentKind::delivery();
        const auto old = save(note("A0001", {line(7, 1, "1000", "3")}));
        QVERIFY(old.ok);
        // Item 8 has no DUS: the server refuses the new lines.
        const auto failed = ConsignmentStore::replace(Session::db(), kind, old.id, note("A0001", {line(8, 2, "1", "1")}));
        QVERIFY(!failed.ok);
        QVERIFY(failed.id.isEmpty());
        const QString state = QStringLiteral(
            "SELECT CONCAT_WS('|',(SELECT GROUP_CONCAT(IDTitipan) FROM HTitipan),(SELECT SUM(Qty) FROM DTitipan),"
            "(SELECT Stok FROM DSatuanAgen WHERE IDTypeBarang=7),(SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1))");
        QCOMPARE(scalar(state), QStringLiteral("TP00000001|3.00|3.00|47.00"));
        const auto retry = ConsignmentStore::replace(Session::db(), kind, old.id, note("A0001", {line(7, 1, "1000", "5")}));
        QVERIFY2(retry.ok, qPrintable(retry.error));
        QCOMPARE(retry.id, QStringLiteral("TP00000002"));
        QCOMPARE(scalar(state), QStringLiteral("TP00000002|5.00|5.00|45.00"));

        // The same correction again (the window still holding the old id).
        const auto twice = ConsignmentStore::replace(Session::db(), kind, old.id, note("A0001", {line(7, 1, "1000", "5")}));
        QVERIFY(!twice.ok);
        QVERIFY2(twice.error.contains(old.id), qPrintable(twice.error));
        QCOMPARE(scalar(state), QStringLiteral("TP00000002|5.00|5.00|45.00"));
    }

    // The rule of every kind, through the procedure the line triggers of
    // the delivery, sold and return notes call: shop stock and card row,
    // and the holding (made at the line's price and share when missing).
    void movementRule_data()
    {
        QTest::addColumn<int>("jenis");
        QTest::addColumn<QString>("card");     // Masuk|Keluar|SisaStok|Keterangan|dated by the note
        QTest::addColumn<QString>("holding");  // Stok|Harga|PersenBagi
        QTest::newRow("delivery") << 99 << "0.00|2.50|47.50|AGEN DUA|1" << "2.50|900.00|3.00";
        QTest::newRow("delivery deleted") << 98 << "2.50|0.00|52.50|AGEN DUA|0" << "-2.50|900.00|3.00";
        QTest::newRow("sold") << 95 << "0.00|0.00|50.00|AGEN DUA terjual 2,5|1" << "-2.50|900.00|3.00";
        QTest::newRow("sold deleted") << 94 << "0.00|0.00|50.00|AGEN DUA terjual 2,5|0" << "2.50|900.00|3.00";
        QTest::newRow("returned") << 97 << "2.50|0.00|52.50|AGEN DUA|1" << "-2.50|900.00|3.00";
        QTest::newRow("return deleted") << 96 << "0.00|2.50|47.50|AGEN DUA|0" << "2.50|900.00|3.00";
    }
    void movementRule()
    {
        QFETCH(int, jenis);
        QVERIFY(execSql(Session::db(), QStringLiteral("CALL CatatGerakTitipan(:jenis, 'X1', 'A0002', '2024-03-05 10:00:00', "
                                                      "8, 1, 2.5, 900, 3)"),
                        {{QStringLiteral("jenis"), jenis}}));
        QFETCH(QString, card);
        QCOMPARE(scalar(QStringLiteral("SELECT CONCAT_WS('|',Masuk,Keluar,SisaStok,Keterangan,"
                                       "Tanggal='2024-03-05 10:00:00') FROM KartuStok WHERE NoNota='X1' AND Jenis=%1")
                            .arg(jenis)),
                 card);
        QCOMPARE(scalar("SELECT Stok FROM DSatuan WHERE IDTypeBarang=8 AND IDSatuan=1"), card.section('|', 2, 2));
        QFETCH(QString, holding);
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Stok,Harga,PersenBagi) FROM DSatuanAgen WHERE IDAgen='A0002'"), holding);
        // An existing holding keeps its price and share unless delivered to.
        QVERIFY(execSql(Session::db(), QStringLiteral("CALL CatatGerakTitipan(:jenis, 'X2', 'A0002', NOW(), 8, 1, 1, 1, 1)"),
                        {{QStringLiteral("jenis"), jenis}}));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Harga,PersenBagi) FROM DSatuanAgen WHERE IDAgen='A0002'"),
                 jenis == 99 ? QStringLiteral("1.00|1.00") : QStringLiteral("900.00|3.00"));
        QCOMPARE(cardRuleBreaks(), QStringLiteral("0"));
    }

    // What the server refuses, each rolling the whole save back: a line of
    // an item and unit without a DSatuan row (the second line here), a line
    // without its note, an unknown kind, a line changed in place.
    void refusals()
    {
        const auto bad = save(note("A0001", {line(7, 1, "1000", "1"), line(8, 2, "1000", "1")}));
        QVERIFY(!bad.ok);
        QVERIFY2(bad.error.contains(QStringLiteral("TEH BOTOL")) && bad.error.contains(QStringLiteral("DUS")),
                 qPrintable(bad.error));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',(SELECT COUNT(*) FROM HTitipan),(SELECT COUNT(*) FROM DTitipan),"
                        "(SELECT COUNT(*) FROM KartuStok),(SELECT COUNT(*) FROM DSatuanAgen),"
                        "(SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1))"),
                 QStringLiteral("0|0|0|0|50.00"));
        // The next save asks for a number again and stores whole.
        const auto good = save(note("A0001", {line(7, 1, "1000", "1")}));
        QVERIFY2(good.ok, qPrintable(good.error));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DTitipan"), QStringLiteral("1"));

        QString error;
        QVERIFY(!execSql(Session::db(), QStringLiteral("INSERT INTO DTitipan VALUES ('TP99', 1, 7, 1, 1, 0, 1)"), {}, &error));
        QVERIFY2(error.contains(QStringLiteral("TP99")), qPrintable(error));
        QVERIFY(!execSql(Session::db(), QStringLiteral("CALL CatatGerakTitipan(50, 'X', 'A0001', NOW(), 7, 1, 1, 1, 1)"),
                         {}, &error));
        QVERIFY(!execSql(Session::db(), QStringLiteral("UPDATE DTitipan SET Qty = 9"), {}, &error));
        QVERIFY(!execSql(Session::db(), QStringLiteral("UPDATE HTitipan SET IDAgen = 'A0002'"), {}, &error));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Qty,(SELECT Stok FROM DSatuanAgen)) FROM DTitipan"), QStringLiteral("1.00|1.00"));
    }

    // A bulk deletion of old periods moves nothing.
    void bulkDeletionMovesNothing()
    {
        QVERIFY(save(note("A0001", {line(7, 1, "1000", "3")})).ok);
        QVERIFY(m_db.runSql("SET @TanpaGerakStok=1; DELETE FROM HTitipan"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',(SELECT COUNT(*) FROM DTitipan),(SELECT COUNT(*) FROM KartuStok),"
                        "(SELECT Stok FROM DSatuanAgen),(SELECT Stok FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1))"),
                 QStringLiteral("0|1|3.00|47.00"));
    }

    // Random deliveries (an item and unit may come twice on a note),
    // corrections (replace), whole-note and single-line deletions: the card
    // rule holds for every unit, every agent holds what its stored notes
    // delivered, what the shop and the agents hold together stays 50, and
    // every header untouched by hand has GrandTotal + DiskonRp = its lines'
    // Subtotal.
    void randomDeliveriesKeepBothInvariants()
    {
        QRandomGenerator random(20240305);
        const QList<QPair<int, int>> units = {{7, 1}, {7, 2}, {8, 1}};
        const QStringList agents = {"A0001", "A0002", "A0003"};
        QStringList stored;
        QSet<QString> linesDeletedByHand;
        auto randomNote = [&] {
            QVector<ConsignmentLine> lines;
            const int count = 1 + random.bounded(4);
            for (int i = 0; i < count; ++i) {
                const auto unit = units.at(random.bounded(units.size()));
                const QByteArray qty = fixed(random.bounded(1, 2000), 2);
                const QByteArray price = QByteArray::number(random.bounded(100, 50000));
                lines << line(unit.first, unit.second, price.constData(), qty.constData(),
                              QByteArray::number(random.bounded(20)).constData());
            }
            // A discount finer than the hundredth is stored to the hundredth.
            const QByteArray discount = fixed(random.bounded(200000), 3);
            return note(agents.at(random.bounded(agents.size())), lines, discount.constData());
        };
        for (int step = 0; step < 60; ++step) {
            const int action = stored.isEmpty() ? 0 : random.bounded(10);
            if (action < 5) {
                const auto r = save(randomNote());
                QVERIFY2(r.ok, qPrintable(r.error));
                stored << r.id;
            } else if (action < 7) {
                const QString id = stored.takeAt(random.bounded(stored.size()));
                const auto r = ConsignmentStore::replace(Session::db(), ConsignmentKind::delivery(), id, randomNote());
                QVERIFY2(r.ok, qPrintable(r.error));
                stored << r.id;
            } else if (action < 9) {
                QVERIFY(ConsignmentStore::remove(Session::db(), ConsignmentKind::delivery(),
                                                 stored.takeAt(random.bounded(stored.size()))).ok);
            } else {
                const QString id = stored.at(random.bounded(stored.size()));
                QVERIFY(execSql(Session::db(), QStringLiteral("DELETE FROM DTitipan WHERE IDTitipan = :id LIMIT 1"),
                                {{QStringLiteral("id"), id}}));
                linesDeletedByHand << id;
            }
        }
        QCOMPARE(scalar("SELECT COUNT(*) FROM HTitipan"), QString::number(stored.size()));
        QCOMPARE(cardRuleBreaks(), QStringLiteral("0"));
        QCOMPARE(holdingBreaks(), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DSatuan d WHERE d.Stok + IFNULL((SELECT SUM(a.Stok) FROM DSatuanAgen a "
                        "WHERE a.IDTypeBarang = d.IDTypeBarang AND a.IDSatuan = d.IDSatuan), 0) <> 50"),
                 QStringLiteral("0"));
        for (const QString &id : std::as_const(stored)) {
            if (linesDeletedByHand.contains(id))
                continue;
            SqlStatement st(Session::db(), QStringLiteral(
                "SELECT h.GrandTotal + h.DiskonRp = (SELECT SUM(Subtotal) FROM DTitipan d WHERE d.IDTitipan = h.IDTitipan) "
                "FROM HTitipan h WHERE h.IDTitipan = :id"));
            st.bind(QStringLiteral("id"), id);
            QVERIFY(st.execFirst());
            QVERIFY2(st.query().value(0).toInt() == 1, qPrintable(id));
        }
    }
};

QTEST_GUILESS_MAIN(TestConsignmentStore)
#include "test_consignmentstore.moc"
