// Raw jobs through a real CUPS (the cups fixture's private server): the
// ESC/P bytes of text forms arrive at the printer's queue unchanged, byte
// for byte, and every queue or computer that cannot take a job refuses it
// before anything is queued, with the Indonesian text the counter sees.

#include "bytedump.h"
#include "cupscapture.h"
#include "escp.h"
#include "rawprint.h"
#include "textformcases.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A local port that takes connections and never answers them: a CUPS that
// hangs. The kernel completes the connections on the listening socket's
// backlog; nothing reads them.
class SilentServer
{
public:
    SilentServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), len) != 0 || ::listen(m_fd, 16) != 0
            || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
            qFatal("no listening socket");
        m_port = ntohs(addr.sin_port);
    }
    ~SilentServer() { ::close(m_fd); }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Sets an environment variable for one scope.
class EnvSetting
{
public:
    EnvSetting(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        if (!value.isNull())
            qputenv(name, value);
    }
    ~EnvSetting()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

const QString Ready = QStringLiteral("dotmatrix");
// A queue of this test's own, ready and accepting, whose jobs CUPS refuses
// to this user: lp's own refusal, past the check.
const QString Forbidden = QStringLiteral("terlarang");

bool lpadmin(const QStringList &args)
{
    // lpadmin lives in sbin, which a user's PATH may lack.
    const QString program =
        QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestRawPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        CupsCapture::useTestCups();
        QVERIFY2(rawPrintUnavailable().isEmpty(), qPrintable(rawPrintUnavailable()));
        QVERIFY2(rawPrintQueues().contains(Ready),
                 qPrintable(QStringLiteral("no test CUPS at %1 (the cups fixture: scripts/cupsserver.sh)")
                                .arg(qEnvironmentVariable("CUPS_SERVER"))));
        QVERIFY(lpadmin({"-p", Forbidden, "-E", "-v", "capture:" + CupsCapture::capturedJobFile(Forbidden), "-u",
                         "deny:" + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name)}));
    }
    void cleanupTestCase() { lpadmin({"-x", Forbidden}); }

    // The bytes encodeEscp gives, as the capture backend received them:
    // the same bytes (escape, form feed, NUL of the code-page command, SI,
    // the code page's upper half), and the dump of the golden file.
    void escpArrivesUnchanged_data()
    {
        QTest::addColumn<bool>("condensed");
        QTest::addColumn<int>("formLength");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("golden");
        const int pc437 = int(EscpCodePage::PC437);
        const int pc850 = int(EscpCodePage::PC850);
        QTest::newRow("one form") << false << 33 << pc850
                                  << QStringList{"*TOKO MAJU JAYA*", "Nota 0001", "", "Total      15.000"}
                                  << "rawprint_one_form";
        QTest::newRow("several forms") << false << 3 << pc437
                                       << QStringList{"Hal 1", "a", "\f", "Hal 2", "b", "c", "\f", "Hal 3"}
                                       << "rawprint_several_forms";
        QTest::newRow("condensed") << true << 66 << pc850
                                   << QStringList{QString(136, QLatin1Char('-')), "Kode  Nama", "*Jumlah*"}
                                   << "rawprint_condensed";
        QTest::newRow("outside the code page") << false << 33 << pc437
                                               << QStringList{QString::fromUtf8("Ÿ café ½ Ø — ✓ 😀 €")}
                                               << "rawprint_outside_code_page";
    }
    void escpArrivesUnchanged()
    {
        QFETCH(bool, condensed);
        QFETCH(int, formLength);
        QFETCH(int, codePage);
        QFETCH(QStringList, lines);
        QFETCH(QString, golden);
        const EscpOutput out = encodeEscp(makeForms(condensed, formLength, lines), EscpCodePage(codePage));
        QVERIFY2(out.ok(), qPrintable(out.error));

        CupsCapture::clearCapturedJob(Ready);
        const RawPrintResult sent = printRaw(Ready, out.bytes, QStringLiteral("Nota uji"));
        QVERIFY2(sent.ok(), qPrintable(sent.error));
        QVERIFY2(sent.job.startsWith(Ready + QLatin1Char('-')), qPrintable(sent.job));
        const QByteArray captured = waitForCapturedJob(Ready);
        QCOMPARE(captured, out.bytes);

        const QString path = QStringLiteral(DAGANG_GOLDEN_DIR "/%1.hex").arg(golden);
        if (qEnvironmentVariableIsSet("DAGANG_WRITE_GOLDEN")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(hexDump(captured));
        }
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(hexDump(captured), f.readAll());
    }

    // Bytes no text form gives, but that a raw queue must pass all the
    // same: every value from 0x00 to 0xff, and a stream beginning as a gzip
    // file does, which a queue that filtered would unpack.
    void everyByteArrivesUnchanged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray all;
        for (int i = 0; i < 4 * 256; ++i)
            all.append(char(i % 256));
        QTest::newRow("every byte value") << all;
        QTest::newRow("gzip magic first") << QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\x0c\x1b@", 13);
    }
    void everyByteArrivesUnchanged()
    {
        QFETCH(QByteArray, bytes);
        CupsCapture::clearCapturedJob(Ready);
        const RawPrintResult sent = printRaw(Ready, bytes, QStringLiteral("Semua byte"));
        QVERIFY2(sent.ok(), qPrintable(sent.error));
        QCOMPARE(waitForCapturedJob(Ready), bytes);
    }

    // Each refusal: its text, no job id, and no job taken by CUPS (a job
    // waiting in a stopped queue would be taken, and never captured).
    // %SERVER% stands for CUPS_SERVER as the test runs it.
    void refused_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("path");        // PATH for the call; empty: unchanged
        QTest::addColumn<QString>("cupsServer");  // CUPS_SERVER for the call; empty: unchanged
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown queue")
            << "tidakada" << "" << ""
            << "Antrean printer \"tidakada\" tidak dikenal oleh CUPS di %SERVER%. Pilih antrean yang ada di "
               "pengaturan printer nota, atau tambahkan printernya di CUPS.";
        QTest::newRow("stopped queue")
            << "berhenti" << "" << ""
            << "Antrean printer \"berhenti\" sedang dihentikan, jadi nota tidak dikirim: di antrean yang berhenti "
               "nota hanya akan menunggu tanpa tercetak. Periksa printernya (daya, kabel, kertas), lalu jalankan lagi "
               "antreannya dengan perintah: cupsenable berhenti";
        QTest::newRow("queue not accepting jobs")
            << "menolak" << "" << ""
            << "Antrean printer \"menolak\" tidak menerima pekerjaan cetak, jadi nota tidak dikirim. Buka lagi "
               "antreannya dengan perintah: cupsaccept menolak";
        QTest::newRow("job refused by CUPS")
            << Forbidden << "" << ""
            << "CUPS menolak mencetak nota ke antrean printer \"terlarang\". Pesan CUPS: Not allowed to print.";
        QTest::newRow("no queue chosen")
            << "" << "" << ""
            << "Belum ada antrean printer dot-matrix untuk komputer ini, jadi nota tidak dikirim. Pilih antreannya "
               "di pengaturan printer nota, atau pilih mode cetak grafis.";
        QTest::newRow("queue name read as an option")
            << "-h" << "" << ""
            << "Nama antrean printer \"-h\" tidak sah, jadi nota tidak dikirim. Pilih antrean dari daftar di "
               "pengaturan printer nota.";
        QTest::newRow("lp not installed")
            << Ready << "empty" << ""
            << "Program CUPS untuk mencetak (lp dan lpstat) tidak terpasang di komputer ini, jadi nota tidak dapat "
               "dikirim sebagai teks ke printer dot-matrix. Pasang paket cups-client (sudo apt-get install "
               "cups-client), atau pilih mode cetak grafis di pengaturan printer nota.";
        QTest::newRow("CUPS unreachable")
            << Ready << "" << "127.0.0.1:1"
            << "CUPS di 127.0.0.1:1 tidak berjalan atau tidak dapat dihubungi, jadi nota tidak dikirim ke antrean "
               "printer \"dotmatrix\". Jalankan layanan CUPS (sudo systemctl start cups) atau periksa alamat "
               "servernya, lalu coba lagi.";
        QTest::newRow("CUPS not answering")
            << Ready << "" << "silent"
            << "CUPS di %SERVER% tidak menjawab dalam 4 detik, jadi nota tidak dikirim ke antrean printer "
               "\"dotmatrix\". Periksa layanan CUPS dan jaringannya, lalu coba lagi.";
    }
    void refused()
    {
        QFETCH(QString, queue);
        QFETCH(QString, path);
        QFETCH(QString, cupsServer);
        QFETCH(QString, error);

        // The refused queue's jobs, or the ready queue's when the name is none.
        const QString counted = QStringList{"berhenti", "menolak", Forbidden}.contains(queue) ? queue : Ready;
        const int jobsBefore = CupsCapture::jobCount(counted);
        QVERIFY(jobsBefore >= 0);
        CupsCapture::clearCapturedJob(Ready);
        const QByteArray bytes = encodeEscp(makeForms(false, 33, {"Nota 0002"}), EscpCodePage::PC850).bytes;

        QTemporaryDir emptyDir;
        SilentServer silent;
        QByteArray server;
        if (cupsServer == QLatin1String("silent"))
            server = "127.0.0.1:" + QByteArray::number(silent.port());
        else if (!cupsServer.isEmpty())
            server = cupsServer.toUtf8();
        RawPrintResult sent;
        QString unavailable;
        {
            const EnvSetting pathSetting("PATH", path.isEmpty() ? QByteArray() : QFile::encodeName(emptyDir.path()));
            const EnvSetting serverSetting("CUPS_SERVER", server);
            error.replace(QLatin1String("%SERVER%"), qEnvironmentVariable("CUPS_SERVER"));
            sent = printRaw(queue, bytes, QStringLiteral("Nota ditolak"));
            unavailable = rawPrintUnavailable();
        }
        QCOMPARE(sent.error, error);
        QVERIFY(!sent.ok());
        QVERIFY(sent.job.isEmpty());
        QCOMPARE(unavailable.isEmpty(), path.isEmpty());
        if (!path.isEmpty())
            QCOMPARE(unavailable, error);

        QCOMPARE(CupsCapture::jobCount(counted), jobsBefore);
        QFile captured(CupsCapture::capturedJobFile(Ready));
        QVERIFY(captured.open(QIODevice::ReadOnly));
        QVERIFY(captured.readAll().isEmpty());
    }

    // The setting window's list: the queues of the server; none without
    // CUPS or its clients.
    void queues()
    {
        QCOMPARE(rawPrintQueues(), (QStringList{"berhenti", "dotmatrix", "menolak", Forbidden}));
        {
            const EnvSetting serverSetting("CUPS_SERVER", "127.0.0.1:1");
            QVERIFY(rawPrintQueues().isEmpty());
        }
        QTemporaryDir emptyDir;
        const EnvSetting pathSetting("PATH", QFile::encodeName(emptyDir.path()));
        QVERIFY(rawPrintQueues().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRawPrint)
#include "test_rawprint.moc"
