/*
 * Reads a PDF as text by running pdftotext, and finds one line of that text.
 */
#include "pagetext.h"

#include <QProcess>
#include <QStandardPaths>

QString pdfFileText(const QString &path, QString *error)
{
    // Every failure goes through this lambda, which sets *error only when given and returns a null
    // string.
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return fail(QStringLiteral("pdftotext (poppler-utils) is installed by scripts/deps.sh"));
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // The tool gets 20 seconds; a timeout, a crash or a non-zero exit all fail, with its stderr in
    // the reason.
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return fail(QStringLiteral("pdftotext could not read %1: %2").arg(path, QString::fromLocal8Bit(p.readAllStandardError())));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString lineWith(const QString &text, const QString &needle)
{
    // simplified() squeezes the column padding of -layout, so "Total      12.000" becomes "Total
    // 12.000".
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.contains(needle))
            return line.simplified();
    return QString();
}
