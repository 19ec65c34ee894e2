// Sales per customer and category, driven as a user does on a real server:
// one row per customer across categories, the discount at the limit and one
// rupiah above, flagged lines added, the category groups, the page written
// before and after "Show In Grid" (valid HTML, names escaped), and more
// categories than the old table held.

#include "formpenjualanperkategori.h"
#include "linegrid.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Driver::setPeriod;

QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {"cannot read " + path};
    return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
}

QByteArray lint(const QString &path)
{
    QProcess p;
    p.start("xmllint", {"--html", "--noout", path});
    if (!p.waitForFinished(30000))
        return "xmllint did not run";
    return p.readAllStandardError() + p.readAllStandardOutput();
}

const QStringList kPageStart{"<!DOCTYPE html>", "<html>", "<head>", "<meta charset=\"utf-8\">",
                             "<title>Laporan Penjualan Customer Per Kategori</title>", "</head>", "<body>"};
const QStringList kPageEnd{"</table>", "</body>", "</html>", ""};

} // namespace

class TestCategorySales : public QObject
{
    Q_OBJECT

    TestDatabase m_db{QStringLiteral("categorysales")};
    QTemporaryDir m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(m_folder.path());
        // ALAT: 10 % above 1.000; BUMBU & <Dapur>: 5 % above 500. Budi buys
        // ALAT for exactly the limit (a sold line of 1.200 less a flagged,
        // returned one of 200) and BUMBU for
        // 501; Citra buys ALAT for 1.001. March only.
        const char *const statements[] = {
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (11, 'PCS')",
            "INSERT INTO MasterKategori (IDKategori, Kategori, diskonakhir, limitdiskon) VALUES "
            "(1, 'BUMBU & <Dapur>', 5, 500), (2, 'ALAT', 10, 1000)",
            "INSERT INTO HKategori (idhkategori, hkategori, diskonakhir, limitdiskon) VALUES (1, 'DAPUR', 2, 1500)",
            "INSERT INTO DKategori (idhkategori, idkategori) VALUES (1, 1), (1, 2)",
            "INSERT INTO MasterTypeBarang VALUES (301, 2, 'Pisau', 'P01', '1', '', ''), (302, 1, 'Garam', 'G01', '1', '', '')",
            "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok) VALUES (301, 11, 100), (302, 11, 100)",
            // Bank holds the postal code; the account is nomorrekening.
            "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Bank, nomorrekening, Flag) VALUES "
            "('00001', 'Budi', '40111', 'BCA 123', '0'), ('00003', 'Citra', '40222', '', '0')",
            "INSERT INTO MasterUser (IDUser, IDJabatan, NamaLengkap, NamaUser, PasswordUser) VALUES (7, 1, 'Kasir', 'kasir', 'x')",
            "INSERT INTO HPenjualan (IDPenjualan, IDUser, IDCustomer, Tanggal, NoBuktiToko, BayarKredit) VALUES "
            "('PJ00000001', '7', '00001', '2024-03-01 10:00:00', 'A', '0'),"
            "('PJ00000002', '7', '00003', '2024-03-31 23:59:00', 'B', '0'),"
            "('PJ00000003', '7', '00001', '2024-04-01 00:00:00', 'C', '0')",
            "INSERT INTO DPenjualan (IDPenjualan, IDTypeBarang, IDSatuan, HargaSat, Qty, SubTotalSblmPajak, FlagBonus) VALUES "
            "('PJ00000001', 301, 11, 100, 12, 1200, '0'), ('PJ00000001', 301, 11, 100, 2, 200, '1'),"
            "('PJ00000001', 302, 11, 501, 1, 501, '0'), ('PJ00000002', 301, 11, 1001, 1, 1001, '0'),"
            "('PJ00000003', 302, 11, 9000, 1, 9000, '0')",
        };
        QString error;
        for (const char *sql : statements)
            QVERIFY2(execSql(Session::db(), QString::fromUtf8(sql), {}, &error), qPrintable(error + "\n" + sql));
    }

    void cleanup()
    {
        Driver::hideWindows();
    }

    // "Tampilkan" before "Show In Grid": the heading of the period in the
    // fields, the fixed headings and a grand total of nothing.
    void pageBeforeGrid()
    {
        ScriptedMessages messages;
        TFormPenjualanPerKategori w;
        Driver::open(&w);
        QCOMPARE(w.windowTitle(), QString("FormPenjualanPerKategori"));
        QCOMPARE(Driver::find<QDateEdit>(&w, "EditTanggalAwal")->date(), QDate::currentDate().addDays(-30));
        QCOMPARE(Driver::find<QDateEdit>(&w, "EditTanggalAkhir")->date(), QDate::currentDate());
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        Driver::find<QPushButton>(&w, "TombolTampilkan")->click();
        const QString path = QDir(m_folder.path()).filePath("perkategori.html");
        QCOMPARE(messages.texts(), QStringList{"Laporan sebagai html file di:  " + QDir::toNativeSeparators(path) + "  "});
        QCOMPARE(fileLines(path),
                 (kPageStart + QStringList{
                     "<center><B> Laporan Penjualan Customer Per Kategori Per: 01/03/2024 - 31/03/2024 </b></center> ",
                     "<table width=100% border=1 cellspacing=0 >",
                     " <tr> <td> No </td> <td> Kode </td> <td> Nama </td> <td> Rekening </td>  <td> Total </td> <td> Total Disc </td> </tr>",
                     " <tr> <td colspan=4>Grand Total : </td> <td align=right> 0 </td> <td align=right> 0 </td> </tr>"}
                     + kPageEnd));
        QCOMPARE(lint(path), QByteArray());
    }

    // One row per customer; the limit itself earns nothing, one rupiah
    // above earns the percent of the whole amount; the group grants its
    // own percent over its categories' sales above its limit (Budi 1.501
    // above 1.500: 2 %, Citra 1.001: nothing); the page shows the same
    // with row and grand totals.
    void gridAndPage()
    {
        ScriptedMessages messages;
        TFormPenjualanPerKategori w;
        Driver::open(&w);
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        Driver::find<QPushButton>(&w, "TombolShowInGrid")->click();
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QCOMPARE(LineGridReader::modelText(w.grid()),
                 (QStringList{"No\tidcustomer\tnamalengkap\tnomorrekening\tALAT\t Disc 10 / 1000\tBUMBU & <Dapur>\t Disc 5 / 500\tTotal\tTotal Disc\tH DAPUR",
                              "1\t00001\tBudi\tBCA 123\t1.000,00\t0,00\t501,00\t25,05\t1.501,00\t25,05\t30,02",
                              "2\t00003\tCitra\t\t1.001,00\t100,10\t0,00\t0,00\t1.001,00\t100,10\t0,00"}));

        Driver::find<QPushButton>(&w, "TombolTampilkan")->click();
        const QString path = w.pagePath();
        QCOMPARE(messages.texts("information").size(), 1);
        QCOMPARE(fileLines(path),
                 (kPageStart + QStringList{
                     "<center><B> Laporan Penjualan Customer Per Kategori Per: 01/03/2024 - 31/03/2024 </b></center> ",
                     "<table width=100% border=1 cellspacing=0 >",
                     " <tr> <td> No </td> <td> Kode </td> <td> Nama </td> <td> Rekening </td>  <td> ALAT </td> <td> Disc 10 / 1000</td> <td> BUMBU &amp; &lt;Dapur&gt; </td> <td> Disc 5 / 500</td> <td> Total </td> <td> Total Disc </td> </tr>",
                     " <tr> <td> 1 </td> <td> 00001 </td> <td> Budi </td> <td> BCA 123 </td> <td align=right> 1.000 </td> <td align=right> 0 </td> <td align=right> 501 </td> <td align=right> 25,05 </td> <td align=right> 1.501 </td> <td align=right> 25,05 </td> </tr>",
                     " <tr> <td> 2 </td> <td> 00003 </td> <td> Citra </td> <td>  </td> <td align=right> 1.001 </td> <td align=right> 100,1 </td> <td align=right> 0 </td> <td align=right> 0 </td> <td align=right> 1.001 </td> <td align=right> 100,1 </td> </tr>",
                     " <tr> <td colspan=4>Grand Total : </td> <td align=right> 2.001 </td> <td align=right> 100,1 </td> <td align=right> 501 </td> <td align=right> 25,05 </td> <td align=right> 2.502 </td> <td align=right> 125,15 </td> </tr>"}
                     + kPageEnd));
        QCOMPARE(lint(path), QByteArray());
    }

    // A server error shows its text and empties the grid; a page that
    // cannot be written says so and writes nothing.
    void failuresShown()
    {
        ScriptedMessages messages;
        TFormPenjualanPerKategori w;
        Driver::open(&w);
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        Driver::find<QPushButton>(&w, "TombolShowInGrid")->click();
        QCOMPARE(w.grid()->model()->rowCount(), 2);
        QString error;
        QVERIFY2(execSql(Session::db(), "RENAME TABLE HKategori TO HKategoriLama", {}, &error), qPrintable(error));
        Driver::find<QPushButton>(&w, "TombolShowInGrid")->click();
        QVERIFY(execSql(Session::db(), "RENAME TABLE HKategoriLama TO HKategori"));
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).contains("hkategori", Qt::CaseInsensitive), qPrintable(messages.last()));
        QCOMPARE(w.grid()->model()->rowCount(), 0);

        messages.clear();
        QTemporaryDir other;
        Session::setProgramFolder(other.path());
        QVERIFY(QDir(other.path()).mkdir("perkategori.html"));
        Driver::find<QPushButton>(&w, "TombolTampilkan")->click();
        Session::setProgramFolder(m_folder.path());
        QCOMPARE(messages.texts("information"), QStringList{});
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).startsWith("File html tidak dapat disimpan: "), qPrintable(messages.last()));
    }

    // 25 categories, beyond the 21 the table once held: each has its
    // columns, the last one's sales land under its own name.
    void manyCategories()
    {
        QString error;
        for (int i = 3; i <= 25; ++i)
            QVERIFY2(execSql(Session::db(), "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (:id, :nama)",
                             {{"id", i}, {"nama", QString("Z%1").arg(i, 2, 10, QChar('0'))}}, &error),
                     qPrintable(error));
        QVERIFY2(execSql(Session::db(), "UPDATE MasterTypeBarang SET IDKategori = 25 WHERE IDTypeBarang = 302", {}, &error),
                 qPrintable(error));
        ScriptedMessages messages;
        TFormPenjualanPerKategori w;
        Driver::open(&w);
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        Driver::find<QPushButton>(&w, "TombolShowInGrid")->click();
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        const QStringList lines = LineGridReader::modelText(w.grid());
        const QStringList heads = lines.at(0).split('\t');
        QCOMPARE(heads.size(), 4 + 2 * 25 + 2 + 1);
        QCOMPARE(heads.at(4 + 2 * 24), QString("Z25"));
        const QStringList budi = lines.at(1).split('\t');
        QCOMPARE(budi.at(4 + 2 * 24), QString("501,00"));
        QCOMPARE(budi.at(4 + 2 * 24 + 2), QString("1.501,00"));
    }
};

QTEST_MAIN(TestCategorySales)
#include "test_categorysales.moc"
