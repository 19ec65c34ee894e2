// The template report every report window uses: the template is named
// before any row is read, parameters are bound by name, several datasets
// and the window's values reach the template beside the business name,
// and an empty or failed read is the window's own text.

#include "session.h"
#include "templatereport.h"
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A note with its lines as a nested dataset; the header prints the
// business name and a value of the window.
const char *kNota = R"(report "Nota Uji"
band pageheader
  text w=60 : $nama
  text x=60 w=60 : $kasir
end
dataset Nota
  band detail
    text w=60 : [IDNota] + " " + [Nama]
  end
  dataset Baris link=IDNota
    band detail
      text x=10 w=40 : [Barang]
      text x=50 w=20 align=right format=number : [Qty]
    end
  end
end
)";

const char *kNotaSql = "select IDNota, Nama from UjiNota where Nama = :nama order by IDNota";
const char *kBarisSql = "select IDNota, Barang, Qty from UjiBaris where IDNota in "
                        "(select IDNota from UjiNota where Nama = :NAMA) order by IDNota, Barang";

ReportRequest notesOf(const QString &name)
{
    return {.queries = {{"Nota", kNotaSql, {{"nama", name}}}, {"Baris", kBarisSql, {{"nama", name}}}},
            .variables = {{"kasir", "siti"}},
            .emptyMessage = "Tidak ada nota yang dapat ditampilkan!!!"};
}

} // namespace

class TestTemplateReport : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("templatereport")};
    QTemporaryDir m_program;

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(m_db.runSql("CREATE TABLE UjiNota (IDNota VARCHAR(10) PRIMARY KEY, Nama VARCHAR(30));"
                            "CREATE TABLE UjiBaris (IDNota VARCHAR(10), Barang VARCHAR(30), Qty DECIMAL(18,2));"
                            "INSERT INTO UjiNota VALUES ('J001', 'Budi'), ('J002', 'O''Neil'), ('J003', 'Budi');"
                            "INSERT INTO UjiBaris VALUES ('J001', 'Gula', 2), ('J001', 'Kopi', 1.5),"
                            " ('J002', 'Teh', 3), ('J003', 'Garam', 10);"));
        QVERIFY(QDir(m_program.path()).mkdir("Laporan"));
        QFile nota(m_program.filePath("Laporan/Nota.frf"));
        QVERIFY(nota.open(QIODevice::WriteOnly) && nota.write(kNota) > 0);
        nota.close();
        Session::setProgramFolder(m_program.path());
    }

    // Both datasets, the nested lines under their note, the window's value
    // and the business name of the settings row; the name in any stored form.
    void readsEveryDatasetWithItsParameters_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::newRow("plain name") << "Nota.frf";
        QTest::newRow("as the settings row stores it") << "/Laporan/Nota.frf";
        QTest::newRow("with backslashes") << "\\Laporan\\Nota.frf";
    }
    void readsEveryDatasetWithItsParameters()
    {
        QFETCH(QString, templateName);
        const auto report = prepareTemplateReport(templateName, notesOf("Budi"));
        QVERIFY2(report, qPrintable(report.error()));
        const auto rendered = report->render();
        QVERIFY2(rendered, qPrintable(rendered.error()));
        QCOMPARE(rendered->text(), QString("TOKO DAGANG\tsiti\n"
                                           "J001 Budi\n"
                                           "Gula\t2\n"
                                           "Kopi\t1,5\n"
                                           "J003 Budi\n"
                                           "Garam\t10\n"));
    }

    // A value with a quote is data, never SQL text; a window's $nama
    // replaces the business name.
    void parameterIsDataAndWindowValuesWin()
    {
        ReportRequest request = notesOf("O'Neil");
        request.variables.insert("NAMA", "Cabang Dua");
        const auto report = prepareTemplateReport("Nota.frf", request);
        QVERIFY2(report, qPrintable(report.error()));
        QCOMPARE(report->render()->text(), QString("Cabang Dua\tsiti\nJ002 O'Neil\nTeh\t3\n"));
    }

    // The template is loaded before any row is read: a missing one is named
    // whether the statements would find rows, find none or fail.
    void missingTemplateIsNamedFirst_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("rows") << QString(kNotaSql);
        QTest::newRow("no rows") << "select * from UjiNota where 1=0";
        QTest::newRow("failing statement") << "select * from TabelTidakAda";
    }
    void missingTemplateIsNamedFirst()
    {
        QFETCH(QString, sql);
        const auto report = prepareTemplateReport(
            "/Laporan/TidakAda.frf", {.queries = {{"Nota", sql, {{"nama", "Budi"}}}}, .emptyMessage = "kosong"});
        QVERIFY(!report);
        QCOMPARE(report.error(), "Template laporan tidak ditemukan: " + m_program.filePath("Laporan/TidakAda.frf"));
    }

    // The empty check looks at the first query only; without an empty
    // message a report without rows is prepared as it comes.
    void emptyMainRowsGiveTheWindowsText()
    {
        const auto none = prepareTemplateReport("Nota.frf", notesOf("Tidak Ada"));
        QVERIFY(!none);
        QCOMPARE(none.error(), QString("Tidak ada nota yang dapat ditampilkan!!!"));

        ReportRequest withoutLines = notesOf("Budi");
        withoutLines.queries[1].params = {{"nama", "Tidak Ada"}};
        const auto noteOnly = prepareTemplateReport("Nota.frf", withoutLines);
        QVERIFY2(noteOnly, qPrintable(noteOnly.error()));
        QCOMPARE(noteOnly->render()->text(), QString("TOKO DAGANG\tsiti\nJ001 Budi\nJ003 Budi\n"));

        ReportRequest printAnyway = notesOf("Tidak Ada");
        printAnyway.emptyMessage.clear();
        const auto empty = prepareTemplateReport("Nota.frf", printAnyway);
        QVERIFY2(empty, qPrintable(empty.error()));
        QCOMPARE(empty->render()->text(), QString("TOKO DAGANG\tsiti\n"));
    }

    // The first failing read is the result, with the server's text or the
    // placeholder left without a value.
    void failedReadIsTheResult()
    {
        ReportRequest broken = notesOf("Budi");
        broken.queries[1].sql = "select * from UjiBarisHilang";
        const auto server = prepareTemplateReport("Nota.frf", broken);
        QVERIFY(!server);
        QVERIFY2(server.error().contains("ujibarishilang", Qt::CaseInsensitive), qPrintable(server.error()));

        ReportRequest unbound = notesOf("Budi");
        unbound.queries[0].params.clear();
        const auto missing = prepareTemplateReport("Nota.frf", unbound);
        QVERIFY(!missing);
        QCOMPARE(missing.error(), QString("Parameter :nama belum diberi nilai"));
    }
};

QTEST_MAIN(TestTemplateReport)
#include "test_templatereport.moc"
