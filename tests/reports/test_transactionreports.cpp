// The daily and detail report statements on a real server, and the shipped
// templates laid out with their rows: each line of a day once (a line sold
// and taken back on one note, a corrected note), the period's bounds, the
// partner filter, "Print Grand" per item and unit and in the next smaller
// unit, every template rendered, and golden text of one template of each
// kind.

#include "pagetext.h"
#include "reportdataset.h"
#include "session.h"
#include "sqlstatement.h"
#include "templatereport.h"
#include "testdatabase.h"
#include "tradefixture.h"
#include "transactionreports.h"

#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace TransactionReports;

Q_DECLARE_METATYPE(ReportQuery)

namespace {

const ReportPeriod kMarch{QDate(2024, 3, 1), QDate(2024, 3, 31)};

// The rows of a query, each as its chosen columns joined by "|".
QStringList rows(const ReportQuery &query, const QStringList &columns)
{
    const auto data = readReportRows(query);
    if (!data) {
        QTest::qFail(qPrintable(data.error()), __FILE__, __LINE__);
        return {};
    }
    QStringList out;
    for (int r = 0; r < data->rowCount(); ++r) {
        QStringList cells;
        for (const QString &c : columns)
            cells << data->value(r, c).toString();
        out << cells.join('|');
    }
    return out;
}

// The text of a template report as printed on 02/04/2024 09:30.
QString printed(const QString &templateName, const ReportQuery &query)
{
    auto report = prepareTemplateReport(templateName, {.queries = {query}, .emptyMessage = emptyMessage()});
    if (!report)
        return "FAILED: " + report.error();
    report->setPrintDate(QDateTime(QDate(2024, 4, 2), QTime(9, 30)));
    const auto rendered = report->render();
    return rendered ? rendered->text() : "FAILED: " + rendered.error();
}

} // namespace

class TestTransactionReports : public QObject
{
    Q_OBJECT

    TestDatabase m_db{QStringLiteral("transactionreports")};

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        QString error;
        QVERIFY2(TradeFixture::load(&error), qPrintable(error));
    }

    // A line sold and taken back on one note lists the sold line once, with
    // the stock after the note's last movement of the unit (50 - 10 + 2);
    // the corrected note's two lines come once each, not once per daily row
    // written before the correction. Purchases list the returned-goods line
    // too, marked "**".
    void dailyListsEachLineOnce()
    {
        const QStringList columns{"Tanggal", "IDPenjualan", "TypeBarang", "Satuan", "Qty", "HargaSat", "SisaStok", "NamaLengkap"};
        QCOMPARE(rows(daily(TradeSide::Sales, QDate(2024, 3, 1)), columns),
                 (QStringList{"01 Maret 2024|PJ00000001|Sabun & <Wangi>|LUSIN|10.00|10000.0000|42.00|Budi",
                              "01 Maret 2024|PJ00000004|Sikat|PCS|1.00|50.0000|37.00|",
                              "01 Maret 2024|PJ00000004|Sikat|PCS|2.00|100.0000|37.00|"}));
        QCOMPARE(rows(daily(TradeSide::Purchases, QDate(2024, 3, 1)), {"IDPembelian", "TypeBarang", "Qty", "SisaStok", "NamaLengkap"}),
                 (QStringList{"PB00000001|Sabun & <Wangi>|5.00|97.00|CV Sumber", "PB00000001|**Sabun & <Wangi>|1.00|97.00|CV Sumber"}));
        // A note at 23:59 belongs to its day; the next day starts at 00:00.
        QCOMPARE(rows(daily(TradeSide::Sales, QDate(2024, 3, 31)), {"IDPenjualan", "Qty"}),
                 (QStringList{"PJ00000002|3.00", "PJ00000002|3.00"}));
        QCOMPARE(rows(daily(TradeSide::Sales, QDate(2024, 4, 1)), {"IDPenjualan", "Qty"}), QStringList{"PJ00000003|5.00"});
    }

    // The statements that write these tables by position, as given, run
    // against the tables as built: the columns of our own (the daily rows'
    // order, whether a return moved stock) stay out of them, and out of
    // "SELECT *", yet are filled and read by name.
    void positionalInsertsRun_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LaporanPembelianHarian")
            << "INSERT INTO LaporanPembelianHarian VALUES(:IDPembelian, :IDTypeBarang, :IDSatuan, :Sisa)"
            << "SELECT CONCAT(COUNT(*), '|', MAX(SisaStok), '|', MAX(Urut) > 0) FROM LaporanPembelianHarian "
               "WHERE NotaBeli = 'PB00000001' AND SisaStok = 61"
            << "1|61.00|1";
        QTest::newRow("LaporanPenjualanHarian")
            << "INSERT INTO LaporanPenjualanHarian VALUES(:IDPenjualan, :IDTypeBarang, :IDSatuan, :Sisa)"
            << "SELECT CONCAT(COUNT(*), '|', MAX(SisaStok), '|', MAX(Urut) > 0) FROM LaporanPenjualanHarian "
               "WHERE NotaJual = 'PJ00000001' AND SisaStok = 61"
            << "1|61.00|1";
        // A return on the note's regular line: the server moves its stock.
        QTest::newRow("ReturBeli")
            << "INSERT INTO ReturBeli VALUES(0, :IDUser, :IDTypeBarang, :IDPembelian, :IDSatuan, :Tanggal, :Jumlah, "
               "'0', 0, -1, -1, '0', 0, :Keterangan)"
            << "SELECT CONCAT(COUNT(*), '|', MAX(Jumlah), '|', MAX(GerakStok)) FROM ReturBeli WHERE IDPembelian = 'PB00000001'"
            << "1|2.00|1";
    }
    void positionalInsertsRun()
    {
        QFETCH(QString, insert);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        SqlTransaction undone(Session::db());
        SqlStatement st(Session::db(), insert);
        st.bind({{"IDPembelian", "PB00000001"}, {"IDPenjualan", "PJ00000001"}, {"IDTypeBarang", 201}, {"IDSatuan", 11},
                 {"Sisa", 61}, {"IDUser", "7"}, {"Tanggal", QDate(2024, 3, 2)}, {"Jumlah", 2}, {"Keterangan", "rusak"}});
        QVERIFY2(st.exec(), qPrintable(st.errorText()));
        QCOMPARE(TestDatabase::scalar(check), expected);
        const QString table = insert.section(' ', 2, 2);
        SqlStatement all(Session::db(), "SELECT * FROM " + table + " LIMIT 1");
        QVERIFY2(all.execFirst(), qPrintable(all.errorText()));
        QCOMPARE(all.query().record().count(), table == "ReturBeli" ? 14 : 4);
    }

    // Per item and unit: sold 10 and taken back 2 on one row; an item
    // without movement is absent; 31/03 23:59 in, 01/04 00:00 out; the
    // partner filter, the nameless partner included; the smallest unit
    // through the unit's first relation (LUSIN has two).
    void grandFigures_data()
    {
        QTest::addColumn<ReportPeriod>("period");
        QTest::addColumn<QString>("partner"); // empty: every customer
        QTest::addColumn<bool>("smallest");
        QTest::addColumn<QStringList>("expected");
        const ReportPeriod april{QDate(2024, 4, 1), QDate(2024, 4, 1)};
        QTest::newRow("march, all") << kMarch << QString() << false
                                    << QStringList{"A01|LUSIN|13.00|2.00|13000.00|2000.00|39.00",
                                                   "A01|PCS|3.00|0.00|300.00|0.00|97.00",
                                                   "B01|PCS|3.00|0.00|150.00|0.00|37.00"};
        QTest::newRow("sold and taken back") << kMarch << "00001" << false
                                             << QStringList{"A01|LUSIN|10.00|2.00|10000.00|2000.00|39.00"};
        QTest::newRow("smallest unit") << kMarch << "00000" << true
                                       << QStringList{"A01|LUSIN|36.0000|0.0000|3000.00|0.00|39.00",
                                                      "A01|PCS|3.0000|0.0000|300.00|0.00|97.00",
                                                      "B01|PCS|3.0000|0.0000|150.00|0.00|37.00"};
        QTest::newRow("next day from midnight") << april << QString() << false
                                                << QStringList{"A01|PCS|5.00|0.00|500.00|0.00|97.00"};
    }
    void grandFigures()
    {
        QFETCH(ReportPeriod, period);
        QFETCH(QString, partner);
        QFETCH(bool, smallest);
        QFETCH(QStringList, expected);
        const auto who = partner.isEmpty() ? std::nullopt : std::optional<QString>(partner);
        QCOMPARE(rows(grand(TradeSide::Sales, period, who, smallest),
                      {"KodeBarang", "Satuan", "Qty", "QtyRetur", "SubTotal", "SubTotalRetur", "Stok"}),
                 expected);
    }

    void purchaseGrandAndDetail()
    {
        QCOMPARE(rows(grand(TradeSide::Purchases, kMarch, std::nullopt), {"KodeBarang", "Qty", "QtyRetur", "SubTotal", "SubTotalRetur"}),
                 QStringList{"A01|5.00|1.00|400.00|0.00"});
        QCOMPARE(rows(grand(TradeSide::Purchases, kMarch, QString("00000")), {"KodeBarang"}), QStringList{});
        QCOMPARE(rows(detail(TradeSide::Purchases, kMarch, QString("00001")),
                      {"IDPembelian", "NoBuktiSupplier", "TypeBarang", "Pembayaran", "NamaUser", "TglAwal", "TglAkhir"}),
                 (QStringList{"PB00000001|SUP-77|Sabun & <Wangi>|Tunai|kasir|01/03/2024|31/03/2024",
                              "PB00000001|SUP-77|**Sabun & <Wangi>|Tunai|kasir|01/03/2024|31/03/2024"}));
    }

    // The sales detail: a line taken back negative, its cost and margin
    // too; credit terms; the period as columns; note at 23:59 in.
    void salesDetail()
    {
        QCOMPARE(rows(detail(TradeSide::Sales, kMarch, QString("00001")),
                      {"IDPenjualan", "TypeBarang", "jreal", "jretur", "SubtotalSblmPajak", "hpp", "laba", "Pembayaran", "Tgl", "Jam"}),
                 (QStringList{"PJ00000001|Sabun & <Wangi>|10.00|0.00|10000.00|8000.00|2000.00|Kredit s/d 31/03/2024|2024-03-01|10:00:00",
                              "PJ00000001|**Sabun & <Wangi>|0.00|2.00|-2000.00|-1600.00|-400.00|Kredit s/d 31/03/2024|2024-03-01|10:00:00"}));
        QCOMPARE(rows(detail(TradeSide::Sales, kMarch, std::nullopt), {"IDPenjualan"}).size(), 6);
        QCOMPARE(rows(detail(TradeSide::Sales, kMarch, QString("00000")), {"IDPenjualan"}),
                 (QStringList{"PJ00000004", "PJ00000004", "PJ00000002", "PJ00000002"}));
    }

    // Every shipped template of these reports lays out with its window's
    // rows: no field or variable the statement lacks.
    void everyTemplateRenders()
    {
        const struct { TradeSide side; bool all; DetailLayout layout; } cases[] = {
            {TradeSide::Sales, true, DetailLayout::Full},  {TradeSide::Sales, false, DetailLayout::Full},
            {TradeSide::Sales, true, DetailLayout::Small}, {TradeSide::Sales, false, DetailLayout::Small},
            {TradeSide::Sales, true, DetailLayout::Cost},  {TradeSide::Sales, false, DetailLayout::Cost},
            {TradeSide::Purchases, true, DetailLayout::Full}, {TradeSide::Purchases, false, DetailLayout::Full}};
        QSet<QString> seen;
        for (const auto &c : cases) {
            const QString name = detailTemplate(c.side, c.all, c.layout);
            seen << name;
            const QString text = printed(name, detail(c.side, kMarch, c.all ? std::nullopt : std::optional<QString>("00001")));
            QVERIFY2(!text.startsWith("FAILED") && text.contains("Sabun & <Wangi>"), qPrintable(name + ": " + text));
        }
        QCOMPARE(seen.size(), 8);
        for (TradeSide side : {TradeSide::Sales, TradeSide::Purchases}) {
            const QString text = printed(dailyTemplate(side), daily(side, QDate(2024, 3, 1)));
            QVERIFY2(!text.startsWith("FAILED") && text.contains("Sabun & <Wangi>"), qPrintable(text));
        }
    }

    // "Print Grand", a layout kept in code, on paper: the columns and the
    // totals as pdftotext reads them. DAGANG_KEEP_FILES keeps the PDF.
    void grandOnPaper()
    {
        auto report = prepareReport(grandLayout(TradeSide::Sales, false),
                                    {.queries = {grand(TradeSide::Sales, kMarch, std::nullopt)},
                                     .variables = grandVariables(kMarch, std::nullopt)});
        QVERIFY2(report, qPrintable(report.error()));
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        QTemporaryDir dir;
        dir.setAutoRemove(!qEnvironmentVariableIsSet("DAGANG_KEEP_FILES"));
        const QString pdf = dir.filePath("grand.pdf");
        QString error;
        QVERIFY2(rendered->savePdf(pdf, &error), qPrintable(error));
        if (!dir.autoRemove())
            qInfo() << "kept" << pdf;
        const QString text = pdfFileText(pdf, &error);
        QVERIFY2(!text.isNull(), qPrintable(error));
        QStringList lines;
        for (const QString &line : text.split('\n'))
            lines << line.simplified();
        QVERIFY2(lines.contains("ID Cust : Semua") && lines.contains("Periode : 01/03/2024 - 31/03/2024"), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains("Kode Nama Barang Kategori Satuan Terjual Retur S. Jual S. Retur"));
        QVERIFY(lines.contains("A01 Sabun & <Wangi> SABUN LUSIN 13 2 13.000,00 2.000,00"));
        QVERIFY(lines.contains("Total: 19 2 13.450,00 2.000,00"));
    }

    // Golden text of one template of each kind: the day's sales, the
    // detail of one customer with cost and margin, and of one supplier.
    void goldenText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ReportQuery>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("daily sales") << "LaporanPenjualanHarian.frf" << daily(TradeSide::Sales, QDate(2024, 3, 1))
            << QStringList{"Toko A&B\tHal 1 dari 1",
                           "Laporan Penjualan Harian",
                           "Tanggal 01 Maret 2024",
                           "No\tNama Barang\tSatuan\tQty\tJumlah\tSisa Stok",
                           "No. PJ00000001\tBukti PJB0001/03/24\tCustomer: Budi",
                           "1\tSabun & <Wangi>\tLUSIN\t10\t10.000,00\t42",
                           "Total Nota\t10.000,00",
                           "No. PJ00000004\tBukti PJB0003/03/24\tCustomer: ",
                           "1\tSikat\tPCS\t1\t50,00\t37",
                           "2\tSikat\tPCS\t2\t100,00\t37",
                           "Total Nota\t150,00",
                           "Ongkos kirim 0 x 0,00 \t2.500,00",
                           "Jumlah: 3 baris\tTotal Penjualan\t10.150,00",
                           "Toko A&B\tDicetak 02/04/2024 09:30",
                           ""};
        QTest::newRow("sales detail with cost") << "LaporanDetailPenjualanhpp.frf"
            << detail(TradeSide::Sales, kMarch, QString("00001"))
            << QStringList{"Toko A&B\tHal 1 dari 1",
                           "Laporan Detail Penjualan - HPP",
                           "Periode 01/03/2024 s/d 31/03/2024",
                           "Customer\t: 00001 - Budi",
                           "Alamat\t: Jl. Mawar 1   Telp: 0812",
                           "No\tKode\tNama Barang\tSatuan\tQty\tHarga\tSubtotal\tHPP Satuan\tTotal HPP\tLaba",
                           "No. PJ00000001\t01/03/2024 10:00\tBukti PJB0001/03/24",
                           "Kredit s/d 31/03/2024\tantar pagi\tUser: kasir",
                           "1\tA01\tSabun & <Wangi>\tLUSIN\t10\t1.000,00\t10.000,00\t800,00\t8.000,00\t2.000,00",
                           "2\tA01\t**Sabun & <Wangi>\tLUSIN\t2\t1.000,00\t-2.000,00\t800,00\t-1.600,00\t-400,00",
                           "Total Nota\t8.000,00\t6.400,00\t1.600,00",
                           "Total\t8.000,00\t6.400,00\t1.600,00",
                           "Total Retur\t2.000,00\tMargin\t20,00 %",
                           "Toko A&B\tDicetak 02/04/2024 09:30",
                           ""};
        QTest::newRow("purchase detail") << "LaporanDetailpembelian.frf"
            << detail(TradeSide::Purchases, kMarch, QString("00001"))
            << QStringList{"Toko A&B\tHal 1 dari 1",
                           "Laporan Detail Pembelian",
                           "Periode 01/03/2024 s/d 31/03/2024",
                           "Supplier\t: 00001 - CV Sumber",
                           "Alamat\t: Jl. Pasar   Telp: 0813",
                           "No\tKode\tNama Barang\tSatuan\tQty\tHarga\tDisc %\tDisc Rp\tSubtotal",
                           "No. PB00000001\t01/03/2024\tBukti PB0001/03/24 / SUP-77",
                           "Tunai\t\tUser: kasir",
                           "1\tA01\tSabun & <Wangi>\tPCS\t5\t80,00\t0\t0,00\t400,00",
                           "2\tA01\t**Sabun & <Wangi>\tPCS\t1\t0,00\t0\t0,00\t0,00",
                           "Total\t400,00",
                           "Diskon 0%\t0,00",
                           "Pajak\t0,00",
                           "Grand Total\t400,00",
                           "Total Pembelian\t400,00",
                           "Total Retur\t0,00",
                           "Pembelian Bersih\t400,00",
                           "Toko A&B\tDicetak 02/04/2024 09:30",
                           ""};
    }
    void goldenText()
    {
        QFETCH(QString, name);
        QFETCH(ReportQuery, query);
        QFETCH(QStringList, expected);
        QCOMPARE(printed(name, query).split('\n'), expected);
    }
};

QTEST_MAIN(TestTransactionReports)
#include "test_transactionreports.moc"
