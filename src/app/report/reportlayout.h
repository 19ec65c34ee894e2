#pragma once

#include "renderedpage.h"
#include "reportdataset.h"
#include "reporttemplate.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

// What a report is laid out from: the template and the data the window
// bound to it. Nothing here is owned; it must outlive the layout.
struct ReportInput {
    struct Dataset {
        QString name;
        const ReportDataset *data = nullptr;
    };
    const ReportTemplate *layout = nullptr;
    std::vector<Dataset> datasets;     // in the order the window added them
    QHash<QString, QVariant> variables; // lower-case names
    QDateTime printDate;

    const ReportDataset *dataset(const QString &name) const;
    // The dataset an unqualified field outside any dataset block refers to:
    // the template's first dataset block, or the first one added.
    const ReportDataset *primary() const;
    QString primaryName() const;
};

// Lays a report out into pages. `pageCount` is what Pages prints; the
// caller runs the layout a second time with the real count when the
// template prints it. The input is assumed checked (ReportCheck): a field
// or dataset that is missing prints as NULL here.
struct LaidOutReport {
    std::vector<RenderedPage> pages;
    qreal rollLengthMm = 0; // the paper length of a roll report
};
LaidOutReport layOutReport(const ReportInput &input, int pageCount);

// The same, each page handed to `sink` as soon as it is finished (the
// layout never goes back to an earlier page), so that a caller may pack,
// count or show the pages while the rest is still being laid out. A sink
// answering false stops the layout there (`stopped`).
using PageSink = std::function<bool(RenderedPage &&page)>;
struct LayoutEnd {
    int pages = 0;
    qreal rollLengthMm = 0;
    bool stopped = false;
};
LayoutEnd layOutReport(const ReportInput &input, int pageCount, const PageSink &sink);
