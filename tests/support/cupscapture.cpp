/*
 * Points the tests at a CUPS server and capture folder, finds and empties each queue's capture
 * file, and asks lpstat about a queue's jobs. waitForCapturedJob polls lpstat until no job of the
 * queue is unfinished, then reads the capture file. Emptying the file before the printing step
 * lets an empty read afterwards mean that no job arrived.
 */
#include "cupscapture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QtGlobal>

namespace {

QString cupsDir()
{
    const QString dir = qEnvironmentVariable("DAGANG_TEST_CUPS_DIR");
    // The environment variable wins over the built-in folder.
    return dir.isEmpty() ? QStringLiteral(DAGANG_TEST_CUPS_DIR) : dir;
}

// lpstat -o's job lines for the queue under the given -W selection; false
// when lpstat could not be run or failed.
bool jobLines(const QString &queue, const QString &which, QStringList *lines)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The C locale keeps lpstat's output in one fixed form, whatever the user's language.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), which, QStringLiteral("-o"), queue});
    // After five seconds without finishing, the call counts as failed, and `lines` keeps its
    // previous content.
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    lines->clear();
    // Only lines naming a job of this queue, as "QUEUE-ID", are kept; headers and other queues'
    // jobs are dropped.
    const QString prefix = queue + QLatin1Char('-');
    for (const QString &line : QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            lines->append(line);
    }
    return true;
}

} // namespace

namespace CupsCapture {

void useTestCups()
{
    // Values already set, as under ctest, are left alone.
    if (!qEnvironmentVariableIsSet("CUPS_SERVER"))
        qputenv("CUPS_SERVER", DAGANG_TEST_CUPS_SERVER);
    if (!qEnvironmentVariableIsSet("DAGANG_TEST_CUPS_DIR"))
        qputenv("DAGANG_TEST_CUPS_DIR", DAGANG_TEST_CUPS_DIR);
}

QString capturedJobFile(const QString &queue)
{
    return cupsDir() + QStringLiteral("/out/") + queue;
}

void clearCapturedJob(const QString &queue)
{
    QFile f(capturedJobFile(queue));
    // The file is emptied in place rather than removed, and a missing file is skipped.
    if (f.exists() && !f.resize(0))
        qWarning("cannot empty %s: %s", qPrintable(f.fileName()), qPrintable(f.errorString()));
}

int jobCount(const QString &queue)
{
    QStringList lines;
    // -1 keeps "lpstat failed" apart from "no jobs".
    return jobLines(queue, QStringLiteral("all"), &lines) ? int(lines.size()) : -1;
}

} // namespace CupsCapture

QByteArray waitForCapturedJob(const QString &queue, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QStringList pending;
    while (true) {
        // The loop ends only when lpstat ran and listed nothing. A failing lpstat keeps polling
        // until the deadline, and `pending` keeps the last listing for the warning.
        if (jobLines(queue, QStringLiteral("not-completed"), &pending) && pending.isEmpty())
            break;
        if (deadline.hasExpired()) {
            qWarning("jobs of %s still unfinished after %d ms: %s", qPrintable(queue), timeoutMs,
                     qPrintable(pending.join(QLatin1String("; "))));
            return {};
        }
        QThread::msleep(20);
    }
    QFile f(CupsCapture::capturedJobFile(queue));
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s: %s", qPrintable(f.fileName()), qPrintable(f.errorString()));
        return {};
    }
    return f.readAll();
}
