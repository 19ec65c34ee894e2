/*
 * Prints the summary of a load run from the workers' parsed logs. printLoadFigures walks each kind
 * from LoadKind::all() over every action of every log. It sorts each failure with failureOf and by
 * its error text, and gathers the times of successful actions for the median and nearest-rank
 * percentile helpers, which sort their own copy of the list. It then prints run totals over the
 * given span, each log's retry and reconnect counts from its trailer, the first error of each
 * kind, and every failure grouped by its error text with the figures masked.
 */
#include "loadfigures.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Flushes after each line so the figures show at once even when stdout is a pipe or a file.
void say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// Nearest rank, as benchfigures.h reads its 90th percentile.
double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // Rank is ceil(p·n), at least 1. For 200 values at 0.99 that is ceil(198) = 198, index 197.
    // For 5 values it is ceil(4.95) = 5, the largest, and a single value is returned as is.
    const qsizetype rank = std::max<qsizetype>(1, qsizetype(std::ceil(p * double(values.size()))));
    return values.at(rank - 1);
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // An even count averages the two middle values, so [1, 2, 3, 4] gives (2 + 3) / 2 = 2.5; an
    // empty list gives 0.
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

} // namespace

void printLoadFigures(const QList<LoadLog> &logs, double spanSeconds)
{
    say(QStringLiteral("\n%1 %2 %3 %4 %5 %6 %7")
            .arg(QStringLiteral("kind"), -14)
            .arg(QStringLiteral("actions"), 8)
            .arg(QStringLiteral("ok"), 7)
            .arg(QStringLiteral("failed"), 7)
            .arg(QStringLiteral("median ms"), 10)
            .arg(QStringLiteral("p99 ms"), 9)
            .arg(QStringLiteral("retries"), 8));
    // Run-wide totals summed over every kind; the per-kind counts live inside the loop.
    qint64 actions = 0, notes = 0, failures = 0, deadlocks = 0, autoIncrement = 0, lockWaits = 0;
    qint64 conflicts = 0, lost = 0, other = 0;
    QList<double> saveMs;
    QStringList firstErrors;
    // Only actions whose kind is listed in all() are counted here; the grouping by reason at the
    // end takes every failed action whatever its kind.
    for (const QString &kind : LoadKind::all()) {
        QList<double> ms;
        qint64 n = 0, ok = 0, kindRetries = 0;
        QString firstError;
        for (const LoadLog &log : logs)
            for (const LoadAction &a : log.actions) {
                if (a.kind != kind)
                    continue;
                ++n;
                kindRetries += a.retries;
                // The `continue` in the None case goes on with the enclosing for loop, so
                // successful actions skip the error-text counting and never set firstError.
                switch (failureOf(a)) {
                case LoadFailure::None:
                    ++ok;
                    ms << a.ms;
                    continue;
                case LoadFailure::Conflict:
                    ++conflicts;
                    break;
                case LoadFailure::ServerLost:
                    ++lost;
                    break;
                case LoadFailure::Other:
                    ++other;
                    break;
                }
                // The text counts are taken from any failed action, whatever class failureOf gave
                // it. The else-if chain counts each failure at most once, with "Deadlock" tested
                // first.
                if (a.error.contains(QLatin1String("Deadlock"), Qt::CaseInsensitive))
                    ++deadlocks;
                // A deadlock at a table's AUTO-INC lock reaches the client as
                // "Failed to read auto-increment value" (1467), the
                // transaction rolled back as for any deadlock.
                else if (a.error.contains(QLatin1String("auto-increment"), Qt::CaseInsensitive))
                    ++autoIncrement;
                else if (a.error.contains(QLatin1String("Lock wait timeout"), Qt::CaseInsensitive))
                    ++lockWaits;
                // The first non-empty error in log order, then action order, stands for the whole
                // kind.
                if (firstError.isEmpty())
                    firstError = a.error;
            }
        // A kind with no actions prints no row and adds nothing to the totals.
        if (n == 0)
            continue;
        actions += n;
        failures += n - ok;
        if (LoadKind::savesNote(kind))
            notes += ok;
        // Successful timings of every kind are pooled for the run-wide median and p99, not only
        // those of kinds that save a note.
        saveMs << ms;
        if (!firstError.isEmpty())
            firstErrors << QStringLiteral("  %1: %2").arg(kind, firstError);
        // A negative width left-aligns the kind. With no success the median and p99 print 0.0,
        // since both helpers return 0 on an empty list.
        say(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                .arg(kind, -14)
                .arg(n, 8)
                .arg(ok, 7)
                .arg(n - ok, 7)
                .arg(median(ms), 10, 'f', 1)
                .arg(percentile(ms, 0.99), 9, 'f', 1)
                .arg(kindRetries, 8));
    }
    // A span of zero or less yields rates of 0 rather than a division by zero.
    const double rate = spanSeconds > 0 ? double(actions) / spanSeconds : 0;
    say(QStringLiteral("\n%1 actions in %2 s: %3 actions a second; %4 documents saved, %5 a second; "
                       "every successful save: median %6 ms, p99 %7 ms")
            .arg(actions)
            .arg(spanSeconds, 0, 'f', 1)
            .arg(rate, 0, 'f', 1)
            .arg(notes)
            .arg(spanSeconds > 0 ? double(notes) / spanSeconds : 0, 0, 'f', 1)
            .arg(median(saveMs), 0, 'f', 1)
            .arg(percentile(saveMs, 0.99), 0, 'f', 1));
    qint64 retries = 0, reconnects = 0;
    QStringList perWorker;
    // Workstations are numbered k + 1 in the order the logs were passed in, each shown as
    // retries/reconnects.
    for (qsizetype k = 0; k < logs.size(); ++k) {
        retries += logs.at(k).retries;
        reconnects += logs.at(k).reconnects;
        perWorker << QStringLiteral("%1: %2/%3").arg(k + 1).arg(logs.at(k).retries).arg(logs.at(k).reconnects);
    }
    say(QStringLiteral("failures %1: lock/conflict %2 (deadlocks %3, at an auto-increment lock %4, lock wait timeouts %5), "
                       "server lost %6, other %7")
            .arg(failures)
            .arg(conflicts)
            .arg(deadlocks)
            .arg(autoIncrement)
            .arg(lockWaits)
            .arg(lost)
            .arg(other));
    say(QStringLiteral("conflicts retried %1, reconnects %2 (per workstation retries/reconnects: %3)")
            .arg(retries)
            .arg(reconnects)
            .arg(perWorker.join(QStringLiteral(", "))));
    if (!firstErrors.isEmpty()) {
        say(QStringLiteral("first failure of each kind:"));
        for (const QString &line : firstErrors)
            say(line);
    }
    // The reasons, numbers and amounts taken out so that like refusals group.
    QMap<QString, int> reasons;
    // Runs of digits with up to three capital letters before them become "#". For example, "sisa
    // 12,500.00 for K001" turns into "sisa # for #", so refusals that differ only in amounts or
    // ids share one key.
    static const QRegularExpression figures(QStringLiteral("[A-Z]{0,3}[0-9][0-9.,]*"));
    for (const LoadLog &log : logs)
        for (const LoadAction &a : log.actions)
            if (!a.ok)
                ++reasons[a.kind + QStringLiteral(": ") + QString(a.error).replace(figures, QStringLiteral("#"))];
    if (!reasons.isEmpty()) {
        say(QStringLiteral("failures by reason:"));
        for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
            say(QStringLiteral("  %1 x %2").arg(it.value(), 5).arg(it.key()));
    }
}
