// A sales note from its save to the bytes handed to the printer's queue,
// on the two roads a workstation prints it: as text for the dot-matrix
// printer, and as graphics.
//
// - Text: the note's rows read and laid out through its text template
//   (prepareTextNote("NotaJual.txt"): NotaJualDataset's statement, the
//   layout), the ESC/P bytes (encodeEscp, PC850), and printRaw to a raw
//   queue of a private CUPS (lpstat's check of the queue, then lp).
// - Graphic: prepareTemplateReport("NotaJual.frf") with the same statement,
//   render(), and the pages written to a PDF file, which is what Qt's print
//   path hands CUPS; then (for a like-for-like end) that PDF handed to the
//   same queue through printRaw. A shop's CUPS still has to turn the PDF
//   into the printer's graphics;
//   that is measured apart: the same PDF printed (not raw) to a queue
//   with CUPS's sample 9-pin ESC/P driver (drv:///sample.drv/epson9.ppd,
//   its default 120x72 dpi), from the hand-over until CUPS has finished the
//   job (PDF to raster to the printer's graphics), and the bytes that reach
//   the printer. Left out when that driver's queue cannot be made.
//
// For notes of 1 and 30 lines, each saved through SalesStore::save (the
// code F10 runs) over a catalogue of 2,000 items (names up to 44
// characters: the longer ones wrap in the name field): kRuns notes per road in
// turns, a new note each time, after one unmeasured round. Milliseconds
// from the save's return; the bytes each road hands over per note. The
// first note of each size is checked at the queue: the captured job equals
// the bytes sent.
//
// The private CUPS is started by this program (scripts/cupsserver.sh in a
// temporary folder, port DAGANG_BENCH_CUPS_PORT, default 33664) and stopped
// at its end.

#include "benchfigures.h"
#include "cupscapture.h"
#include "datagen.h"
#include "escp.h"
#include "notajualdataset.h"
#include "rawprint.h"
#include "salesstore.h"
#include "session.h"
#include "settingawal.h"
#include "templatereport.h"
#include "testdatabase.h"
#include "textnote.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr int kItems = 2000;
constexpr int kUnitsPerItem = 3;
constexpr int kRuns = 15;
const QString kQueue = QStringLiteral("dotmatrix");

void printRow(const QString &name, const Figures &f)
{
    std::printf("%-62s %8.1f %8.1f %8.1f\n", qPrintable(name), f.median, f.p90, f.max);
}

// One note's measurements on one road.
struct Road {
    QList<double> total;
    QList<double> layout;  // rows and layout (text), or rows, layout and render (graphic)
    QList<double> encode;  // ESC/P bytes, or the PDF file written
    QList<double> handOver; // printRaw
    QList<double> driver;   // the PDF through the 9-pin driver's queue, until done
    qint64 bytes = 0;
    qint64 driverBytes = 0; // what that driver sends the printer
};

const QString kDriverQueue = QStringLiteral("grafis9pin");

// Runs a CUPS client; its standard output, or a null string on failure.
QString client(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(args.join(' ')), p.readAllStandardError().constData());
        return QString();
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()) + QLatin1Char(' ');
}

} // namespace

class BenchTextPrint : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("benchtextprint")};
    std::unique_ptr<BenchData> m_data;
    QTemporaryDir m_cupsDir;
    QString m_cupsScript = QStringLiteral(DAGANG_SOURCE_DIR "/scripts/cupsserver.sh");
    bool m_cupsStarted = false;
    QRandomGenerator m_rng{7};
    NotaJualDataset::LineOrder m_order = NotaJualDataset::LineOrder::ByEntry;
    int m_notes = 0;
    QList<double> m_saves;
    // The item units the notes draw from.
    QList<BenchData::ItemUnit> m_units;

    QString saveNote(int lines)
    {
        ++m_notes;
        SalesNote note;
        note.idUser = QStringLiteral("1");
        note.idCustomer = m_data->customerIds().at(m_rng.bounded(int(m_data->customerIds().size())));
        note.tanggal = QDateTime(QDate(2025, 3, 1), QTime(9, 0)).addSecs(60 * m_notes);
        note.noBuktiToko = QStringLiteral("PJB%1/03/25").arg(m_notes, 4, 10, QLatin1Char('0'));
        note.kaliExpedisi = 1;
        QSet<QPair<int, int>> taken;
        const QList<BenchData::ItemUnit> &units = m_units;
        while (note.lines.size() < lines) {
            const BenchData::ItemUnit &u = units.at(m_rng.bounded(int(units.size())));
            if (taken.contains({u.item, u.unit}))
                continue;
            taken.insert({u.item, u.unit});
            SalesLine line;
            line.idTypeBarang = u.item;
            line.idSatuan = u.unit;
            line.hargaSat = u.harga;
            line.qty = Decimal(1 + int(m_rng.bounded(10)));
            line.recompute();
            note.lines.append(line);
        }
        note.recompute();
        QElapsedTimer timer;
        timer.start();
        const SalesStore::Result saved = SalesStore::save(Session::db(), note);
        m_saves << msSince(timer);
        if (!saved.ok)
            qWarning("%s", qPrintable(saved.error));
        return saved.ok ? saved.idPenjualan : QString();
    }

    bool m_driverQueue = false;

    // The PDF printed through the 9-pin driver: ms from lp until CUPS has
    // finished the job; the bytes captured. False when it failed.
    bool throughDriver(const QString &pdf, Road *road)
    {
        CupsCapture::clearCapturedJob(kDriverQueue);
        QElapsedTimer timer;
        timer.start();
        if (client(QStringLiteral("lp"), {QStringLiteral("-d"), kDriverQueue, pdf}).isNull())
            return false;
        const QByteArray printed = waitForCapturedJob(kDriverQueue, 60000);
        road->driver << msSince(timer);
        road->driverBytes = printed.size();
        return !printed.isEmpty();
    }

    ReportQuery query(const QString &id) const { return NotaJualDataset::query(id, m_order); }

    // The text road; false with the failure shown.
    bool text(const QString &id, Road *road, QByteArray *sent)
    {
        QElapsedTimer timer;
        timer.start();
        const ReportResult<TextForms> forms =
            prepareTextNote(QStringLiteral("NotaJual.txt"),
                            {.query = query(id), .emptyMessage = QStringLiteral("Nota %1 tidak ada").arg(id)});
        if (!forms) {
            qWarning("%s", qPrintable(forms.error()));
            return false;
        }
        const double laidOut = msSince(timer);
        const EscpOutput out = encodeEscp(*forms, EscpCodePage::PC850);
        if (!out.ok()) {
            qWarning("%s", qPrintable(out.error));
            return false;
        }
        const double encoded = msSince(timer);
        const RawPrintResult handed = printRaw(kQueue, out.bytes, QStringLiteral("Nota %1").arg(id));
        if (!handed.ok()) {
            qWarning("%s", qPrintable(handed.error));
            return false;
        }
        const double total = msSince(timer);
        road->total << total;
        road->layout << laidOut;
        road->encode << encoded - laidOut;
        road->handOver << total - encoded;
        road->bytes = out.bytes.size();
        *sent = out.bytes;
        return true;
    }

    bool graphic(const QString &id, Road *road, QByteArray *sent)
    {
        QElapsedTimer timer;
        timer.start();
        const ReportResult<Report> prepared = prepareTemplateReport(
            QStringLiteral("NotaJual.frf"),
            {.queries = {query(id)}, .emptyMessage = QStringLiteral("Nota %1 tidak ada").arg(id)});
        if (!prepared) {
            qWarning("%s", qPrintable(prepared.error()));
            return false;
        }
        const ReportResult<RenderedReport> rendered = prepared->render();
        if (!rendered) {
            qWarning("%s", qPrintable(rendered.error()));
            return false;
        }
        const double laidOut = msSince(timer);
        const QString pdf = m_cupsDir.filePath(QStringLiteral("nota.pdf"));
        QString error;
        if (!rendered->savePdf(pdf, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        const double written = msSince(timer);
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = f.readAll();
        const RawPrintResult handed = printRaw(kQueue, bytes, QStringLiteral("Nota %1").arg(id));
        if (!handed.ok()) {
            qWarning("%s", qPrintable(handed.error));
            return false;
        }
        const double total = msSince(timer);
        road->total << total;
        road->layout << laidOut;
        road->encode << written - laidOut;
        road->handOver << total - written;
        road->bytes = bytes.size();
        *sent = bytes;
        return !m_driverQueue || throughDriver(pdf, road);
    }

    void report(int lines, const Road &t, const Road &g)
    {
        std::printf("\n%d-line note, %d notes per road, ms from the save's return   median      p90      max\n",
                    lines, int(t.total.size()));
        printRow(QStringLiteral("text: rows + text template layout"), figures(t.layout));
        printRow(QStringLiteral("text: ESC/P bytes"), figures(t.encode));
        printRow(QStringLiteral("text: printRaw (queue check + lp)"), figures(t.handOver));
        printRow(QStringLiteral("text: total, save to bytes handed to the queue"), figures(t.total));
        printRow(QStringLiteral("graphic: rows + layout + render"), figures(g.layout));
        printRow(QStringLiteral("graphic: PDF file written"), figures(g.encode));
        printRow(QStringLiteral("graphic: the PDF through printRaw"), figures(g.handOver));
        printRow(QStringLiteral("graphic: total, save to PDF written"),
                 figures([&] {
                     QList<double> v;
                     for (int i = 0; i < g.total.size(); ++i)
                         v << g.layout.at(i) + g.encode.at(i);
                     return v;
                 }()));
        printRow(QStringLiteral("graphic: total, save to PDF handed to the queue"), figures(g.total));
        std::printf("bytes per note: ESC/P %lld, PDF %lld (%.0f times)\n", t.bytes, g.bytes,
                    t.bytes ? double(g.bytes) / double(t.bytes) : 0.0);
        if (m_driverQueue) {
            printRow(QStringLiteral("graphic: CUPS through the 9-pin driver, lp to job done"), figures(g.driver));
            std::printf("bytes the 9-pin driver sends the printer per note: %lld (%.0f times the ESC/P text)\n",
                        g.driverBytes, t.bytes ? double(g.driverBytes) / double(t.bytes) : 0.0);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QVERIFY(m_cupsDir.isValid());
        // cupsd run by root runs its backends as lp, which must reach the folder.
        QFile::setPermissions(m_cupsDir.path(), QFile::permissions(m_cupsDir.path()) | QFile::ReadGroup
                                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const QString port = qEnvironmentVariable("DAGANG_BENCH_CUPS_PORT", QStringLiteral("33664"));
        QProcess start;
        start.start(QStringLiteral("bash"), {m_cupsScript, QStringLiteral("start"), m_cupsDir.filePath("cups"), port});
        QVERIFY(start.waitForFinished(60000));
        QVERIFY2(start.exitCode() == 0, start.readAllStandardError().constData());
        m_cupsStarted = true;
        qputenv("CUPS_SERVER", "127.0.0.1:" + port.toUtf8());
        qputenv("DAGANG_TEST_CUPS_DIR", QFile::encodeName(m_cupsDir.filePath("cups")));
        // lpadmin lives in sbin, which a user's PATH may lack.
        const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"),
                                                               {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        m_driverQueue = !client(lpadmin,
                                {QStringLiteral("-p"), kDriverQueue, QStringLiteral("-E"), QStringLiteral("-v"),
                                 QStringLiteral("capture:") + CupsCapture::capturedJobFile(kDriverQueue),
                                 QStringLiteral("-m"), QStringLiteral("drv:///sample.drv/epson9.ppd")})
                             .isNull();
        if (!m_driverQueue)
            qWarning("no queue with the 9-pin driver: the graphic road's rasterising is not measured");

        m_data = std::make_unique<BenchData>(Session::db());
        QVERIFY2(m_data->units() && m_data->categories(20) && m_data->suppliers(20) && m_data->customers(200)
                     && m_data->items(kItems, kUnitsPerItem),
                 qPrintable(m_data->errorText()));
        m_units = m_data->itemUnits();
        QVERIFY(m_units.size() >= 100);
        QString error;
        const std::optional<SettingAwal> settings = SettingAwal::read(Session::db(), &error);
        QVERIFY2(settings, qPrintable(error));
        m_order = NotaJualDataset::lineOrderOf(*settings);
    }

    void cleanupTestCase()
    {
        if (m_cupsStarted)
            QProcess::execute(QStringLiteral("bash"), {m_cupsScript, QStringLiteral("stop"), m_cupsDir.filePath("cups")});
    }

    void roads_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("1 line") << 1;
        QTest::newRow("30 lines") << 30;
    }
    void roads()
    {
        QFETCH(int, lines);
        Road t, g;
        QByteArray sent;
        // One unmeasured round, its jobs checked at the queue.
        {
            Road warm;
            QVERIFY(text(saveNote(lines), &warm, &sent));
            QCOMPARE(waitForCapturedJob(kQueue), sent);
            QVERIFY(graphic(saveNote(lines), &warm, &sent));
            QCOMPARE(waitForCapturedJob(kQueue), sent);
        }
        m_saves.clear();
        for (int i = 0; i < kRuns; ++i) {
            QVERIFY(text(saveNote(lines), &t, &sent));
            QVERIFY(graphic(saveNote(lines), &g, &sent));
        }
        report(lines, t, g);
        printRow(QStringLiteral("(the save itself, SalesStore::save)"), figures(m_saves));
    }
};

QTEST_MAIN(BenchTextPrint)
#include "bench_textprint.moc"
