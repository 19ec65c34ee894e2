// The main window's three reports: which rows each prints, the stock value
// layout with its group and grand total, the empty and error messages.

#include "mainreports.h"
#include "pagetext.h"
#include "scriptedmessages.h"
#include "session.h"
#include "testdatabase.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Items, units and categories in the real tables, written with column lists.
const char *kFixture = R"SQL(
DELETE FROM DSatuan; DELETE FROM MasterTypeBarang; DELETE FROM MasterSatuan; DELETE FROM MasterKategori;
INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'Minuman'),(2,'Sabun');
INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS');
INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, KodeBarang, TypeBarang, KenaPajak)
  VALUES (1,1,'A001','AQUA 600','0'),(2,2,'S001','LIFEBUOY','1'),(3,1,'T001','TEH BOTOL','0');
INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Ket, Berat, Harga, HargaBeli, Stok, stokminimal) VALUES
  (1,1,'',0.6,3000,2500.50,10,2),
  (1,2,'isi 24',15,70000,50000,0,0),
  (2,1,'',0.1,5000,4000,-3,0),
  (3,1,'',0.5,4000,3000.25,5,0);
)SQL";

} // namespace

// init reloads the fixture before each slot, since slots change DSatuan; the slot that drops
// MasterSatuan comes last, as init's fixture deletes from that table.
class TestMainReports : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("mainreports")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        // Report templates are read from this folder; the missing-template slot shows that the
        // item report needs MasterBarang.frf here.
        Session::setProgramFolder(TestDatabase::programDir());
    }
    void init()
    {
        QString error;
        // The fixture deletes before it inserts, so each slot starts from the same four DSatuan
        // rows.
        QVERIFY2(m_db.runSql(QString::fromLatin1(kFixture), &error), qPrintable(error));
    }

    // Stock 0 is left out of the stock and value reports, kept in the item report.
    void rowsOfEachReport()
    {
        const auto items = MainReports::prepareItemReport();
        QVERIFY2(items, qPrintable(items.error()));
        const auto stock = MainReports::prepareStockReport();
        QVERIFY2(stock, qPrintable(stock.error()));
        const auto value = MainReports::prepareStockValueReport();
        QVERIFY2(value, qPrintable(value.error()));
        const QString itemText = items->render()->text();
        const QString stockText = stock->render()->text();
        const QString valueText = value->render()->text();
        QVERIFY(itemText.contains("isi 24"));
        QVERIFY(!lineWith(itemText, "AQUA 600").isEmpty());
        // AQUA's DUS row has stock 0, so only its PCS row prints.
        QCOMPARE(stockText.count("AQUA 600"), 1); // the DUS row with stock 0 is left out
        QVERIFY(stockText.contains("LIFEBUOY"));
        // AQUA's price 3000 in the report's number format.
        QVERIFY(stockText.contains("3.000,00"));
        QCOMPARE(valueText.count("AQUA 600"), 1);
        QVERIFY(stockText.contains("TOKO DAGANG"));
    }

    // Grouped per category, amounts as "#,0.00;-#,0.00"; the negative stock
    // value counts 0 in the grand total.
    void stockValueLayoutAndTotal()
    {
        const auto value = MainReports::prepareStockValueReport();
        QVERIFY2(value, qPrintable(value.error()));
        const auto rendered = value->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        const QString text = rendered->text();
        QVERIFY(text.contains("Laporan Stok Barang Dalam Rupiah"));
        QCOMPARE(lineWith(text, "Minuman"), QStringLiteral("Kategori Minuman"));
        QCOMPARE(lineWith(text, "Sabun"), QStringLiteral("Kategori Sabun"));
        // Two categories, so the column heads print twice.
        QCOMPARE(text.count("Kode Barang"), 2); // the heads stand in both groups
        QCOMPARE(lineWith(text, "AQUA 600"), QStringLiteral("A001 AQUA 600 10 2.500,50 25.005,00"));
        // Stock -3 times 4.000 prints 0,00, not a negative value.
        QCOMPARE(lineWith(text, "LIFEBUOY"), QStringLiteral("S001 LIFEBUOY -3 4.000,00 0,00"));
        // Value is Stok x HargaBeli: 10 x 2.500,50 = 25.005,00 and 5 x 3.000,25 = 15.001,25; the
        // DUS row and LIFEBUOY add 0, so the total is 40.006,25.
        QCOMPARE(lineWith(text, "GrandTotal"), QStringLiteral("GrandTotal : 40.006,25"));
        const QPageLayout page = rendered->pageLayout();
        QCOMPARE(page.pageSize().id(), QPageSize::A4);
        QCOMPARE(page.orientation(), QPageLayout::Portrait);
        // The margin is compared within 0.01 mm, so unit conversion does not fail it.
        QVERIFY(qAbs(page.margins(QPageLayout::Millimeter).left() - 6.35) < 0.01);

        // The same report as a PDF file.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("nilai.pdf");
        QString error;
        QVERIFY2(rendered->savePdf(pdf, &error), qPrintable(error));
        // A null text means the PDF could not be read, with the reason in error.
        const QString pdfText = pdfFileText(pdf, &error);
        QVERIFY2(!pdfText.isNull(), qPrintable(error));
        QVERIFY2(pdfText.contains("40.006,25"), qPrintable(pdfText));
        QVERIFY(pdfText.contains("GrandTotal :"));
    }

    void previewGoesThroughTheMessageInterface()
    {
        ScriptedMessages messages;
        // The report reaches the screen only as a preview through the message interface.
        MainReports::stockValueReport();
        QCOMPARE(messages.texts("preview"), QStringList{"Laporan Stok Barang Dalam Rupiah"});
        QVERIFY(messages.previews.at(0).simplified().contains("GrandTotal : 40.006,25"));
    }

    void emptyReportsShowTheirMessageAndNoPreview()
    {
        // With all stock 0 the stock report is empty, while the item report still has rows until
        // DSatuan is emptied.
        QVERIFY(m_db.runSql("UPDATE DSatuan SET Stok=0"));
        ScriptedMessages messages;
        MainReports::stockReport();
        QCOMPARE(messages.texts(), QStringList{"Tidak ada data stok barang yang dapat ditampilkan!!!"});
        QVERIFY(messages.previews.isEmpty());
        QVERIFY(m_db.runSql("DELETE FROM DSatuan"));
        messages.clear();
        MainReports::itemReport();
        QCOMPARE(messages.texts(), QStringList{"Tidak ada data barang yang dapat ditampilkan!!!"});
        QVERIFY(messages.previews.isEmpty());
        // The value report has no empty check: it shows its title and a zero total.
        messages.clear();
        MainReports::stockValueReport();
        QCOMPARE(messages.texts("preview").size(), 1);
    }

    void missingTemplateAndServerErrorsAreShown()
    {
        ScriptedMessages messages;
        QTemporaryDir elsewhere;
        // A folder without templates yields one error naming the missing template; the folder is
        // set back so the next step tests only the server error.
        Session::setProgramFolder(elsewhere.path());
        MainReports::itemReport();
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.last().contains("MasterBarang.frf"), qPrintable(messages.last()));
        Session::setProgramFolder(TestDatabase::programDir());

        // With the table gone the query fails; the name is matched case-insensitively, since the
        // server's message may spell it in lower case.
        QVERIFY(m_db.runSql("DROP TABLE MasterSatuan"));
        messages.clear();
        MainReports::stockValueReport();
        QCOMPARE(messages.texts("error").size(), 1);
        QVERIFY2(messages.last().contains("mastersatuan", Qt::CaseInsensitive), qPrintable(messages.last()));
        QVERIFY(messages.previews.isEmpty());
    }
};

QTEST_MAIN(TestMainReports)
#include "test_mainreports.moc"
