// Every printed layout against its golden file: the page text of each
// shipped template and of each layout kept in code, laid out with the rows
// of one fixed small trade (TradeFixture plus a credit purchase, a tax
// invoice, and March 2024 in the books and the stock history), printed on
// 02/04/2024 09:30. For the
// layouts that go to paper as they are (the sales note, "Print Grand") the
// text pdftotext reads from the PDF is compared too.
//
// The golden files lie beside the tests of the subsystem that owns the
// layout, in tests/<subsystem>/golden/<layout>.txt (and <layout>.pdf.txt).
// A changed layout shows as a diff of its file. To write them again after
// a deliberate change, run this test with DAGANG_UPDATE_GOLDEN=1 and review
// the diff before committing it:
//
//   DAGANG_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen DAGANG_TEST_PORT=... bin/test_printedpages

#include "balancesheetprint.h"
#include "cashbookprint.h"
#include "formpreviewfakturpajak.h"
#include "formlabarugi.h"
#include "formlaporanhistoristokbarang.h"
#include "formpreviewnotajual.h"
#include "historymonth.h"
#include "mainreports.h"
#include "masterreports.h"
#include "payables.h"
#include "paymentqueries.h"
#include "notajualdataset.h"
#include "pagetext.h"
#include "pricereports.h"
#include "receivables.h"
#include "session.h"
#include "testdatabase.h"
#include "tradefixture.h"
#include "transactionreports.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace TransactionReports;

using Prepare = std::function<ReportResult<Report>()>;
Q_DECLARE_METATYPE(Prepare)

namespace {

const ReportPeriod kMarch{QDate(2024, 3, 1), QDate(2024, 3, 31)};
const QDateTime kPrinted(QDate(2024, 4, 2), QTime(9, 30));

// Besides the trade: a credit purchase, a tax invoice for the first sales
// note, and March 2024 in the cash book, the balance sheet, the profit and
// loss and the stock history.
const char *const kBooks[] = {
    "INSERT INTO IndukNeraca VALUES ('00001', 'Bank', '0')",
    "INSERT INTO MasterPerkiraan VALUES (1, '00000', '101', 'Kas', 1, '0', '1', '0', ''),"
    "(2, '00001', '102', 'Bank BCA', 1, '0', '1', '0', ''), (3, '00000', '201', 'Gedung', 1, '0', '2', '0', ''),"
    "(4, '00000', '302', 'Modal', 1, '0', '3', '0', ''), (5, '00000', '501', 'Biaya Listrik', 0, '0', '0', '1', '')",
    "INSERT INTO Neraca VALUES ('0', '1', 3, '2024', '1', 1000), ('1', '00001', 3, '2024', '1', 2500.5),"
    "('0', '3', 3, '2024', '1', 5000), ('0', '4', 3, '2024', '2', 8500.5)",
    "INSERT INTO LabaRugi VALUES (3, '2024', 50000, 12500, 40000, 30000, 1500.5, 5999.5)",
    "INSERT INTO HistoriStok VALUES (3, 2024, 201, 11, 97), (3, 2024, 201, 12, 40), (3, 2024, 202, 11, 37)",
    "INSERT INTO HPembelian (IDPembelian, IDUser, IDSupplier, Tanggal, NoBuktiToko, NoBuktiSupplier, BayarKredit, "
    "BatasTanggal, Total, GrandTotal) VALUES ('PB00000002', '7', '00001', '2024-03-15', 'PB0002/03/24', 'SUP-80', '1', "
    "'2024-04-14', 1600, 1600)",
    "INSERT INTO DPembelian VALUES ('PB00000002', 12, 201, 800, 2, 0, 0, 800, 1600, '0')",
    "INSERT INTO Kas VALUES (1, 1, '2024-03-01', 'Modal awal', 2000000, 0), (2, 5, '2024-03-09', 'Listrik Maret', 0, 1500.5)",
    "INSERT INTO FakturPajak VALUES ('PJ00000001', '2024-03-01', '010.000-24.00000001', '01.234.567.8-901.000', '1')",
};

Prepare fromTemplate(const QString &name, ReportQuery query, QVariantHash variables = {})
{
    return [=] {
        return prepareTemplateReport(name, {.queries = {query}, .variables = variables, .emptyMessage = emptyMessage()});
    };
}

Prepare fromLayout(const ReportTemplate &layout, ReportQuery query, QVariantHash variables)
{
    return [=] { return prepareReport(layout, {.queries = {query}, .variables = variables}); };
}

// The receivables or payables list of March 2024, every note, by date.
Prepare paymentList(const PaymentSide &side)
{
    return [&side] {
        const PaymentQuery rows = PaymentQueries::printRows(side, {.month = 3, .year = 2024});
        return prepareTemplateReport(side.listTemplate, {.queries = {{side.listDataset, rows.sql, rows.params}},
                                                         .variables = {{"periode", "Maret 2024"}},
                                                         .emptyMessage = side.emptyListMessage});
    };
}

QString goldenPath(const QString &relative)
{
    return QStringLiteral(DAGANG_SOURCE_DIR "/tests/") + relative;
}

bool updating()
{
    return qEnvironmentVariableIntValue("DAGANG_UPDATE_GOLDEN") == 1;
}

// The golden file's lines, or with DAGANG_UPDATE_GOLDEN=1 `actual` written
// to it and returned.
QStringList golden(const QString &relative, const QStringList &actual)
{
    QFile file(goldenPath(relative));
    if (updating()) {
        QDir().mkpath(QFileInfo(file).path());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(actual.join('\n').toUtf8());
        qInfo("golden file written: %s", qPrintable(relative));
        return actual;
    }
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing golden file %1: run with DAGANG_UPDATE_GOLDEN=1>").arg(relative)};
    return QString::fromUtf8(file.readAll()).split('\n');
}

// The text pdftotext reads from the report saved as PDF, one line per
// printed line with its spacing collapsed (the columns' exact widths
// depend on the fonts of the machine).
QStringList pdfLines(const RenderedReport &rendered, QString *error)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    if (!rendered.savePdf(pdf, error))
        return {};
    QStringList lines;
    for (const QString &line : pdfFileText(pdf, error).split('\n')) {
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

} // namespace

class TestPrintedPages : public QObject
{
    Q_OBJECT

    TestDatabase m_db{QStringLiteral("printedpages")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        QString error;
        QVERIFY2(TradeFixture::load(&error), qPrintable(error));
        for (const char *sql : kBooks)
            QVERIFY2(m_db.runSql(QString::fromUtf8(sql), &error), qPrintable(error));
    }

    void layout_data()
    {
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<bool>("pdf");

        const auto row = [](const QString &name, const Prepare &prepare, const QString &golden, bool pdf = false) {
            QTest::newRow(qPrintable(name)) << prepare << golden << pdf;
        };

        // The sales note in each shipped form, and the delivery letter.
        const ReportQuery note = NotaJualDataset::query(QStringLiteral("PJ00000001"), NotaJualDataset::LineOrder::ByEntry);
        for (const char *name : {"NotaJual", "NotaJualKecil", "NotaJualKecilKontinue", "NotaJualMiniPrint", "NotaJualSatuanAll"})
            row(name, fromTemplate(QStringLiteral("/Laporan/%1.frf").arg(name), note),
                QStringLiteral("sales/golden/%1.txt").arg(name), QLatin1String(name) == QLatin1String("NotaJual"));
        row("SuratJalan", fromTemplate(TFormPreviewNotaJual::kSuratJalan, note), "sales/golden/SuratJalan.txt");
        const ReportQuery invoice = FakturPajakDataset::query(QStringLiteral("PJ00000001"));
        row("FakturPajak", fromTemplate("FakturPajak.frf", invoice), "sales/golden/FakturPajak.txt");
        row("FakturPajakSederhana", fromTemplate("FakturPajakSederhana.frf", invoice),
            "sales/golden/FakturPajakSederhana.txt");

        // The daily and detail reports of both sides, every form.
        for (TradeSide side : {TradeSide::Sales, TradeSide::Purchases}) {
            const QString name = dailyTemplate(side).chopped(4);
            row(name, fromTemplate(dailyTemplate(side), daily(side, QDate(2024, 3, 1))), "reports/golden/" + name + ".txt");
        }
        const struct { TradeSide side; bool all; DetailLayout layout; } details[] = {
            {TradeSide::Sales, false, DetailLayout::Full},     {TradeSide::Sales, true, DetailLayout::Full},
            {TradeSide::Sales, false, DetailLayout::Small},    {TradeSide::Sales, true, DetailLayout::Small},
            {TradeSide::Sales, false, DetailLayout::Cost},     {TradeSide::Sales, true, DetailLayout::Cost},
            {TradeSide::Purchases, false, DetailLayout::Full}, {TradeSide::Purchases, true, DetailLayout::Full}};
        for (const auto &d : details) {
            const QString templateName = detailTemplate(d.side, d.all, d.layout);
            const QString name = templateName.chopped(4);
            row(name, fromTemplate(templateName, detail(d.side, kMarch, d.all ? std::nullopt : std::optional<QString>("00001"))),
                "reports/golden/" + name + ".txt");
        }
        // "Print Grand", kept in code, per unit and in the next smaller unit.
        for (bool smallest : {false, true}) {
            for (TradeSide side : {TradeSide::Sales, TradeSide::Purchases}) {
                const QString name = QStringLiteral("Grand%1%2").arg(side == TradeSide::Sales ? "Penjualan" : "Pembelian",
                                                                     smallest ? "SatuanKecil" : "");
                row(name, fromLayout(grandLayout(side, smallest), grand(side, kMarch, std::nullopt, smallest),
                                     grandVariables(kMarch, std::nullopt)),
                    "reports/golden/" + name + ".txt", side == TradeSide::Sales && !smallest);
            }
        }
        row("GrandTitipan", fromLayout(grandConsignmentLayout(), grandConsignment(kMarch), grandVariables(kMarch, std::nullopt)),
            "reports/golden/GrandTitipan.txt");

        // The lowest and highest prices, and the partner lists.
        for (TradeSide side : {TradeSide::Sales, TradeSide::Purchases}) {
            const QString name = PriceReports::templateName(side).chopped(4);
            row(name, fromTemplate(PriceReports::templateName(side), PriceReports::list(side, kMarch)),
                "reports/golden/" + name + ".txt");
        }
        for (auto partner : {MasterReports::Partner::Supplier, MasterReports::Partner::Customer}) {
            const QString name = QFileInfo(QString(MasterReports::templateName(partner)).replace('\\', '/')).completeBaseName();
            row(name, fromTemplate(MasterReports::templateName(partner), MasterReports::list(partner, QString())),
                "reports/golden/" + name + ".txt");
        }

        // The receivables and payables lists.
        row("DaftarPiutang", paymentList(receivablesSide()), "sales/golden/DaftarPiutang.txt");
        row("DaftarHutang", paymentList(payablesSide()), "purchasing/golden/DaftarHutang.txt");

        // The books of March 2024: the cash book, the balance sheet, and
        // the profit and loss as its window shows the stored month.
        row("Kas", [] { return CashBookPrint::prepare(2024, 3); }, "accounting/golden/Kas.txt");
        row("Neraca", [] { return BalanceSheetPrint::prepare(2024, 3); }, "accounting/golden/Neraca.txt");
        row("LabaRugi", [] {
            TFormLabaRugi window;
            window.setPeriod(2024, 3);
            return window.prepareReport();
        }, "accounting/golden/LabaRugi.txt");

        // The stock history of March 2024, as its window prints it.
        row("StokHistori", [] {
            TFormLaporanHistoriStokBarang window;
            window.month()->setMonth(3, 2024);
            return window.prepare();
        }, "inventory/golden/StokHistori.txt");

        // The main window's item, stock and stock value lists.
        row("MasterBarang", &MainReports::prepareItemReport, "desktop/mainwindow/golden/MasterBarang.txt");
        row("Stok", &MainReports::prepareStockReport, "desktop/mainwindow/golden/Stok.txt");
        row("StokRupiah", &MainReports::prepareStockValueReport, "desktop/mainwindow/golden/StokRupiah.txt");
    }
    void layout()
    {
        QFETCH(Prepare, prepare);
        QFETCH(QString, golden);
        QFETCH(bool, pdf);
        ReportResult<Report> report = prepare();
        QVERIFY2(report, qPrintable(report.error()));
        report->setPrintDate(kPrinted);
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        const QStringList text = rendered->text().split('\n');
        QCOMPARE(text, ::golden(golden, text));
        if (pdf) {
            QString error;
            const QStringList lines = pdfLines(*rendered, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const QString pdfGolden = golden.chopped(4) + ".pdf.txt";
            QCOMPARE(lines, ::golden(pdfGolden, lines));
        }
    }
};

QTEST_MAIN(TestPrintedPages)
#include "test_printedpages.moc"
