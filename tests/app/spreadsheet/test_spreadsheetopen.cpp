// Every layout, as ".xls" and as ".xlsx", opened by a real spreadsheet
// program (LibreOffice, headless) and saved as CSV: the cell values must be
// the ones the grids held.

#include "gridexport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Spreadsheet;

namespace {

using Rows = QList<QStringList>;

// CSV as LibreOffice writes it (",", '"' quoting), trailing empty cells and
// rows dropped.
Rows readCsv(const QString &path)
{
    // An unreadable file gives one row naming its path, so the comparison fails and the warning
    // shows which CSV is missing, rather than an empty result that could pass for an empty sheet.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {{"<no file " + path + ">"}};
    const QString text = QString::fromUtf8(f.readAll());
    Rows rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    // A character-by-character state machine: `quoted` is true between an opening and a closing
    // quote, and only outside quotes does a comma end a cell or a newline end a row.
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote, and the extra ++i consumes the
            // second one; "a""b" gives a"b.
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"')
                cell += '"', ++i;
            else if (ch == '"')
                quoted = false;
            else
                cell += ch;
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            row += cell;
            cell.clear();
        } else if (ch == '\n') {
            row += cell;
            cell.clear();
            // Trailing empty cells are dropped, so "x,," compares equal to {"x"} and a row of only
            // commas becomes {}, the form the expected tables use for blank rows.
            while (!row.isEmpty() && row.last().isEmpty())
                row.removeLast();
            rows += row;
            row.clear();
        } else if (ch != '\r') {
            cell += ch;
        }
    }
    // Trailing blank rows are dropped, so blank rows at the end of a sheet are not compared.
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

SheetFonts fonts()
{
    // The same bold and normal pair is passed to every layout writer that takes fonts.
    return {QFont("Verdana", 8, QFont::Bold), QFont("Verdana", 8, QFont::Normal)};
}

// One exported layout: its name makes the file names, write produces the workbook at a given path,
// and expected holds the rows the CSV must yield.
struct Layout
{
    QString name;
    // Called once per suffix with the full path; the ExportResult tests true on success and
    // otherwise carries an error text.
    std::function<ExportResult(const QString &)> write;
    // Rows in readCsv's form: the leading "" in most rows is an empty first column, and {} is a
    // blank row.
    Rows expected;
};

QList<Layout> layouts()
{
    // Captured by value in the "kas" lambda, because the returned list outlives this local.
    const QStringList kas{"No.Perkiraan", "Tgl", "Keterangan", "Debet", "Kredit"};
    return {
        {"harga",
         [](const QString &f) {
             // The price stays the text "1.234.567,50" in the CSV, and the all-empty second grid
             // row comes back as the blank row {}.
             return SimpanGridXls(TextGrid::fromRows({{"Kode", "Nama", "Harga"}, {"", "", ""}, {"B-01", "Sabun", "1.234.567,50"}}), f);
         },
         {{"Kode", "Nama", "Harga"}, {}, {"B-01", "Sabun", "1.234.567,50"}}},
        {"kas",
         [kas](const QString &f) {
             // " 101" comes back as "101" and "1.234.567,50" as the number 1234567.5. The expected
             // rows stop after the "102" row, so neither the empty grid row nor the "103" row
             // after it appears in the CSV.
             return ExcelBukuKas(TextGrid::fromRows({kas, {" 101", "3", QString::fromUtf8("Café"), "1.234.567,50", ""},
                                                     {"102", "", "Bayar", "", "0,1"}, {}, {"103", "1", "x", "", ""}}),
                                 f, {"Buku Kas", "Januari 2024"}, fonts());
         },
         {{"", "Buku Kas"}, {"", "Januari 2024"}, {}, {"", "No.Perkiraan", "Tgl", "Keterangan", "Debet", "Kredit"},
          {"", "101", "3", QString::fromUtf8("Café"), "1234567.5"}, {"", "102", "", "Bayar", "", "0.1"}}},
        {"besar",
         [](const QString &f) {
             // "70.000,00" and "0,00" come back as 70000 and 0: numbers without grouping or
             // trailing zero decimals.
             return ExcelBukuBesar(TextGrid::fromRows({{"Tgl", "Keterangan", "Debet", "Kredit"}, {"5", "Setor", "70.000,00", ""},
                                                       {"", "Jumlah", "70.000,00", "0,00"}}),
                                   f, {"Buku Besar", "Kas - Toko (00001)", "Januari 2024"}, fonts());
         },
         {{"", "Buku Besar"}, {"", "Kas - Toko (00001)"}, {"", "Januari 2024"}, {"", "Tgl", "Keterangan", "Debet", "Kredit"},
          {"", "5", "Setor", "70000"}, {"", "", "Jumlah", "70000", "0"}}},
        {"hutang",
         [](const QString &f) {
             // "1 " comes back as "1", and the rows "2 " and "3 ", which hold nothing else, are
             // absent from the expected rows.
             return ExcelBukuHutangPiutang(
                 TextGrid::fromRows({{"Nomor", "No. Nota Beli", "Tgl", "Nama Supplier", "Jumlah"},
                                     {"1 ", "NB-1", "7", "Toko A", "500,00"}, {"2 ", "", "", "", ""}, {"3 ", "", "", "", ""}}),
                 f, {"Buku Hiutang", "Januari 2024"}, fonts());
         },
         {{"", "Buku Hiutang"}, {"", "Januari 2024"}, {}, {"", "Nomor", "No. Nota Beli", "Tgl", "Nama Supplier", "Jumlah"},
          {"", "1", "NB-1", "7", "Toko A", "500"}}},
        {"jurnal",
         [](const QString &f) {
             // "70000" in the No column appears as written, and the "lanjutan" row stays a row of
             // its own with empty amounts.
             return ExcelBukuBiayaJurnal(TextGrid::fromRows({{"No", "Tgl", "Keterangan", "Debet", "Kredit"},
                                                             {"70000", "2", "Gaji", "1.500,50", ""}, {"", "", "lanjutan", "", ""}}),
                                         f, {"Buku Jurnal", "Januari 2024"}, fonts());
         },
         {{"", "Buku Jurnal"}, {"", "Januari 2024"}, {}, {"", "No", "Tgl", "Keterangan", "Debet", "Kredit"},
          {"", "70000", "2", "Gaji", "1500.5"}, {"", "", "", "lanjutan"}}},
        {"neraca",
         [](const QString &f) {
             // Two grids go in; the expected rows place them side by side under "Aktiva" and
             // "Passiva", with Modal on the same row as Aktiva Lancar.
             return ExcelNeraca(TextGrid::fromRows({{"Aktiva Lancar", ""}, {"Kas", "1.000,00"}, {"Aktiva Tidak Lancar", ""},
                                                    {"Gedung", "5.000,00"}}),
                                TextGrid::fromRows({{"Modal", "6.000,00"}}), f, {"Neraca", "Januari 2024"}, fonts());
         },
         {{"", "Neraca"}, {"", "Januari 2024"}, {}, {"", "Aktiva", "", "Passiva"}, {"", "Aktiva Lancar", "", "Modal", "6000"},
          {"", "Kas", "1000"}, {"", "Aktiva Tidak Lancar"}, {"", "Gedung", "5000"}}},
    };
}

} // namespace

class TestSpreadsheetOpen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openedByLibreOffice()
    {
        const QString soffice = QStandardPaths::findExecutable("soffice");
        // Without soffice on the PATH the test is skipped, not failed.
        if (soffice.isEmpty())
            QSKIP("soffice (LibreOffice) is not installed: scripts/deps.sh installs libreoffice-calc-nogui");
        // The temporary directory holds the workbooks, the "csv" output folder and the LibreOffice
        // profile, and it is removed when the test ends.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList files;
        for (const Layout &l : layouts()) {
            for (const QString suffix : {"xls", "xlsx"}) {
                // Names such as "kas_xls.xls" and "kas_xlsx.xlsx" give each format of a layout its
                // own CSV name.
                const QString file = dir.filePath(l.name + "_" + suffix + "." + suffix);
                const ExportResult r = l.write(file);
                // Stops at the first writer that fails and shows its error text.
                QVERIFY2(r, qPrintable(r.error));
                files += file;
            }
        }
        QProcess office;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // HOME and the UserInstallation profile point into the temporary directory, so the run
        // does not touch the user's own profile, and LC_ALL keeps the result from depending on the
        // machine's locale.
        env.insert("HOME", dir.path());
        env.insert("LC_ALL", "C.UTF-8");
        office.setProcessEnvironment(env);
        // Standard output and errors go into one log, which is shown when something fails.
        office.setProcessChannelMode(QProcess::MergedChannels);
        // Every file is converted in one soffice run, and each CSV lands in the "csv" folder under
        // its input's base name.
        office.start(soffice, QStringList{"-env:UserInstallation=file://" + dir.filePath("profil"), "--headless", "--norestore",
                                          "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir",
                                          dir.filePath("csv")}
                                  + files);
        QVERIFY(office.waitForStarted());
        // 240000 ms, four minutes, for the whole batch.
        QVERIFY2(office.waitForFinished(240000), "LibreOffice did not finish");
        const QByteArray log = office.readAll();
        QVERIFY2(office.exitCode() == 0, log.constData());
        for (const Layout &l : layouts())
            for (const QString suffix : {"xls", "xlsx"}) {
                // Reads each CSV back by the same name pattern the writing loop used.
                const Rows got = readCsv(dir.filePath("csv/" + l.name + "_" + suffix + ".csv"));
                // Prints the layout, the suffix, the rows read and the LibreOffice log before
                // QCOMPARE fails, since QCOMPARE's own message does not include the log.
                if (got != l.expected)
                    qWarning().noquote() << l.name << suffix << got << "\nlog:" << log;
                QCOMPARE(got, l.expected);
            }
    }
};

QTEST_MAIN(TestSpreadsheetOpen)
#include "test_spreadsheetopen.moc"
