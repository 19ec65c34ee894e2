/*
 * Sends ESC/P bytes to a CUPS queue by running the lp and lpstat clients as child processes.
 * printRaw() first checks that both clients are found, then the queue name and the content. It
 * then asks lpstat for the queue's state through queueProblem(), and only after that pipes the
 * bytes to lp and reads back its request id. runClient() is the one place a client is started: it
 * sets the C locale so the English phrases matched here appear, and it kills the child after a
 * timeout. Every failure returns an Indonesian message naming the queue and what to do next.
 */
#include "rawprint.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// How long a client may take before it is stopped. A CUPS that answers at
// all answers in milliseconds; these only bound a server that does not.
constexpr int CheckTimeoutMs = 4000;
// Used for lp, which also has to read the whole job from standard input before it answers.
constexpr int SendTimeoutMs = 6000;

// The outcome of one runClient() call. started and finished tell apart "could not start", "stopped
// at the timeout" and "ran to an exit code".
struct ClientRun {
    bool started = false;
    bool finished = false; // false when stopped at its timeout
    int exitCode = -1;     // -1 when it crashed
    QString out;
    QString err;
};

// One run of a CUPS client, never through a shell: the queue name and the
// title reach it as they are. The C locale keeps its answers in the words
// parsed below; CUPS_SERVER and the rest of the environment pass through.
ClientRun runClient(const QString &program, const QStringList &args, const QByteArray &input, int timeoutMs)
{
    ClientRun run;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    // LANGUAGE is dropped as well, so no leftover translation list can change the wording of the
    // clients' answers.
    env.remove(QStringLiteral("LANGUAGE"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    // This fails when the program is missing or cannot be run. errorString() then becomes err and
    // started stays false.
    if (!p.waitForStarted(timeoutMs)) {
        run.err = p.errorString();
        return run;
    }
    run.started = true;
    if (!input.isEmpty())
        p.write(input);
    // Standard input is closed even when there is no input. A client that reads it, such as lp,
    // then sees end-of-file instead of waiting until the timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        // On timeout the child is killed and given a second to end. finished stays false and
        // exitCode stays -1, but the output written so far is still read below.
        p.kill();
        p.waitForFinished(1000);
    } else {
        run.finished = true;
        // A crash is turned into -1, so callers can test exitCode != 0 alone.
        run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return run;
}

// A client's complaint without the path it was run by, which it puts first.
QString complaint(const QString &program, QString text)
{
    // For example, program "/usr/bin/lp" with text "/usr/bin/lp: Error - x" gives "Error - x". Any
    // other text is returned unchanged.
    if (text.startsWith(program + QLatin1String(": ")))
        text.remove(0, program.size() + 2);
    return text;
}

QString client(const QString &name)
{
    // Searches PATH and returns empty when the client is not found. rawPrintUnavailable() and
    // rawPrintQueues() read empty as CUPS not installed.
    return QStandardPaths::findExecutable(name);
}

// Where the clients look for CUPS, for the messages.
QString serverNamed()
{
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    // An unset or empty CUPS_SERVER means the clients use the local default, so the message names
    // this computer.
    return server.isEmpty() ? QStringLiteral("CUPS di komputer ini") : QStringLiteral("CUPS di %1").arg(server);
}

QString notAnswered(const QString &queue, int timeoutMs)
{
    // timeoutMs / 1000 rounds down: 4000 gives 4 seconds and 6000 gives 6.
    return QStringLiteral("%1 tidak menjawab dalam %2 detik, jadi nota tidak dikirim ke antrean printer \"%3\". "
                          "Periksa layanan CUPS dan jaringannya, lalu coba lagi.")
        .arg(serverNamed())
        .arg(timeoutMs / 1000)
        .arg(queue);
}

QString notRunning(const QString &queue)
{
    return QStringLiteral("%1 tidak berjalan atau tidak dapat dihubungi, jadi nota tidak dikirim ke antrean printer "
                          "\"%2\". Jalankan layanan CUPS (sudo systemctl start cups) atau periksa alamat servernya, "
                          "lalu coba lagi.")
        .arg(serverNamed(), queue);
}

// The queue's state as lpstat -r -p QUEUE -a QUEUE tells it; empty when
// it can take a job.
QString queueProblem(const QString &lpstat, const QString &queue)
{
    // -r asks whether the scheduler runs, -p for the queue's enabled or disabled state, and -a for
    // whether it accepts requests. One run answers all three.
    const ClientRun run = runClient(lpstat,
                                    {QStringLiteral("-r"), QStringLiteral("-p"), queue, QStringLiteral("-a"), queue},
                                    {}, CheckTimeoutMs);
    if (!run.started)
        return QStringLiteral("Program lpstat tidak dapat dijalankan (%1), jadi nota tidak dikirim ke antrean printer "
                              "\"%2\".")
            .arg(run.err, queue);
    if (!run.finished)
        return notAnswered(queue, CheckTimeoutMs);

    const QStringList lines = run.out.split(QLatin1Char('\n'));
    // If no "scheduler is running" line is present, for example when an unreachable server gives
    // empty output, CUPS is reported as not running.
    if (run.out.contains(QLatin1String("scheduler is not running")) || !run.out.contains(QLatin1String("scheduler is running")))
        return notRunning(queue);

    // CUPS compares queue names without case; the lines carry its own
    // spelling.
    bool known = false;
    bool stopped = false;
    bool rejecting = false;
    // For example, "printer dotmatrix disabled since ..." captures the name dotmatrix and a rest
    // that starts with "disabled", so stopped becomes true. "printer dotmatrix is idle. ..."
    // leaves it false.
    static const QRegularExpression printerLine(QStringLiteral("^printer (\\S+) (.*)$"));
    // For example, "dotmatrix not accepting requests since ..." captures "not ", so rejecting
    // becomes true. Without "not " the queue accepts jobs.
    static const QRegularExpression acceptLine(QStringLiteral("^(\\S+) (not )?accepting requests"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch p = printerLine.match(line);
        if (p.hasMatch() && p.captured(1).compare(queue, Qt::CaseInsensitive) == 0) {
            known = true;
            stopped = p.captured(2).startsWith(QLatin1String("disabled"));
            continue;
        }
        const QRegularExpressionMatch a = acceptLine.match(line);
        if (a.hasMatch() && a.captured(1).compare(queue, Qt::CaseInsensitive) == 0) {
            known = true;
            rejecting = a.hasCaptured(2);
        }
    }
    // lpstat names a queue CUPS does not have "Invalid destination"; any
    // other complaint (a server that wants a password, say) is quoted.
    if (!known && !run.err.isEmpty() && !run.err.contains(QLatin1String("Invalid destination")))
        return QStringLiteral("%1 tidak memberi keadaan antrean printer \"%2\", jadi nota tidak dikirim. Pesan CUPS: %3")
            .arg(serverNamed(), queue, complaint(lpstat, run.err));
    // This is reached with empty stderr or with "Invalid destination", meaning the server has no
    // such queue.
    if (!known)
        return QStringLiteral("Antrean printer \"%1\" tidak dikenal oleh %2. Pilih antrean yang ada di pengaturan "
                              "printer nota, atau tambahkan printernya di CUPS.")
            .arg(queue, serverNamed());
    // stopped is tested before rejecting. A queue that is both disabled and rejecting therefore
    // gets the stopped message with the cupsenable hint.
    if (stopped)
        return QStringLiteral("Antrean printer \"%1\" sedang dihentikan, jadi nota tidak dikirim: di antrean yang "
                              "berhenti nota hanya akan menunggu tanpa tercetak. Periksa printernya (daya, kabel, "
                              "kertas), lalu jalankan lagi antreannya dengan perintah: cupsenable %1")
            .arg(queue);
    if (rejecting)
        return QStringLiteral("Antrean printer \"%1\" tidak menerima pekerjaan cetak, jadi nota tidak dikirim. "
                              "Buka lagi antreannya dengan perintah: cupsaccept %1")
            .arg(queue);
    return {};
}

} // namespace

bool isQueueName(const QString &queue)
{
    if (queue.size() > 127 || queue.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : queue) {
        // Code units up to 0x20 cover the space and the control characters, and 0x7f is DEL.
        // Characters above 0x7f pass; the test runs on each UTF-16 unit.
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c == QLatin1Char('/') || c == QLatin1Char('#')
            || c == QLatin1Char('\\') || c == QLatin1Char('\'') || c == QLatin1Char('"'))
            return false;
    }
    return true;
}

QString rawPrintUnavailable()
{
    QStringList missing;
    // Both clients are needed: lpstat for the queue check and lp for the job. The message names
    // each missing one, for example "lp dan lpstat".
    for (const QString &name : {QStringLiteral("lp"), QStringLiteral("lpstat")}) {
        if (client(name).isEmpty())
            missing.append(name);
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("Program CUPS untuk mencetak (%1) tidak terpasang di komputer ini, jadi nota tidak dapat "
                          "dikirim sebagai teks ke printer dot-matrix. Pasang paket cups-client "
                          "(sudo apt-get install cups-client), atau pilih mode cetak grafis di pengaturan printer nota.")
        .arg(missing.join(QLatin1String(" dan ")));
}

RawPrintResult printRaw(const QString &queue, const QByteArray &bytes, const QString &title)
{
    RawPrintResult result;
    result.error = rawPrintUnavailable();
    if (!result.error.isEmpty())
        return result;
    // These checks cost nothing and come before any client process is started for the queue check.
    if (queue.trimmed().isEmpty()) {
        result.error = QStringLiteral("Belum ada antrean printer dot-matrix untuk komputer ini, jadi nota tidak "
                                      "dikirim. Pilih antreannya di pengaturan printer nota, atau pilih mode cetak "
                                      "grafis.");
        return result;
    }
    if (!isQueueName(queue)) {
        result.error = QStringLiteral("Nama antrean printer \"%1\" tidak sah, jadi nota tidak dikirim. Pilih antrean "
                                      "dari daftar di pengaturan printer nota.")
                           .arg(queue);
        return result;
    }
    if (bytes.isEmpty()) {
        result.error = QStringLiteral("Tidak ada isi nota untuk dikirim ke antrean printer \"%1\".").arg(queue);
        return result;
    }

    // The check runs before every job, so a queue that stopped after the setting was saved is
    // caught at print time, before anything is sent.
    result.error = queueProblem(client(QStringLiteral("lpstat")), queue);
    if (!result.error.isEmpty())
        return result;

    const QString lp = client(QStringLiteral("lp"));
    // -o raw keeps CUPS from filtering the ESC/P bytes, which reach lp on standard input.
    const ClientRun run = runClient(lp,
                                    {QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw"),
                                     QStringLiteral("-t"), title},
                                    bytes, SendTimeoutMs);
    if (!run.started) {
        result.error = QStringLiteral("Program lp tidak dapat dijalankan (%1), jadi nota tidak dikirim ke antrean "
                                      "printer \"%2\".")
                           .arg(run.err, queue);
        return result;
    }
    if (!run.finished) {
        // After this timeout lp may already have queued the job, so the message points to the
        // queue instead of suggesting a blind reprint.
        result.error = QStringLiteral("%1 tidak menjawab dalam %2 detik saat nota dikirim ke antrean printer \"%3\"; "
                                      "belum pasti nota masuk antrean. Lihat antreannya (lpstat -o %3) sebelum "
                                      "mencetak ulang, agar nota tidak tercetak dua kali.")
                           .arg(serverNamed())
                           .arg(SendTimeoutMs / 1000)
                           .arg(queue);
        return result;
    }
    // The first non-space token after "request id is" is taken as the job id, for example
    // "dotmatrix-12".
    static const QRegularExpression requestId(QStringLiteral("request id is (\\S+)"));
    const QRegularExpressionMatch id = requestId.match(run.out);
    if (run.exitCode != 0 || !id.hasMatch()) {
        // stderr is quoted when it has text; otherwise trimmed stdout is quoted.
        const QString said = complaint(lp, run.err.isEmpty() ? run.out.trimmed() : run.err);
        // Exit code 0 without an id leaves the outcome unknown, so the message warns against
        // printing twice. A non-zero exit is reported as a refusal.
        if (run.exitCode == 0)
            result.error = QStringLiteral("CUPS tidak memberi nomor pekerjaan untuk nota di antrean printer \"%1\"; "
                                          "belum pasti nota masuk antrean. Lihat antreannya (lpstat -o %1) sebelum "
                                          "mencetak ulang. Pesan CUPS: %2")
                               .arg(queue, said);
        else
            result.error = QStringLiteral("CUPS menolak mencetak nota ke antrean printer \"%1\". Pesan CUPS: %2")
                               .arg(queue, said.isEmpty() ? QStringLiteral("(kosong)") : said);
        return result;
    }
    result.job = id.captured(1);
    return result;
}

QStringList rawPrintQueues()
{
    const QString lpstat = client(QStringLiteral("lpstat"));
    if (lpstat.isEmpty())
        return {};
    // -e lists destination names one per line. A timeout, crash or non-zero exit gives an empty
    // list, the same as having no queues.
    const ClientRun run = runClient(lpstat, {QStringLiteral("-e")}, {}, CheckTimeoutMs);
    if (!run.finished || run.exitCode != 0)
        return {};
    QStringList queues;
    // SkipEmptyParts drops blank lines, and trimmed() also removes trailing spaces or a carriage
    // return around a name.
    for (const QString &line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString name = line.trimmed();
        if (!name.isEmpty())
            queues.append(name);
    }
    return queues;
}
