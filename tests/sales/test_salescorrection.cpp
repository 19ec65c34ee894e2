// Tax notes, corrections, deletions and return records on a real server:
// what each leaves in the notes, payments, stock and card, and what the
// server refuses.

#include "salesfixture.h"
#include "salesnoteside.h"
#include "returnstore.h"
#include "salesstore.h"
#include "session.h"
#include "sqlstatement.h"
#include "stockcardquery.h"
#include "salescorrection.h"
#include "testdatabase.h"
#include "testvalues.h"

#include <QTest>

namespace {

QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

using SalesFixture::saved;

// Amounts are text with a dot as the thousands separator and a comma for decimals, so "10.000" is
// 10000 and "1,5" is 1.50; tax defaults to none.
SalesLine line(int item, int unit, const char *price, const char *qty, const char *tax = "0")
{
    SalesLine l = SalesFixture::line(item, unit, price, qty);
    l.tax = num(tax);
    return l;
}

// Every note is dated 2026-03-10 09:15 with the same shop number; the second list carries the free
// goods, as taxNoteWithFreeGoods uses it.
SalesNote note(QVector<SalesLine> lines, QVector<SalesLine> returned = {})
{
    return SalesFixture::note(QDateTime(QDate(2026, 3, 10), QTime(9, 15)), "PJB0001/03/26", std::move(lines),
                              std::move(returned));
}

// recompute runs after the down payment is set so the open amount follows: 50000 with 5000 down
// leaves 45000 before any payment.
SalesNote credit(SalesNote n, const char *uangMuka)
{
    n.kredit = true;
    n.uangMuka = num(uangMuka);
    n.batasTanggal = QDate(2026, 4, 10);
    n.recompute();
    return n;
}

// Kind, in, out, stock after, of every card row of the item and unit.
QStringList card(int item, int unit)
{
    return TestDatabase::rows("SELECT CONCAT_WS('|', Jenis, Masuk, Keluar, SisaStok) FROM KartuStok "
                              "WHERE IDTypeBarang=:i AND IDSatuan=:u ORDER BY IDKartuStok",
                              {{"i", item}, {"u", unit}});
}

// Every unit's stock equals its last card row, and every row follows from
// the one before: the ledger's invariant.
QString invariantBroken()
{
    // LAG gives each row the stock of the row before in its unit, and ROW_NUMBER descending marks
    // the last row as 1; the count of rows breaking either rule is returned, so "0" means the
    // ledger holds. Example: 48 followed by kind 7 with 2 in must show 50. Units without a DSatuan
    // row fall out of the join.
    return scalar(
        "SELECT COUNT(*) FROM (SELECT k.IDTypeBarang, k.IDSatuan, k.SisaStok, k.Masuk, k.Keluar, "
        " LAG(k.SisaStok) OVER (PARTITION BY k.IDTypeBarang, k.IDSatuan ORDER BY k.IDKartuStok) AS prev, "
        " ROW_NUMBER() OVER (PARTITION BY k.IDTypeBarang, k.IDSatuan ORDER BY k.IDKartuStok DESC) AS last "
        " FROM KartuStok k) c JOIN DSatuan d ON d.IDTypeBarang=c.IDTypeBarang AND d.IDSatuan=c.IDSatuan "
        "WHERE (c.prev IS NOT NULL AND c.SisaStok <> c.prev + c.Masuk - c.Keluar) OR (c.last = 1 AND c.SisaStok <> d.Stok)");
}

bool pay(const QString &note, const char *amount)
{
    // The static counter gives BP1, BP2 and so on across the whole run, so ids stay distinct
    // within it.
    static int n = 0;
    const QString id = QStringLiteral("BP%1").arg(++n);
    QString error;
    // The detail insert runs only if the header insert succeeded; on either failure the error is
    // logged and false returned.
    const bool ok = execSql(Session::db(), QStringLiteral("INSERT INTO HBayarPiutang VALUES (:p,'00001','1',NOW(),'')"),
                            {{QStringLiteral("p"), id}}, &error)
        && execSql(Session::db(), QStringLiteral("INSERT INTO DBayarPiutang VALUES (:n,:p,:u,'')"),
                   {{QStringLiteral("n"), note}, {QStringLiteral("p"), id}, {QStringLiteral("u"), QString::fromLatin1(amount)}},
                   &error);
    if (!ok)
        qWarning("%s", qPrintable(error));
    return ok;
}

NoteReturn returnRecord(const QString &note)
{
    // A return against the note for item 7 in PCS by user 1 on 2026-03-20, carried by BUDI;
    // quantities and replacement are left to each test.
    NoteReturn r;
    r.idNota = note;
    r.idTypeBarang = 7;
    r.idSatuan = 1;
    r.idUser = QStringLiteral("1");
    r.tanggal = QDate(2026, 3, 20);
    r.pembawa = QStringLiteral("BUDI");
    return r;
}

} // namespace

class TestSalesCorrection : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("salescorrection")};

    // Runs the SQL on this test's database and reports whether it succeeded.
    bool run(const QString &sql) { return m_db.runSql(sql); }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        // Stock is seeded at 0 and reset by init; items 7 and 8 are taxable and 9 is not. The
        // escaped \r\n puts a line break into the customer's address, which AmbilAlamatPertama
        // cuts at later.
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, BatasPelunasan, Flag) "
            "  VALUES ('00001','TOKO BERKAH','Jl. Pasar 3\\r\\nBandung',14,'0');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang, KenaPajak) "
            "  VALUES (7,1,'AQUA 600','A001','1'),(8,1,'TEH BOTOL','T001','1'),(9,1,'KOPI','K001','0');"
            "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, "
            "  hargagrosir, gantung, harga3, stokminimal) VALUES "
            "  (7,1,'',0,0,900,1500,0,1400,0,0,0),(7,2,'',0,0,20000,36000,0,33000,0,0,0),"
            "  (8,1,'',0,0,500,800,0,750,0,0,0),(9,1,'',0,0,500,800,0,750,0,0,0);", &error), qPrintable(error));
    }
    void init()
    {
        // Each test starts with no notes, payments, invoices, returns or card rows and every unit
        // at 50, which is where figures such as 48 after selling 2 come from.
        QVERIFY(run("DELETE FROM ReturJual; DELETE FROM HBayarPiutang; DELETE FROM FakturPajak; DELETE FROM HPenjualan;"
                    "DELETE FROM KartuStok; DELETE FROM LaporanPenjualanHarian; UPDATE DSatuan SET Stok=50"));
    }

    // The tax example: 100.000, discount 10, tax 10 gives 99.000; the header
    // carries flag "1", the date without time and the shipping defaults; a
    // free item goes out as a sale (kind 2) and leaves the totals alone.
    void taxNoteWithFreeGoods()
    {
        // 10 × 10000 = 100000 total, less the 10000 discount gives 90000, and 10% tax adds 9000:
        // 99000.
        SalesNote n = note({line(7, 1, "10.000", "10", "10")}, {line(8, 1, "0", "2")});
        n.taxNote = true;
        // A midnight time is kept, so the header shows the date with 00:00:00.
        n.tanggal = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        n.diskonPersen = num("10");
        n.diskonRp = num("10.000");
        n.pajakPersen = num("10");
        n.kaliExpedisi = num("3"); // ignored on a tax note
        n.recompute();
        // The invoice's last field is stored as FakturPajak.Jenis, here 1.
        const QString id = saved(n, SalesStore::Invoice{QDate(2026, 3, 11), "010.000-26.00000001", "01.234.567.8-901.000", "1"});
        QVERIFY(!id.isEmpty());
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Total,DiskonRp,TotalPajak,PajakPersen,GrandTotal,flag,Tanggal,"
                        "kaliexpedisi,totalexpedisi) FROM HPenjualan"),
                 QStringLiteral("100000.00|10000.00|9000.00|10.00|99000.00|1|2026-03-10 00:00:00|0.00|0.00"));
        // The free PCS of item 8 writes one kind 2 row: 2 out, 50 to 48.
        QCOMPARE(card(8, 1), QStringList{"2|0.00|2.00|48.00"});
        // The movements derived from the notes show them going out too.
        SqlStatement movements(Session::db(), StockCardQuery::movementsSql());
        // Movements for item 8 PCS over March, read from the notes rather than the card.
        movements.bind({{"IDTypeBarang", 8}, {"IDSatuan", 1}, {"Dari", QDateTime(QDate(2026, 3, 1), QTime())},
                        {"SetelahSampai", QDateTime(QDate(2026, 4, 1), QTime())}});
        QVERIFY2(movements.execFirst(), qPrintable(movements.errorText()));
        QCOMPARE(movements.value("Keluar").toString() + "|" + movements.value("Masuk").toString(), QStringLiteral("2.00|0.00"));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',NomorSeri,Jenis) FROM FakturPajak WHERE IDPenjualan='" + id + "'"),
                 QStringLiteral("010.000-26.00000001|1"));
        QCOMPARE(scalar("SELECT AmbilAlamatPertama(Alamat) FROM MasterCustomer WHERE IDCustomer='00001'"),
                 QStringLiteral("Jl. Pasar 3"));

        // Correcting it reverses the free goods as a sale (kind 7) and
        // "Tidak Pakai" removes the invoice row.
        QVERIFY(SalesCorrection::correct(Session::db(), id, n, std::nullopt).ok);
        // The reversal brings item 8 back from 48 to 50, and the rewrite takes 2 out again to 48.
        QCOMPARE(card(8, 1), (QStringList{"2|0.00|2.00|48.00", "7|2.00|0.00|50.00", "2|0.00|2.00|48.00"}));
        QCOMPARE(scalar("SELECT COUNT(*) FROM FakturPajak"), QStringLiteral("0"));
        QCOMPARE(invariantBroken(), QStringLiteral("0"));
    }

    // A credit note of 50.000 with 5.000 down and 10.000 paid, corrected to
    // 40.000: the payment stays and the note owes 25.000. Corrected to
    // 12.000 it would owe less than nothing: refused, the old note intact.
    void correctionKeepsPayments()
    {
        const QString id = saved(credit(note({line(8, 1, "50.000", "1")}), "5.000"));
        QVERIFY(pay(id, "10000"));
        // 50000 - 5000 down - 10000 paid = 35000.
        QCOMPARE(scalar("SELECT Sisa FROM HPenjualan"), QStringLiteral("35000.00"));

        const SalesStore::Result r = SalesCorrection::correct(Session::db(), id, credit(note({line(8, 1, "40.000", "1")}), "5.000"));
        QVERIFY2(r.ok, qPrintable(r.error));
        // 40000 - 5000 - 10000 = 25000, with the payment row kept.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',GrandTotal,Sisa) FROM HPenjualan"), QStringLiteral("40000.00|25000.00"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DBayarPiutang WHERE IDPenjualan='" + id + "'"), QStringLiteral("1"));

        // 12000 - 5000 - 10000 would leave -3000, so the correction is refused.
        const SalesStore::Result refused =
            SalesCorrection::correct(Session::db(), id, credit(note({line(8, 1, "12.000", "1")}), "5.000"));
        QVERIFY(!refused.ok);
        QVERIFY2(refused.error.contains(QStringLiteral("sudah dibayar 10000.00")), qPrintable(refused.error));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',GrandTotal,Sisa) FROM HPenjualan"), QStringLiteral("40000.00|25000.00"));
        // One detail line still there shows the old note's lines were kept.
        QCOMPARE(scalar("SELECT COUNT(*) FROM DPenjualan"), QStringLiteral("1"));

        // Made a cash note while a payment names it: refused, as a deletion
        // is, and the note stays as it was. Without the payment it owes
        // nothing; the remark the correction shows stays, the due date is
        // the note's.
        SalesNote cash = note({line(8, 1, "40.000", "1")});
        cash.keterangan = QStringLiteral("tempo");
        cash.remarkForCash = true;
        const SalesStore::Result toCash = SalesCorrection::correct(Session::db(), id, cash);
        QVERIFY(!toCash.ok);
        QVERIFY2(toCash.error.contains(QStringLiteral("sudah memiliki pembayaran piutang sebesar 10000.00")),
                 qPrintable(toCash.error));
        QCOMPARE(scalar("SELECT CONCAT_WS('|',BayarKredit,GrandTotal,Sisa) FROM HPenjualan"), QStringLiteral("1|40000.00|25000.00"));
        QVERIFY(execSql(Session::db(), QStringLiteral("DELETE FROM HBayarPiutang")));
        // With the payment gone the cash correction goes through: no credit flag, down payment or
        // open amount, the due date becomes the note's date and the remark stays because
        // remarkForCash is set.
        QVERIFY(SalesCorrection::correct(Session::db(), id, cash).ok);
        QCOMPARE(scalar("SELECT CONCAT_WS('|',BayarKredit,UangMuka,Sisa,BatasTanggal,Keterangan) FROM HPenjualan"),
                 QStringLiteral("0|0.00|0.00|2026-03-10|tempo"));
    }

    // Three lines corrected: each is reversed (kind 7, now) and written
    // again (kind 2, dated by the note) under the same number.
    void correctionRewritesEveryLine()
    {
        const QString id = saved(note({line(7, 1, "1.500", "2"), line(7, 2, "36.000", "1"), line(8, 1, "800", "3")}));
        SalesNote changed = note({line(7, 1, "1.500", "5"), line(7, 2, "36.000", "1"), line(8, 1, "800", "3")});
        changed.noBuktiToko = QStringLiteral("PJB0001/03/26");
        QVERIFY(SalesCorrection::correct(Session::db(), id, changed).ok);
        // Item 7 PCS: 2 out gives 48, the reversal brings back 2 to 50, the rewritten line takes 5
        // out to 45.
        QCOMPARE(card(7, 1), (QStringList{"2|0.00|2.00|48.00", "7|2.00|0.00|50.00", "2|0.00|5.00|45.00"}));
        QCOMPARE(card(7, 2), (QStringList{"2|0.00|1.00|49.00", "7|1.00|0.00|50.00", "2|0.00|1.00|49.00"}));
        QCOMPARE(scalar("SELECT GROUP_CONCAT(DISTINCT IDPenjualan) FROM DPenjualan"), id);
        // Every kind 2 row carries the note's 09:15 time, not the time of the correction.
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok WHERE Jenis=2 AND Tanggal <> '2026-03-10 09:15:00'"),
                 QStringLiteral("0"));
        // Three daily report rows, as many as the note's lines.
        QCOMPARE(scalar("SELECT COUNT(*) FROM LaporanPenjualanHarian"), QStringLiteral("3"));
        QCOMPARE(invariantBroken(), QStringLiteral("0"));
        // Reads the note back in entry order; the first line is item 7 with its corrected
        // quantity.
        const auto loaded = SalesCorrection::load(Session::db(), id, SalesCorrection::SoldOrder::ByEntry, new QString);
        QVERIFY(loaded);
        QCOMPARE(loaded->lines.size(), 3);
        QCOMPARE(loaded->lines.at(0).namaBarang, QStringLiteral("AQUA 600"));
        QCOMPARE(NumberText::plain(loaded->lines.at(0).qty), QStringLiteral("5"));
    }

    // A note deleted on another workstation is neither corrected back into
    // being nor deleted twice; a note with payments or returns is not
    // deleted; deleting a tax note takes its invoice row with it.
    void deletions()
    {
        const QString gone = saved(note({line(8, 1, "800", "1")}));
        // The header is deleted directly, as another workstation would, leaving the note gone
        // before the correction or deletion runs.
        QVERIFY(execSql(Session::db(), "DELETE FROM HPenjualan WHERE IDPenjualan=:id", {{"id", gone}}));
        for (const SalesStore::Result &r : {SalesCorrection::correct(Session::db(), gone, note({line(8, 1, "800", "1")})),
                                            SalesCorrection::remove(Session::db(), gone)}) {
            QVERIFY(!r.ok);
            QVERIFY2(r.error.contains(QStringLiteral("tidak ditemukan")), qPrintable(r.error));
        }
        // The refused correction did not write the note back.
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPenjualan"), QStringLiteral("0"));

        const QString paid = saved(credit(note({line(8, 1, "800", "1")}), "0"));
        QVERIFY(pay(paid, "300"));
        const QString returned = saved(note({line(7, 1, "1.500", "1")}));
        QVERIFY(ReturnStore::save(Session::db(), salesNoteSide(), returnRecord(returned)).ok);
        SalesNote tax = note({line(7, 1, "1.500", "1", "10")});
        tax.taxNote = true;
        tax.recompute();
        // The invoice kind here is 2.
        const QString taxed = saved(tax, SalesStore::Invoice{QDate(2026, 3, 10), "1", "", "2"});

        const SalesStore::Result payment = SalesCorrection::remove(Session::db(), paid);
        QVERIFY2(payment.error.contains(QStringLiteral("pembayaran piutang sebesar 300.00")), qPrintable(payment.error));
        const SalesStore::Result ret = SalesCorrection::remove(Session::db(), returned);
        QVERIFY2(ret.error.contains(QStringLiteral("data retur")), qPrintable(ret.error));
        QVERIFY(SalesCorrection::remove(Session::db(), taxed).ok);
        // Only the two refused notes remain.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(IDPenjualan ORDER BY IDPenjualan) FROM HPenjualan"), paid + "," + returned);
        QCOMPARE(scalar("SELECT COUNT(*) FROM FakturPajak"), QStringLiteral("0"));
        QCOMPARE(invariantBroken(), QStringLiteral("0"));
    }

    // Five back, four good, compensated with three of item B: +4 of the
    // line's unit and -3 of B, dated by the return; changed to two good,
    // then deleted: every movement reversed as kind 9 and the stock back.
    void returnRecordMovesStock()
    {
        // The sale takes 5 PCS of item 7 out: 50 to 45.
        const QString id = saved(note({line(7, 1, "1.500", "5")}));
        NoteReturn r = returnRecord(id);
        r.jumlah = num("5");
        r.jumlahBaik = num("4");
        r.jenisGanti = NoteReturn::OtherGoods;
        r.idTypeBarangGanti = 8;
        r.idSatuanGanti = 1;
        r.jumlahGanti = num("3");
        r.uang = num("5.000"); // not used by kind 2
        const ReturnStore::Result s = ReturnStore::save(Session::db(), salesNoteSide(), r);
        QVERIFY2(s.ok, qPrintable(s.error));
        QVERIFY(s.nomor > 0);
        // The 4 good pieces come back as kind 4: 45 to 49.
        QCOMPARE(card(7, 1), (QStringList{"2|0.00|5.00|45.00", "4|4.00|0.00|49.00"}));
        // Three of item 8 go out as the compensation: 50 to 47.
        QCOMPARE(card(8, 1), QStringList{"4|0.00|3.00|47.00"});
        // The row is dated by the return, names the sale in NoNota and the customer in Keterangan.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Tanggal,NoNota,Keterangan) FROM KartuStok WHERE IDTypeBarang=8"),
                 "2026-03-20 00:00:00|" + id + "|TOKO BERKAH");
        // Money is stored as 0 for this kind of compensation, whatever the record held.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Uang,JenisGanti) FROM ReturJual"), QStringLiteral("0.00|2"));

        // With the number set, saving changes the existing return rather than adding one.
        r.nomor = s.nomor;
        r.jumlahBaik = num("2");
        QVERIFY(ReturnStore::save(Session::db(), salesNoteSide(), r).ok);
        // The earlier +4 is reversed as kind 9 (49 to 45), then the new 2 good come in: 47.
        QCOMPARE(card(7, 1), (QStringList{"2|0.00|5.00|45.00", "4|4.00|0.00|49.00", "9|0.00|4.00|45.00", "4|2.00|0.00|47.00"}));
        QVERIFY(ReturnStore::remove(Session::db(), salesNoteSide(), r).ok);
        QCOMPARE(scalar("SELECT CONCAT(Stok) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"), QStringLiteral("45.00"));
        QCOMPARE(scalar("SELECT CONCAT(Stok) FROM DSatuan WHERE IDTypeBarang=8 AND IDSatuan=1"), QStringLiteral("50.00"));
        // Four kind 9 rows: the change reverses item 7's +4 and item 8's -3, and the deletion
        // reverses item 7's +2 and item 8's -3.
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok WHERE Jenis=9"), QStringLiteral("4"));
        // The cash note still owes nothing after the return is added and removed.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(DISTINCT Sisa) FROM HPenjualan"), QStringLiteral("0.00"));
        QCOMPARE(invariantBroken(), QStringLiteral("0"));
    }

    // Same goods: the good part comes in, the whole quantity goes out again.
    void sameGoodsGoOutAgain()
    {
        const QString id = saved(note({line(7, 1, "1.500", "5")}));
        NoteReturn r = returnRecord(id);
        r.jumlah = num("2");
        r.jumlahBaik = num("1,5");
        r.jenisGanti = NoteReturn::SameGoods;
        QVERIFY(ReturnStore::save(Session::db(), salesNoteSide(), r).ok);
        // After the sale at 45, 1.5 good come in to 46.5 and the whole 2 go out again to 44.5.
        QCOMPARE(card(7, 1), (QStringList{"2|0.00|5.00|45.00", "4|1.50|0.00|46.50", "4|0.00|2.00|44.50"}));
    }

    void returnRefusals_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("replacement");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("message");
        // A replacement of -1 stands for none chosen; kind 0 with 3 good against 2 returned is
        // refused for the good quantity.
        QTest::newRow("other goods, none chosen") << 2 << -1 << "1" << ReturnStore::kNoReplacement;
        QTest::newRow("goods and money, none chosen") << 4 << -1 << "1" << ReturnStore::kNoReplacement;
        QTest::newRow("good above returned") << 0 << -1 << "3" << ReturnStore::kGoodAboveReturned;
    }
    void returnRefusals()
    {
        QFETCH(int, kind);
        QFETCH(int, replacement);
        QFETCH(QString, good);
        const QString id = saved(note({line(7, 1, "1.500", "5")}));
        NoteReturn r = returnRecord(id);
        r.jumlah = num("2");
        r.jumlahBaik = *NumberText::parse(good);
        r.jenisGanti = kind;
        r.idTypeBarangGanti = replacement;
        r.idSatuanGanti = replacement;
        r.jumlahGanti = num("1");
        const ReturnStore::Result s = ReturnStore::save(Session::db(), salesNoteSide(), r);
        QTEST(s.error, "message");
        QCOMPARE(scalar("SELECT COUNT(*) FROM ReturJual"), QStringLiteral("0"));
        // Only the sale's card row is there, so a refused return moves no stock.
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok"), QStringLiteral("1"));
    }
};

// No windows are needed, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestSalesCorrection)
#include "test_salescorrection.moc"
