/*
 * Holds the shared pieces of the scale benchmark: readers that run a statement or report and count
 * its rows, memory figures read from /proc/self/status, and the Bench that times each case against
 * its bare statement. Each part's file registers a run function through a static ScaleCases, which
 * inserts it into a function-local map keyed by part name, and runAll later calls every entry.
 * Bench::pair and Bench::figure append rows to m_rows and echo each one at once, and print then
 * writes the collected table.
 */
#include "scalebench.h"

#include "benchfigures.h"
#include "session.h"
#include "sqlstatement.h"
#include "templatereport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>

#include <cstdio>

// Runs `sql` with `params` and reads every row; the rows, or -1.
int readAll(const QString &sql, const QVariantHash &params, QString *error)
{
    SqlStatement st(Session::db(), sql);
    // A parameter is bound only when the text holds a colon followed by its key, so one hash such
    // as period()'s can serve statements that name only some of its keys.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        if (sql.contains(QLatin1Char(':') + it.key()))
            st.bind(it.key(), it.value());
    if (!st.exec()) {
        *error = st.errorText();
        return -1;
    }
    int rows = 0;
    // Rows are counted as they are fetched, not kept.
    while (st.query().next())
        ++rows;
    return rows;
}

int readReport(const ReportQuery &query, QString *error)
{
    const auto rows = readReportRows(query);
    if (!rows) {
        *error = rows.error();
        return -1;
    }
    return rows->rowCount();
}

QVariantHash period(const QDate &from, const QDate &to)
{
    // SetelahSampai is the day after `to`, so a range tested as >= Dari and < SetelahSampai covers
    // all of `to`, e.g. 1 to 31 March gives 1 March and 1 April.
    return {{QStringLiteral("Dari"), from}, {QStringLiteral("SetelahSampai"), to.addDays(1)}};
}

QVariant scalar(const QString &sql)
{
    SqlStatement st(Session::db(), sql);
    if (!st.execFirst())
        qFatal("%s\n%s", qPrintable(sql), qPrintable(st.errorText()));
    return st.query().value(0);
}

namespace {

double statusMb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmRSS:   2048 kB" simplifies to three parts: the field, its value in kB, and
    // the unit, so 2048 / 1024 gives 2 MB; the result is 0 when the file or the field is absent.
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2 && parts.at(0) == field)
            return parts.at(1).toDouble() / 1024;
    }
    return 0;
}

QMap<QString, ScaleCases::Run> &parts()
{
    // A function-local static exists before any registrar in another file's static initializer
    // inserts into it.
    static QMap<QString, ScaleCases::Run> registered;
    return registered;
}

} // namespace

double residentMb()
{
    return statusMb("VmRSS:");
}

double peakResidentMb()
{
    return statusMb("VmHWM:");
}

void Bench::pair(const QString &name, const std::function<int(QString *)> &action, const std::function<int(QString *)> &bare,
                 int runs)
{
    if (!wanted(name))
        return;
    QList<double> a, b;
    int rowsA = 0, rowsB = 0;
    // Pass 0 is a warm-up and is not recorded, so runs = 3 makes four passes and three samples of
    // each side; the row counts kept are those of the last pass.
    for (int i = 0; i <= runs; ++i) {
        QString error;
        QElapsedTimer t;
        t.start();
        rowsA = action(&error);
        const double msA = msSince(t);
        if (rowsA < 0)
            qFatal("%s: %s", qPrintable(name), qPrintable(error));
        t.start();
        rowsB = bare(&error);
        const double msB = msSince(t);
        if (rowsB < 0)
            qFatal("%s (bare): %s", qPrintable(name), qPrintable(error));
        if (i > 0) {
            a << msA;
            b << msB;
        }
    }
    m_rows.append({name, figures(a).median, figures(b).median, QStringLiteral("%1 / %2 rows").arg(rowsA).arg(rowsB)});
    std::printf("  %-58s %10.2f %10.2f\n", qPrintable(name), m_rows.last().median, m_rows.last().bare);
    std::fflush(stdout);
}

void Bench::figure(const QString &name, double value, const QString &note)
{
    if (!wanted(name))
        return;
    m_rows.append({name, value, 0, note});
    std::printf("  %-58s %10.2f %10s  %s\n", qPrintable(name), value, "", qPrintable(note));
    std::fflush(stdout);
}

void Bench::print() const
{
    std::printf("\n| %-58s | %10s | %10s | %6s | %-22s |\n", "case", "median ms", "bare ms", "ratio", "rows (case / bare)");
    std::printf("|%s|%s|%s|%s|%s|\n", QByteArray(60, '-').constData(), QByteArray(12, '-').constData(),
                QByteArray(12, '-').constData(), QByteArray(8, '-').constData(), QByteArray(24, '-').constData());
    for (const Row &r : m_rows)
        std::printf("| %-58s | %10.2f | %10.2f | %6.2f | %-22s |\n", qPrintable(r.name), r.median, r.bare,
                    r.bare > 0 ? r.median / r.bare : 0.0, qPrintable(r.note));
}


ScaleCases::ScaleCases(const QString &part, Run run)
{
    // A second registrar with the same part name replaces the earlier run.
    parts().insert(part, std::move(run));
}

void ScaleCases::runAll(Bench &bench, const ScalePeriods &periods)
{
    // QMap iterates in key order, so "firstrows" runs before "pricetable".
    for (auto it = parts().cbegin(); it != parts().cend(); ++it)
        it.value()(bench, periods);
}
