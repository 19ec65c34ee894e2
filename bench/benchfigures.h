#pragma once

// The figures every benchmark reports: milliseconds since a timer started,
// and the median, the 90th percentile (nearest rank) and the maximum of a
// run of measurements; the scale of a trial run, and a target's verdict.

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>
#include <QList>

#include <algorithm>
#include <cmath>
#include <functional>

inline double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Figures {
    double median = 0;
    double p90 = 0;
    double max = 0;
};

inline Figures figures(QList<double> values)
{
    Figures f;
    if (values.isEmpty())
        return f;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    f.median = n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
    f.p90 = values.at(std::max<qsizetype>(0, qsizetype(std::ceil(0.9 * double(n))) - 1));
    f.max = values.last();
    return f;
}

// DAGANG_BENCH_SCALE, a fraction of the notes a benchmark writes (default
// 1), for a quick trial of the benchmark itself; the figures are for 1.
inline double benchScale()
{
    bool ok = false;
    const double s = qEnvironmentVariable("DAGANG_BENCH_SCALE").toDouble(&ok);
    return ok && s > 0 && s <= 1 ? s : 1;
}

inline const char *verdict(bool met)
{
    return met ? "met" : "NOT met";
}

// Runs `run` once unmeasured and `runs` times measured, in ms; `run` answers
// the rows it read (its last count in *rows), or -1 with *error, which ends
// the measuring with no figures.
inline QList<double> timedRuns(int runs, const std::function<int(QString *)> &run, int *rows)
{
    QList<double> took;
    for (int i = 0; i <= runs; ++i) {
        QString error;
        QElapsedTimer timer;
        timer.start();
        const int n = run(&error);
        const double ms = msSince(timer);
        if (n < 0) {
            qWarning("%s", qPrintable(error));
            return {};
        }
        *rows = n;
        if (i > 0)
            took << ms;
    }
    return took;
}
