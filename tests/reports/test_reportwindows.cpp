// The daily and detail report windows driven as a user does, on a real
// server: the day's report in the window's own pane and through the print
// dialog, no rows and a missing template (named, nothing shown), the
// partner filter, "Print Grand" and its smallest-unit twin, the cost
// template under "Small Size", and "Export - View": the page's name and
// lines, names escaped, and a write that fails.

#include "formlaporandetailpembelianpertanggal.h"
#include "formlaporandetailpenjualanpertanggal.h"
#include "formlaporanpembelianharian.h"
#include "formlaporanpenjualanharian.h"
#include "reportpagearea.h"
#include "reportswindows.h"
#include "scriptedmessages.h"
#include "session.h"
#include "testdatabase.h"
#include "tradefixture.h"
#include "windowdriver.h"
#include "windowregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Driver::setPeriod;

void setDay(QWidget *w, const QDate &day) { Driver::find<QDateEdit>(w, "EditTanggal")->setDate(day); }

void click(QWidget *w, const QString &button) { Driver::find<QPushButton>(w, button)->click(); }

// A program folder of the test's own for the export (and, without
// templates, for the missing-template case); the real one comes back after.
struct OtherProgramFolder : QTemporaryDir {
    OtherProgramFolder() { Session::setProgramFolder(path()); }
    ~OtherProgramFolder() { Session::setProgramFolder(TestDatabase::programDir()); }
};

QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {"cannot read " + path};
    return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
}

} // namespace

class TestReportWindows : public QObject
{
    Q_OBJECT

    TestDatabase m_db{QStringLiteral("reportwindows")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        QString error;
        QVERIFY2(TradeFixture::load(&error), qPrintable(error));
        registerReportWindows();
    }

    void cleanup()
    {
        Driver::hideWindows();
    }

    // Enter lays the day's report out in the pane; "Cetak" sends it to the
    // print dialog. A day without notes shows the message and clears the
    // pane, so the earlier day never stands in for it.
    void dailyShowsAndPrints()
    {
        ScriptedMessages messages;
        TFormLaporanPenjualanHarian w;
        Driver::open(&w);
        QCOMPARE(w.windowTitle(), QString("  Laporan Penjualan Harian"));
        QCOMPARE(Driver::find<QDateEdit>(&w, "EditTanggal")->date(), QDate::currentDate());
        setDay(&w, QDate(2024, 3, 1));
        Driver::press(&w, Qt::Key_Return);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
        QVERIFY(w.shownReport());
        auto *pane = static_cast<ReportPageArea *>(Driver::find<QScrollArea>(&w, "AreaPreview"));
        QCOMPARE(pane->report(), w.shownReport());
        QVERIFY(w.shownReport()->text().contains("1\tSabun & <Wangi>\tLUSIN\t10\t10.000,00\t42"));

        click(&w, "TombolCetak");
        QCOMPARE(messages.texts("print"), QStringList{"Laporan Penjualan Harian"});
        QCOMPARE(messages.printed.size(), 1);
        QVERIFY(messages.printed.at(0).contains("2\tSikat\tPCS\t2\t100,00\t37"));

        messages.clear();
        setDay(&w, QDate(2024, 3, 2));
        Driver::press(&w, Qt::Key_F5);
        QCOMPARE(messages.texts(), QStringList{"Tidak data yang dapat ditampilkan!!!"});
        QVERIFY(!w.shownReport());
        QVERIFY(!pane->report());
        click(&w, "TombolCetak");
        QVERIFY(messages.printed.isEmpty());
    }

    // A template that is not there is named, and nothing is shown or
    // printed, though the day has notes.
    void missingTemplateNamed()
    {
        ScriptedMessages messages;
        TFormLaporanPembelianHarian w;
        Driver::open(&w);
        setDay(&w, QDate(2024, 3, 1));
        click(&w, "TombolTampilkan");
        QVERIFY(w.shownReport());
        OtherProgramFolder folder;
        messages.clear();
        click(&w, "TombolCetak");
        QCOMPARE(messages.texts(), QStringList{"Template laporan tidak ditemukan: "
                                               + QDir(folder.path()).filePath("Laporan/LaporanPembelianHarian.frf")});
        QVERIFY(!w.shownReport());
        QVERIFY(messages.printed.isEmpty());
    }

    // All, the nameless one ("00000", "-"), then the named customers by
    // name; a customer whose Flag is not '0' is absent.
    void partnerFilter()
    {
        ScriptedMessages messages;
        TFormLaporanDetailPenjualanPerTanggal w;
        Driver::open(&w);
        QCOMPARE(w.windowTitle(), QString("--"));
        auto *combo = Driver::find<QComboBox>(&w, "ComboCustomer");
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        QCOMPARE(entries, (QStringList{"[ALL, Semua]", "[Customer tanpa nama]", "Budi"}));
        auto *code = Driver::find<QLineEdit>(&w, "EditKode");
        auto *address = Driver::find<QLineEdit>(&w, "EditAlamat");
        QCOMPARE(code->text() + address->text(), QString());
        combo->setCurrentIndex(1);
        QCOMPARE(code->text() + "|" + address->text(), QString("00000|-"));
        combo->setCurrentIndex(2);
        QCOMPARE(code->text() + "|" + address->text(), QString("00001|Jl. Mawar 1"));
        QVERIFY(messages.shown.isEmpty());

        TFormLaporanDetailPembelianPerTanggal purchases;
        Driver::open(&purchases);
        auto *suppliers = Driver::find<QComboBox>(&purchases, "ComboSupplier");
        QCOMPARE(suppliers->itemText(0) + "|" + suppliers->itemText(1) + "|" + suppliers->itemText(2),
                 QString("[All, Semua]|[Supplier tanpa nama]|CV Sumber"));
    }

    // "Print Grand" prints one row per item and unit with the period and
    // the customer; the smallest-unit twin counts LUSIN in PCS (3 x 12);
    // the cost report under "Small Size" prints the full-size cost layout;
    // the period starts 30 days back.
    void printButtons()
    {
        ScriptedMessages messages;
        TFormLaporanDetailPenjualanPerTanggal w;
        Driver::open(&w);
        QCOMPARE(Driver::find<QDateEdit>(&w, "EditTanggalAwal")->date(), QDate::currentDate().addDays(-30));
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        auto *combo = Driver::find<QComboBox>(&w, "ComboCustomer");
        combo->setCurrentIndex(1);
        click(&w, "TombolPrintGrand");
        QCOMPARE(messages.texts(), QStringList{"Laporan Grand Penjualan"});
        QStringList lines = messages.previews.at(0).split('\n');
        QVERIFY2(lines.contains("ID Cust\t: 00000") && lines.contains("Periode\t: 01/03/2024  -  31/03/2024"),
                 qPrintable(messages.previews.at(0)));
        QVERIFY(lines.contains("Kode\tNama Barang\tKategori\tSatuan\tTerjual\tRetur\tS. Jual\tS. Retur"));
        QVERIFY(lines.contains("A01\tSabun & <Wangi>\tSABUN\tLUSIN\t3\t0\t3.000,00\t0,00"));
        QVERIFY(lines.contains("Total:\t9\t0\t3.450,00\t0,00"));

        messages.clear();
        click(&w, "TombolPrintGrandSatuanTerkecil");
        lines = messages.previews.at(0).split('\n');
        QVERIFY2(lines.contains("A01\tSabun & <Wangi>\tSABUN\tLUSIN\t36\t0\t3.000,00\t0,00"), qPrintable(messages.previews.at(0)));
        QVERIFY(lines.contains("A01\tSabun & <Wangi>\tSABUN\tPCS\t3\t0\t300,00\t0,00"));

        messages.clear();
        Driver::find<QComboBox>(&w, "ComboSize")->setCurrentIndex(1);
        click(&w, "TombolHpp");
        QCOMPARE(messages.texts(), QStringList{"Laporan Detail Penjualan - HPP"});
        click(&w, "TombolPrintDetail");
        QCOMPARE(messages.texts().last(), QString("Laporan Detail Penjualan"));
        QVERIFY(messages.previews.last().contains("PJB0002/03/24")); // the small layout

        messages.clear();
        setPeriod(&w, QDate(2024, 5, 1), QDate(2024, 5, 31));
        click(&w, "TombolPrintGrand");
        QCOMPARE(messages.texts(), QStringList{"Tidak data yang dapat ditampilkan!!!"});

        // The purchase twin: its own headings, the returned goods as "Retur".
        messages.clear();
        TFormLaporanDetailPembelianPerTanggal purchases;
        Driver::open(&purchases);
        QVERIFY(!purchases.findChild<QPushButton *>("TombolHpp") && !purchases.findChild<QComboBox *>("ComboSize"));
        setPeriod(&purchases, QDate(2024, 3, 1), QDate(2024, 3, 31));
        click(&purchases, "TombolPrintGrand");
        QCOMPARE(messages.texts(), QStringList{"Laporan Grand Pembelian"});
        lines = messages.previews.at(0).split('\n');
        QVERIFY2(lines.contains("ID Supplier\t: Semua"), qPrintable(messages.previews.at(0)));
        QVERIFY(lines.contains("Kode\tNama Barang\tKategori\tSatuan\tBeli\tRetur\tS Beli\tS. Retur"));
        QVERIFY(lines.contains("A01\tSabun & <Wangi>\tSABUN\tPCS\t5\t1\t400,00\t0,00"));
    }

    // The page of March for every customer: its name, and its lines with
    // quantities as plain number text, amounts grouped, names escaped.
    void exportPage()
    {
        ScriptedMessages messages;
        TFormLaporanDetailPenjualanPerTanggal w;
        Driver::open(&w);
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        OtherProgramFolder folder;
        QVERIFY(QDir(folder.path()).mkdir("export"));
        click(&w, "TombolExport");
        const QString path = QDir(folder.path()).filePath("export/Toko A&B-pj-20240301-20240331.html");
        QCOMPARE(messages.texts(), QStringList{"Laporan Penjualan sebagai html file di:  " + QDir::toNativeSeparators(path) + "  "});
        QCOMPARE(fileLines(path),
                 (QStringList{"<!DOCTYPE html>", "<html>", "<head>", "<meta charset=\"utf-8\">",
                              "<title>Laporan Penjualan Toko A&amp;B</title>", "</head>", "<body>",
                              "<center><B> Laporan Penjualan <BIG>Toko A&amp;B</BIG> Semua Customer: 01/03/2024 - 31/03/2024 </b></center> ",
                              "<table width=100% border=1 cellspacing=0 >",
                              " <tr> <td> Kode </td> <td> Nama </td> <td> Kategori </td> <td> Satuan </td>       <td> Terjual </td> <td> Retur </td> <td> S.Jual </td> <td> S.Retur </td>  <td> Stok Aktif </td> ",
                              " <tr> <td> A01 </td> <td> Sabun &amp; &lt;Wangi&gt; </td> <td> SABUN </td> <td> LUSIN </td> <td align=right> 13 </td> <td align=right> 2 </td> <td align=right> 13.000 </td> <td align=right> 2.000 </td> <td align=right> 39 </td> </tr>",
                              " <tr> <td> A01 </td> <td> Sabun &amp; &lt;Wangi&gt; </td> <td> SABUN </td> <td> PCS </td> <td align=right> 3 </td> <td align=right> 0 </td> <td align=right> 300 </td> <td align=right> 0 </td> <td align=right> 97 </td> </tr>",
                              " <tr> <td> B01 </td> <td> Sikat </td> <td> SABUN </td> <td> PCS </td> <td align=right> 3 </td> <td align=right> 0 </td> <td align=right> 150 </td> <td align=right> 0 </td> <td align=right> 37 </td> </tr>",
                              " <tr> <td colspan=4>Grand Total : </td> <td align=right> 19 </td> <td align=right> 2 </td> <td align=right> 13.450 </td> <td align=right> 2.000 </td> </tr>",
                              "</table>", "</body>", "</html>", ""}));

        // The purchases: one supplier, their own closing text.
        messages.clear();
        TFormLaporanDetailPembelianPerTanggal purchases;
        Driver::open(&purchases);
        setPeriod(&purchases, QDate(2024, 3, 1), QDate(2024, 3, 31));
        Driver::find<QComboBox>(&purchases, "ComboSupplier")->setCurrentIndex(2);
        click(&purchases, "TombolExport");
        const QString purchasePath = QDir(folder.path()).filePath("export/Toko A&B-pb-20240301-20240331.html");
        QCOMPARE(messages.texts(), QStringList{"Laporan Pembelian sebagai html file di:  " + QDir::toNativeSeparators(purchasePath) + "  "});
        const QStringList lines = fileLines(purchasePath);
        QVERIFY(lines.contains("<center><B> Laporan Pembelian <BIG>Toko A&amp;B</BIG> Supplier CV Sumber: 01/03/2024 - 31/03/2024 </b></center> "));
        QVERIFY(lines.contains(" <tr> <td> A01 </td> <td> Sabun &amp; &lt;Wangi&gt; </td> <td> SABUN </td> <td> PCS </td> <td align=right> 5 </td> <td align=right> 1 </td> <td align=right> 400 </td> <td align=right> 0 </td> </tr>"));
    }

    // `export` is a file: the file error is shown, no success text, no page.
    void exportFailure()
    {
        ScriptedMessages messages;
        TFormLaporanDetailPenjualanPerTanggal w;
        Driver::open(&w);
        setPeriod(&w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        OtherProgramFolder folder;
        QFile blocker(QDir(folder.path()).filePath("export"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        click(&w, "TombolExport");
        QCOMPARE(messages.texts("information"), QStringList{});
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.texts("error").at(0).startsWith("File html tidak dapat disimpan: "), qPrintable(messages.last()));
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"export"});
    }

    void registeredUnderMenuIds()
    {
        for (const char *id : {"PembelianHarian", "PenjualanHarian", "LaporanDetailPenjualan", "LaporanDetailPembelian"})
            QVERIFY2(WindowRegistry::has(QString::fromLatin1(id)), id);
    }
};

QTEST_MAIN(TestReportWindows)
#include "test_reportwindows.moc"
