#pragma once

// The pieces every case of bench_scale shares: the measuring in turns
// against a bare statement, the readers, the periods of the data. The cases
// of one part of the program live in their own file, bench/scalecases_*.cpp,
// and add themselves with a ScaleCases registrar; bench_scale runs the
// registered parts after its own cases, in the order of their names.

#include "templatereport.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantHash>

#include <functional>

constexpr int kScaleRuns = 9;

// Runs `sql` with `params` (only those the statement names) and reads every
// row; the rows, or -1 with the error.
int readAll(const QString &sql, const QVariantHash &params, QString *error);
// Reads a report's rows as the report layer reads them; the rows, or -1.
int readReport(const ReportQuery &query, QString *error);
// :Dari and :SetelahSampai of the days from..to.
QVariantHash period(const QDate &from, const QDate &to);
// The first value of `sql`; the run ends when it fails.
QVariant scalar(const QString &sql);
// VmRSS and VmHWM of this process, in MB.
double residentMb();
double peakResidentMb();

class Bench
{
public:
    // Only the cases whose name contains `part` run (all when empty).
    explicit Bench(const QString &part) : m_only(part) {}

    bool wanted(const QString &name) const { return name.contains(m_only, Qt::CaseInsensitive); }

    // The case and its bare statement in turns: once unmeasured, then
    // `runs` times each. Each answers the rows it read (-1 on failure).
    void pair(const QString &name, const std::function<int(QString *)> &action, const std::function<int(QString *)> &bare,
              int runs = kScaleRuns);
    // A figure without a bare statement (a memory figure, a time measured
    // inside the action): given as it is, in the case's own unit.
    void figure(const QString &name, double value, const QString &note);

    void print() const;

private:
    struct Row {
        QString name;
        double median = 0;
        double bare = 0;
        QString note;
    };
    QString m_only;
    QList<Row> m_rows;
};

// The periods of the scale data: the last full month of sales, the year up
// to its end, the day of that month with the most sales lines; new notes are
// dated after every stored one, as a note of today is.
struct ScalePeriods {
    QDate lastSale;
    QDate lastPurchase;
    QDate monthFrom;
    QDate monthTo;
    QDate yearFrom;
    QDate busyDay;
};

// A part's cases: `static const ScaleCases cases(QStringLiteral("reports"),
// [](Bench &bench, const ScalePeriods &periods) { ... });` in its file.
class ScaleCases
{
public:
    using Run = std::function<void(Bench &, const ScalePeriods &)>;
    ScaleCases(const QString &part, Run run);
    static void runAll(Bench &bench, const ScalePeriods &periods);
};
