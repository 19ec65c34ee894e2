// Correcting and deleting purchase notes, and purchase returns, on a real
// server: the returned-goods effects taken back from the stored lines, the
// reversals on the card, payments kept through a correction, the refusals,
// and the stock a return moves (or not).

#include "masterdata.h"
#include "purchasecorrection.h"
#include "purchasefixture.h"
#include "purchasenoteside.h"
#include "returnstore.h"
#include "purchasestore.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "testvalues.h"
#include "transactiondeletion.h"

#include <QTest>

#include <functional>

namespace {

// Shorthand for TestDatabase::scalar, so each assertion is one SQL string compared with the text
// it should read back, such as "10.00|5.00".
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

using PurchaseFixture::line;
using PurchaseFixture::saved;

// Every note gets the same shop number "PB0001/12/26". The stored key is still distinct per save,
// so two notes saved in one test can be told apart by the id that saved() returns. Returned-goods
// lines default to none.
PurchaseNote note(const QDate &date, QVector<PurchaseLine> lines, QVector<PurchaseLine> returned = {})
{
    return PurchaseFixture::note(date, "PB0001/12/26", std::move(lines), std::move(returned));
}

// "kind|remark|in|out|rest" of an item and unit's card rows, in order.
QStringList card(int item, int unit)
{
    // Rows are ordered by IDKartuStok, which is the order they were written, so .last() is the
    // newest movement and .mid(n) skips the first n.
    return TestDatabase::rows("SELECT CONCAT_WS('|', Jenis, Keterangan, Masuk, Keluar, SisaStok) FROM KartuStok "
                              "WHERE IDTypeBarang=:i AND IDSatuan=:u ORDER BY IDKartuStok",
                              {{"i", item}, {"u", unit}});
}

// Formats a unit's stock and Gantung as "Stok|Gantung". For example, after init and a mixed note
// returning 5 of item 8, the result is "10.00|5.00".
QString stockAndGantung(int item, int unit)
{
    return scalar(QStringLiteral("SELECT CONCAT(Stok,'|',Gantung) FROM DSatuan WHERE IDTypeBarang=%1 AND IDSatuan=%2")
                      .arg(item).arg(unit));
}

// The stock invariant from an opening stock of 10 on every unit: each card
// row follows from the one before, and the unit's stock is its last row's.
QString invariantBreaks()
{
    // LAG pairs each card row with the previous SisaStok of the same item and unit, and a unit's
    // first row falls back to 10. ROW_NUMBER counted from the end marks the last row, which must
    // equal DSatuan.Stok. With rows in 4 → 14, out 4 → 10 and in 6 → 16, the checks are 10+4=14,
    // 14−4=10 and 10+6=16, and Stok must be 16. The count is cast to text, so "0" means no breaks.
    // The 10 only holds because init resets every unit to 10.
    return scalar(
        "SELECT CONCAT(COUNT(*), '') FROM ("
        " SELECT SisaStok, Masuk, Keluar, IFNULL(LAG(SisaStok) OVER w, 10) AS prev,"
        "  ROW_NUMBER() OVER (PARTITION BY IDTypeBarang, IDSatuan ORDER BY IDKartuStok DESC) AS fromLast,"
        "  (SELECT Stok FROM DSatuan d WHERE d.IDTypeBarang = k.IDTypeBarang AND d.IDSatuan = k.IDSatuan) AS stok"
        " FROM KartuStok k WINDOW w AS (PARTITION BY IDTypeBarang, IDSatuan ORDER BY IDKartuStok)) x"
        " WHERE SisaStok <> prev + Masuk - Keluar OR (fromLast = 1 AND SisaStok <> stok)");
}

// Builds a return by user "1", dated 2026-12-12, two days after the notes, so its kind 3 card rows
// can be told from the note's by date. Quantities are text for num(): "1,5" reads as 1.50 and
// "15.000" as 15000. The kind defaults to GoodsBack.
NoteReturn aReturn(const QString &note, int item, int unit, const char *qty, int kind = NoteReturn::GoodsBack)
{
    NoteReturn r;
    r.idUser = QStringLiteral("1");
    r.idNota = note;
    r.idTypeBarang = item;
    r.idSatuan = unit;
    r.tanggal = QDate(2026, 12, 12);
    r.jumlah = num(qty);
    r.jenisGanti = kind;
    return r;
}

} // namespace

// Each test starts from init's reset. cleanup then checks the card invariant, so every test also
// proves that the card rows and the stock it leaves agree.
class TestPurchaseCorrection : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("purchasecorrection")};
    // The date of the notes. Reversal rows (kind 6) are expected to carry the current date
    // instead, and return rows the return's own date.
    const QDate m_day{2026, 12, 10};

private Q_SLOTS:
    // Master data written once for all tests. Units 1 and 2 exist, but items 8 and 9 have only
    // unit 1, while item 7 has both. The supplier's name becomes the remark on kind 1 and kind 3
    // card rows.
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(MasterData()
                     .unit(1, "PCS").unit(2, "DUS")
                     .category(1, "MINUMAN")
                     .supplier("00001", "PT SUMBER AIR", {{"Flag", "0"}})
                     .item(7, 1, "AQUA 600", "A0001").item(8, 1, "TEH BOTOL", "T0001").item(9, 1, "BISKUIT", "B0001")
                     .itemUnit(7, 1).itemUnit(7, 2).itemUnit(8, 1).itemUnit(9, 1)
                     .write(&error),
                 qPrintable(error));
    }
    void init()
    {
        // Clears notes, payments, returns, card rows and report rows. It sets every unit to Stok
        // 10, Gantung 10 and HargaBeli 0, which is the opening state invariantBreaks assumes.
        QVERIFY(m_db.runSql("DELETE FROM ReturBeli; DELETE FROM HBayarHutang; DELETE FROM HPembelian; "
                            "DELETE FROM KartuStok; DELETE FROM LaporanPembelianHarian;"
                            "UPDATE DSatuan SET Stok=10, Gantung=10, HargaBeli=0"));
    }
    // Runs after every test function and data row, so a test that leaves the card and the stock
    // out of step fails here.
    void cleanup() { QCOMPARE(invariantBreaks(), QStringLiteral("0")); }

    // A returned-goods line of 5 corrected to 3: Gantung 2 higher than
    // before the correction; the old effects come back as kind 6 dated now,
    // the note keeps its number.
    void mixedNoteCorrected()
    {
        // Regular line: 4 of item 7 at 1000. Returned line: 5 of item 8 at 500. On a mixed note
        // the returned line lowers only Gantung, from 10 to 5, while stock stays 10.
        const QString id = saved(note(m_day, {line(7, 1, "1.000", "4")}, {line(8, 1, "500", "5")}));
        QVERIFY(!id.isEmpty());
        QCOMPARE(stockAndGantung(8, 1), QStringLiteral("10.00|5.00"));

        const PurchaseStore::Result r = PurchaseCorrection::correct(
            Session::db(), id, note(m_day, {line(7, 1, "1.000", "6")}, {line(8, 1, "500", "3")}));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.idPembelian, id);
        // The old 5 is given back (5+5=10) and the new 3 is taken (10−3=7). That is 2 higher than
        // the 5 before the correction.
        QCOMPARE(stockAndGantung(8, 1), QStringLiteral("10.00|7.00"));
        // The returned line moves no stock on a mixed note, so all three rows show 0 in and 0 out.
        // The middle kind 6 row is the undo of the first save.
        QCOMPARE(card(8, 1), (QStringList{"1|Gantung Kurang|0.00|0.00|10.00", "6|Gantung Kurang|0.00|0.00|10.00",
                                          "1|Gantung Kurang|0.00|0.00|10.00"}));
        // Item 7: 10+4=14 on save, kind 6 takes those 4 out again (→10), and the corrected 6 come
        // in (→16).
        QCOMPARE(card(7, 1), (QStringList{"1|PT SUMBER AIR|4.00|0.00|14.00", "6|Edit Beli|0.00|4.00|10.00",
                                          "1|PT SUMBER AIR|6.00|0.00|16.00"}));
        // Each row yields 1 when its date is the expected one: today for kind 6, the note date
        // otherwise. DISTINCT collapses these to "1" only if no row fails.
        QCOMPARE(scalar("SELECT GROUP_CONCAT(DISTINCT DATE(Tanggal) = IF(Jenis = 6, CURDATE(), '2026-12-10')) FROM KartuStok"),
                 QStringLiteral("1"));
        // The corrected note keeps two lines, and 6+3 gives the total quantity of 9.
        QCOMPARE(scalar(QStringLiteral("SELECT CONCAT(COUNT(*), '|', SUM(Qty)) FROM DPembelian WHERE IDPembelian='%1'").arg(id)),
                 QStringLiteral("2|9.00"));
        // Only the corrected note's two report rows remain. The first save's rows do not stay
        // alongside them.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM LaporanPembelianHarian WHERE NotaBeli='%1'").arg(id)),
                 QStringLiteral("2"));
    }

    // F8 on a note of returned goods only: the goods that went back come in
    // again and the supplier owes nothing more.
    void returnedOnlyNoteDeleted()
    {
        // A note of returned goods only sends them back. Stock falls 10−5=5 and Gantung rises
        // 10+5=15, the opposite of the mixed note's effect on Gantung.
        const QString id = saved(note(m_day, {}, {line(8, 1, "500", "5")}));
        QCOMPARE(stockAndGantung(8, 1), QStringLiteral("5.00|15.00"));
        const PurchaseStore::Result r = PurchaseCorrection::remove(Session::db(), id);
        QVERIFY2(r.ok, qPrintable(r.error));
        // Both values return to the opening 10, so the delete undid the stock and the Gantung
        // change.
        QCOMPARE(stockAndGantung(8, 1), QStringLiteral("10.00|10.00"));
        // The reversal is a kind 6 row bringing the 5 back in (5+5=10). It carries the supplier's
        // name as remark, where a regular line's reversal reads "Edit Beli".
        QCOMPARE(card(8, 1).last(), QStringLiteral("6|PT SUMBER AIR|5.00|0.00|10.00"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPembelian"), QStringLiteral("0"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DPembelian"), QStringLiteral("0"));
    }

    // Credit 50.000 with 20.000 paid: the correction to 30.000 keeps the
    // payment and owes 10.000; one to 15.000 is refused by the server,
    // naming the sum paid, and the note stays as it was.
    void paymentsSurviveACorrection()
    {
        // A credit note of 5 at 10.000, so 50000 is owed. recompute() must follow each change of
        // lines or kredit so the totals saved match them.
        PurchaseNote n = note(m_day, {line(7, 1, "10.000", "5")});
        n.kredit = true;
        n.batasTanggal = m_day.addDays(30);
        n.recompute();
        const QString id = saved(n);
        QCOMPARE(scalar(QStringLiteral("SELECT Sisa FROM HPembelian WHERE IDPembelian='%1'").arg(id)), QStringLiteral("50000.00"));
        // A payment header for the supplier, followed by a payment line of 20000 that names this
        // note through the bound id.
        QVERIFY(m_db.runSql("INSERT INTO HBayarHutang VALUES ('BH1','00001','1','2026-12-11','')"));
        QVERIFY(execSql(Session::db(), QStringLiteral("INSERT INTO DBayarHutang VALUES ('BH1', :id, 20000, '')"),
                        {{"id", id}}));

        // Corrected to 3 × 10000 = 30000. With 20000 already paid, Sisa becomes 30000−20000 =
        // 10000, and the payment row stays as it was.
        n.lines = {line(7, 1, "10.000", "3")};
        n.recompute();
        PurchaseStore::Result r = PurchaseCorrection::correct(Session::db(), id, n);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(scalar(QStringLiteral("SELECT CONCAT(GrandTotal,'|',Sisa) FROM HPembelian WHERE IDPembelian='%1'").arg(id)),
                 QStringLiteral("30000.00|10000.00"));
        QCOMPARE(scalar("SELECT CONCAT(COUNT(*),'|',SUM(Uang)) FROM DBayarHutang"), QStringLiteral("1|20000.00"));

        // 3 × 5000 = 15000 is below the 20000 paid, so the server refuses the correction.
        n.lines = {line(7, 1, "5.000", "3")};
        n.recompute();
        r = PurchaseCorrection::correct(Session::db(), id, n);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(QStringLiteral("sudah dibayar 20000.00")), qPrintable(r.error));
        // The refused correction left the header at the previous correction's values.
        QCOMPARE(scalar(QStringLiteral("SELECT CONCAT(GrandTotal,'|',Sisa) FROM HPembelian WHERE IDPembelian='%1'").arg(id)),
                 QStringLiteral("30000.00|10000.00"));
        // Stock 13 = 10 + 3 from the accepted correction. HargaBeli is still its 10000, and the
        // card holds only the first save, its kind 6 undo and the accepted correction.
        QCOMPARE(scalar("SELECT CONCAT(Stok,'|',HargaBeli) FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=1"),
                 QStringLiteral("13.00|10000.00"));
        QCOMPARE(card(7, 1).size(), 3);
        // Made a cash note while the payment names it: refused, as F8 is.
        n.lines = {line(7, 1, "10.000", "3")};
        // Turning the note to cash while a payment names it is refused with the same message a
        // delete gets.
        n.kredit = false;
        n.recompute();
        r = PurchaseCorrection::correct(Session::db(), id, n);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(QStringLiteral("sudah mempunyai pembayaran hutang sebesar 20000.00")), qPrintable(r.error));
        QCOMPARE(scalar(QStringLiteral("SELECT CONCAT(BayarKredit,'|',Sisa) FROM HPembelian WHERE IDPembelian='%1'").arg(id)),
                 QStringLiteral("1|10000.00"));
        // A cash note owes nothing whatever it states.
        QVERIFY(execSql(Session::db(), QStringLiteral("INSERT INTO HPembelian (IDPembelian, Tanggal, BayarKredit, GrandTotal, Sisa) "
                                                      "VALUES ('X1', CURDATE(), '0', 500, 500)")));
        // Sisa was written as 500 by a plain INSERT, so the 0.00 read back comes from the server
        // side, not from PurchaseCorrection.
        QCOMPARE(scalar("SELECT Sisa FROM HPembelian WHERE IDPembelian='X1'"), QStringLiteral("0.00"));
    }

    // Deleting a note takes its returned goods back the same way by F8 and
    // by the deletion of a period that leaves the stock to the notes: the
    // same note deleted each way leaves the same stock, Gantung and card
    // rows (kind, remark, in, out, stock after).
    void periodDeletionTakesBackReturnedGoodsAsF8_data()
    {
        // One row with a regular line, so the note is mixed and its returns lower only Gantung.
        // The other row has returned goods only, where the returns move stock.
        QTest::addColumn<bool>("withRegular");
        QTest::newRow("with regular lines") << true;
        QTest::newRow("returned goods only") << false;
    }
    void periodDeletionTakesBackReturnedGoodsAsF8()
    {
        QFETCH(bool, withRegular);
        // Two returned lines, so the kind 6 rows and TanggalAsal are checked for more than one
        // unit.
        const PurchaseNote n = note(m_day, withRegular ? QVector<PurchaseLine>{line(7, 1, "1.000", "4")} : QVector<PurchaseLine>{},
                                    {line(8, 1, "500", "5"), line(9, 1, "250", "2")});
        // Each run resets the card and the stock, then saves the same note and deletes it with the
        // given function, so both runs start alike. The note's key may differ between runs, but
        // state() does not include it.
        const auto deletedBy = [&](const std::function<bool(const QString &)> &remove) {
            QVERIFY(m_db.runSql("DELETE FROM KartuStok; UPDATE DSatuan SET Stok=10, Gantung=10"));
            const QString id = saved(n);
            QVERIFY(!id.isEmpty());
            QVERIFY(remove(id));
            QCOMPARE(scalar("SELECT COUNT(*) FROM HPembelian"), QStringLiteral("0"));
        };
        // Compares the stock and Gantung of the three units, the original note date (TanggalAsal)
        // kept on each kind 6 row, and the full cards. Row ids and note keys are left out.
        const auto state = [] {
            return QStringList{stockAndGantung(7, 1), stockAndGantung(8, 1), stockAndGantung(9, 1),
                               scalar("SELECT GROUP_CONCAT(CONCAT_WS('|', IDTypeBarang, IDSatuan, DATE(TanggalAsal)) "
                                      "ORDER BY IDTypeBarang, IDSatuan) FROM KartuStok WHERE Jenis = 6")}
                + card(7, 1) + card(8, 1) + card(9, 1);
        };
        deletedBy([](const QString &id) { return PurchaseCorrection::remove(Session::db(), id).ok; });
        const QStringList byF8 = state();
        // In both rows every unit is back to 10|10. On the mixed note, Gantung went 10→5 and back.
        // On the returned-only note, stock went 10→5 and Gantung 10→15, and both came back.
        QCOMPARE(byF8.mid(0, 3), (QStringList{"10.00|10.00", "10.00|10.00", "10.00|10.00"}));
        // The kind 6 row of item 8 keeps the note's date 2026-12-10 as TanggalAsal, though the row
        // itself is dated today.
        QVERIFY2(byF8.at(3).contains("8|1|2026-12-10"), qPrintable(byF8.at(3)));

        // Deletes purchases over the single day m_day and leaves the stock to the notes
        // (SesuaiTransaksi). The run counts only if exactly one note was deleted, and any error is
        // printed.
        deletedBy([this](const QString &) {
            const TransactionDeletion::Result r = TransactionDeletion::deleteNotes(
                Session::db(), TransactionDeletion::Kind::Pembelian, {m_day, m_day},
                TransactionDeletion::StockOption::SesuaiTransaksi, false);
            if (!r.ok)
                qWarning("%s", qPrintable(r.error));
            return r.ok && r.notes == 1;
        });
        // The whole state must match the F8 run: stock, Gantung, TanggalAsal and every card row's
        // kind, remark, in, out and stock after.
        QCOMPARE(state(), byF8);
    }

    // Another workstation corrected the note after this one loaded it: the
    // undo takes back what is stored (2), not what was loaded (5).
    void undoFollowsTheStoredLines()
    {
        // Saving returns 5 of item 8 on a mixed note, so Gantung goes 10→5.
        const QString id = saved(note(m_day, {line(7, 1, "1.000", "1")}, {line(8, 1, "500", "5")}));
        QString error;
        const auto loaded = PurchaseCorrection::load(Session::db(), id, &error);
        QVERIFY2(loaded, qPrintable(error));
        QCOMPARE(loaded->returned.size(), 1);
        // Another correction to 2 gives Gantung 5+5−2 = 8, while the loaded copy still holds 5.
        QVERIFY(PurchaseCorrection::correct(Session::db(), id, note(m_day, {line(7, 1, "1.000", "1")},
                                                                     {line(8, 1, "500", "2")})).ok);
        QCOMPARE(stockAndGantung(8, 1), QStringLiteral("10.00|8.00"));

        PurchaseNote stale = *loaded;
        stale.returned[0].qty = num("3");
        stale.recompute();
        // Corrected from the stale copy to 3. An undo of the loaded 5 would give 8+5−3 = 10; the
        // undo of the stored 2 gives 8+2−3 = 7, which is what is expected.
        QVERIFY(PurchaseCorrection::correct(Session::db(), id, stale).ok);
        QCOMPARE(stockAndGantung(8, 1), QStringLiteral("10.00|7.00"));
    }

    // A note deleted elsewhere is neither written again nor deleted twice.
    void noteDeletedElsewhereIsRefused()
    {
        const QString id = saved(note(m_day, {line(7, 1, "1.000", "2")}));
        // Deleting the header directly lets the server reverse the line, so item 7 goes 12 → 10
        // before either call runs.
        QVERIFY(execSql(Session::db(), QStringLiteral("DELETE FROM HPembelian WHERE IDPembelian=:id"), {{"id", id}}));
        // Both the correction and the removal must fail with "tidak ditemukan".
        for (const PurchaseStore::Result &r : {PurchaseCorrection::correct(Session::db(), id, note(m_day, {line(7, 1, "1.000", "9")})),
                                               PurchaseCorrection::remove(Session::db(), id)}) {
            QVERIFY(!r.ok);
            QVERIFY2(r.error.contains(QStringLiteral("tidak ditemukan")), qPrintable(r.error));
        }
        // The correction did not write the header again.
        QCOMPARE(scalar("SELECT COUNT(*) FROM HPembelian"), QStringLiteral("0"));
        // The stock is still 10: the correction did not add 9, and the removal did not take the 2
        // out a second time.
        QCOMPARE(stockAndGantung(7, 1), QStringLiteral("10.00|10.00"));
    }

    // HargaBeli follows the latest remaining purchase. Correcting the later note sets 9500;
    // removing it falls back to the 7000 of the note dated a day earlier.
    void correctingTheLaterPurchaseSetsItsPrice()
    {
        QVERIFY(!saved(note(m_day.addDays(-1), {line(7, 2, "7.000", "1")})).isEmpty());
        const QString later = saved(note(m_day, {line(7, 2, "9.000", "1")}));
        QVERIFY(PurchaseCorrection::correct(Session::db(), later, note(m_day, {line(7, 2, "9.500", "1")})).ok);
        QCOMPARE(scalar("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=2"), QStringLiteral("9500.00"));
        QVERIFY(PurchaseCorrection::remove(Session::db(), later).ok);
        QCOMPARE(scalar("SELECT HargaBeli FROM DSatuan WHERE IDTypeBarang=7 AND IDSatuan=2"), QStringLiteral("7000.00"));
    }

    void deleteRefusedWhilePaidOrReturned_data()
    {
        QTest::addColumn<QString>("refer");
        QTest::addColumn<QString>("reason");
        // Both rows reference the note through the bound :id. The payment row relies on the BH1
        // header inserted by the test before it runs.
        QTest::newRow("payment") << "INSERT INTO DBayarHutang VALUES ('BH1', :id, 1000, '')"
                                 << "sudah mempunyai pembayaran hutang";
        QTest::newRow("return") << "INSERT INTO ReturBeli (IDUser, IDTypeBarang, IDPembelian, IDSatuan, Tanggal, Jumlah) "
                                   "VALUES ('1', 7, :id, 1, '2026-12-11', 1)"
                                << "sudah mempunyai retur pembelian";
    }
    void deleteRefusedWhilePaidOrReturned()
    {
        QFETCH(QString, refer);
        QFETCH(QString, reason);
        // A credit note with a regular and a returned line, so a refused delete must keep both
        // lines and both units unchanged.
        PurchaseNote n = note(m_day, {line(7, 1, "1.000", "4")}, {line(8, 1, "500", "1")});
        n.kredit = true;
        n.recompute();
        const QString id = saved(n);
        QVERIFY(m_db.runSql("INSERT INTO HBayarHutang VALUES ('BH1','00001','1','2026-12-11','')"));
        QVERIFY(execSql(Session::db(), refer, {{"id", id}}));
        // Captured after the reference is added, so the check below sees only what the refused
        // remove might have changed.
        const QString before = stockAndGantung(7, 1) + stockAndGantung(8, 1);
        const PurchaseStore::Result r = PurchaseCorrection::remove(Session::db(), id);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(reason), qPrintable(r.error));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DPembelian"), QStringLiteral("2"));
        QCOMPARE(stockAndGantung(7, 1) + stockAndGantung(8, 1), before);
    }

    // A return deleted on another workstation: saving the edit made to it
    // is refused with a message and writes nothing. Saving a return again
    // unchanged is no failure.
    void updateOfADeletedReturnIsRefused()
    {
        // The note brings item 7 to 20, and the return takes 4 of item 7 back.
        const QString id = saved(note(m_day, {line(7, 1, "1.000", "10")}));
        NoteReturn r = aReturn(id, 7, 1, "4");
        const ReturnStore::Result added = ReturnStore::save(Session::db(), purchaseNoteSide(), r);
        QVERIFY2(added.ok, qPrintable(added.error));
        // With nomor set, the next save updates that return. Saving it unchanged must still
        // succeed.
        r.nomor = added.nomor;
        const ReturnStore::Result unchanged = ReturnStore::save(Session::db(), purchaseNoteSide(), r);
        QVERIFY2(unchanged.ok, qPrintable(unchanged.error));

        // The return is deleted behind the store's back. Its quantity is then changed to 6 so the
        // save is a real update, and the stock is captured first so it can be compared afterwards.
        QVERIFY(execSql(Session::db(), QStringLiteral("DELETE FROM ReturBeli")));
        const QString stock = stockAndGantung(7, 1);
        r.jumlah = num("6");
        const ReturnStore::Result gone = ReturnStore::save(Session::db(), purchaseNoteSide(), r);
        QVERIFY(!gone.ok);
        QVERIFY2(gone.error.contains(QStringLiteral("tidak ditemukan")), qPrintable(gone.error));
        QCOMPARE(scalar("SELECT COUNT(*) FROM ReturBeli"), QStringLiteral("0"));
        QCOMPARE(stockAndGantung(7, 1), stock);
    }

    // 4 of a regular line back, settled with 3 of another item: out and in
    // as kind 3 dated by the return; an update reverses with kind 8 and
    // applies again; a delete reverses. A later correction of the note
    // does not change what the return's reversal takes back.
    void returnOnARegularLineMovesStock()
    {
        // The note brings item 7 to 20. The return takes 4 back and is settled with 3 of item 9.
        const QString id = saved(note(m_day, {line(7, 1, "1.000", "10")}));
        NoteReturn r = aReturn(id, 7, 1, "4", NoteReturn::OtherGoods);
        r.idTypeBarangGanti = 9;
        r.idSatuanGanti = 1;
        r.jumlahGanti = num("3");
        r.uang = num("999"); // not a money kind: stored as 0
        // This local shadows PurchaseFixture::saved for the rest of the function, so no further
        // note can be saved through it here.
        const ReturnStore::Result saved = ReturnStore::save(Session::db(), purchaseNoteSide(), r);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QVERIFY(saved.nomor > 0);
        // GerakStok 1 marks a return that moved stock, because it sits on a regular line.
        QCOMPARE(scalar("SELECT CONCAT_WS('|',IDTypeBarangGanti,IDSatuanGanti,JumlahGanti,Uang,GerakStok) FROM ReturBeli"),
                 QStringLiteral("9|1|3.00|0.00|1"));
        // 20−4 = 16 out as kind 3. Item 9 gets its 3 in (10+3 = 13), and Gantung is untouched.
        QCOMPARE(card(7, 1).last(), QStringLiteral("3|PT SUMBER AIR|0.00|4.00|16.00"));
        QCOMPARE(card(9, 1), QStringList{"3|PT SUMBER AIR|3.00|0.00|13.00"});
        QCOMPARE(scalar("SELECT GROUP_CONCAT(DISTINCT DATE(Tanggal)) FROM KartuStok WHERE Jenis=3"), QStringLiteral("2026-12-12"));
        QCOMPARE(stockAndGantung(7, 1), QStringLiteral("16.00|10.00"));

        // An update to 2. Kind 8 gives back the old 4 (16+4 = 20) and kind 3 takes 2 (→18). Item
        // 9's 3 go out (13−3 = 10) and come in again (→13).
        r.nomor = saved.nomor;
        r.jumlah = num("2");
        QVERIFY(ReturnStore::save(Session::db(), purchaseNoteSide(), r).ok);
        QCOMPARE(card(7, 1).mid(2), (QStringList{"8|Edit Retur Beli|4.00|0.00|20.00", "3|PT SUMBER AIR|0.00|2.00|18.00"}));
        QCOMPARE(card(9, 1).mid(1), (QStringList{"8|Edit Retur Beli|0.00|3.00|10.00", "3|PT SUMBER AIR|3.00|0.00|13.00"}));

        // The note is corrected to item 8 only, which takes the 10 of item 7 out (18−10 = 8).
        // Removing the return then gives its 2 back (→10) and takes item 9's 3 out (→10). Two kind
        // 8 rows come from the update and two from the delete.
        QVERIFY(PurchaseCorrection::correct(Session::db(), id, note(m_day, {line(8, 1, "1.000", "1")})).ok);
        QVERIFY(ReturnStore::remove(Session::db(), purchaseNoteSide(), r).ok);
        QCOMPARE(stockAndGantung(7, 1), QStringLiteral("10.00|10.00"));
        QCOMPARE(stockAndGantung(9, 1), QStringLiteral("10.00|10.00"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM KartuStok WHERE Jenis=8"), QStringLiteral("4"));
    }

    void returnOnAReturnedGoodsLineMovesNothing()
    {
        // Item 8 is a returned-goods line on a mixed note. A return on it stores GerakStok 0,
        // writes no card row on save or remove, and leaves Gantung at the note's 5.
        const QString id = saved(note(m_day, {line(7, 1, "1.000", "1")}, {line(8, 1, "500", "5")}));
        const int rows = card(8, 1).size();
        NoteReturn r = aReturn(id, 8, 1, "2", NoteReturn::SameGoods);
        const ReturnStore::Result saved = ReturnStore::save(Session::db(), purchaseNoteSide(), r);
        QVERIFY(saved.ok);
        r.nomor = saved.nomor;
        QCOMPARE(scalar("SELECT GerakStok FROM ReturBeli"), QStringLiteral("0"));
        QVERIFY(ReturnStore::remove(Session::db(), purchaseNoteSide(), r).ok);
        QCOMPARE(card(8, 1).size(), rows);
        QCOMPARE(stockAndGantung(8, 1), QStringLiteral("10.00|5.00"));
    }

    // Money: no replacement stored; a quantity of 0 writes no card row.
    // The same goods: out and back in.
    void moneyAndSameGoods()
    {
        const QString id = saved(note(m_day, {line(7, 1, "1.000", "10")}));
        // A money return of quantity 0 that carries replacement values. Money keeps none, so they
        // are stored as -1, -1 and 0, while Uang keeps 15000.
        NoteReturn money = aReturn(id, 7, 1, "0", NoteReturn::Money);
        money.idTypeBarangGanti = 9;
        money.idSatuanGanti = 1;
        money.jumlahGanti = num("2");
        money.uang = num("15.000");
        QVERIFY(ReturnStore::save(Session::db(), purchaseNoteSide(), money).ok);
        QCOMPARE(scalar("SELECT CONCAT_WS('|',Jumlah,JenisGanti,IDTypeBarangGanti,IDSatuanGanti,JumlahGanti,Uang) FROM ReturBeli"),
                 QStringLiteral("0.00|3|-1|-1|0.00|15000.00"));
        // Only the note's own row: quantity 0 writes none.
        QCOMPARE(card(7, 1).size(), 1);

        // 1,5 of the same goods goes out (20−1.5 = 18.5) and comes back in (→20), both as kind 3.
        QVERIFY(ReturnStore::save(Session::db(), purchaseNoteSide(), aReturn(id, 7, 1, "1,5", NoteReturn::SameGoods)).ok);
        QCOMPARE(card(7, 1).mid(1), (QStringList{"3|PT SUMBER AIR|0.00|1.50|18.50", "3|PT SUMBER AIR|1.50|0.00|20.00"}));
    }

    void replacementMustBeChosen_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("other goods") << int(NoteReturn::OtherGoods);
        QTest::newRow("other goods and money") << int(NoteReturn::OtherGoodsAndMoney);
    }
    void replacementMustBeChosen()
    {
        QFETCH(int, kind);
        const QString id = saved(note(m_day, {line(7, 1, "1.000", "10")}));
        // Only the unit of the replacement is set, not the item, so the save is refused with the
        // exact message and no return row is written.
        NoteReturn r = aReturn(id, 7, 1, "1", kind);
        r.idSatuanGanti = 1; // a unit without an item is no choice
        const ReturnStore::Result result = ReturnStore::save(Session::db(), purchaseNoteSide(), r);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("Barang pengganti belum dipilih!!!"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM ReturBeli"), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestPurchaseCorrection)
#include "test_purchasecorrection.moc"
