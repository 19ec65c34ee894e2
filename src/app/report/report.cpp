/*
 * Binds a template to variables and datasets, then lays it out into a RenderedReport. render()
 * builds a ReportInput that points into this report and checks it. It then lays the report out
 * once, or twice when a band prints the page count. In that case a first pass with a sink that
 * discards every page only counts the pages, and the second pass packs each page as it arrives.
 * The printsPageCount overloads walk every band of the template, its dataset blocks, their groups
 * and nested child blocks, looking for the Pages builtin.
 */
#include "report.h"

#include "reportcheck.h"
#include "reportlayout.h"

#include <QFileInfo>

namespace {

// This counts a band whose print condition might leave it out, because the condition itself may
// use Pages.
bool printsPageCount(const ReportBand &band)
{
    for (const ReportItem &item : band.items)
        if (item.expression.uses(Expression::Builtin::Pages))
            return true;
    return band.printWhen.uses(Expression::Builtin::Pages);
}

bool printsPageCount(const ReportDataBlock &block)
{
    // Pointers to the optional bands let one loop cover them all and skip the absent ones.
    for (const std::optional<ReportBand> *band : {&block.columnHeader, &block.detail, &block.footer})
        if (band->has_value() && printsPageCount(**band))
            return true;
    for (const ReportGroup &group : block.groups)
        for (const std::optional<ReportBand> *band : {&group.header, &group.footer})
            if (band->has_value() && printsPageCount(**band))
                return true;
    // Recurses into child blocks to any depth.
    for (const ReportDataBlock &child : block.children)
        if (printsPageCount(child))
            return true;
    return false;
}

bool printsPageCount(const ReportTemplate &t)
{
    for (const std::optional<ReportBand> *band : {&t.titleBand, &t.pageHeader, &t.summary, &t.pageFooter})
        if (band->has_value() && printsPageCount(**band))
            return true;
    for (const ReportDataBlock &block : t.datasets)
        if (printsPageCount(block))
            return true;
    return false;
}

} // namespace

Report::Report(ReportTemplate layout) : m_layout(std::move(layout)) {}

void Report::setVariable(const QString &name, const QVariant &value)
{
    // Names are stored in lower case, so a lookup that lower-cases the name it is asked for
    // matches whatever case the caller used.
    m_variables.insert(name.toLower(), value);
}

void Report::addDataset(const QString &name, ReportDataset dataset)
{
    // A repeated name, in any case, replaces only the rows. The name keeps its first spelling and
    // its place in the order.
    for (auto &entry : m_datasets) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            entry.second = std::move(dataset);
            return;
        }
    }
    m_datasets.emplace_back(name, std::move(dataset));
}

ReportResult<RenderedReport> Report::render() const
{
    const ReportInput input = this->input();
    const QString problem = checkReport(input);
    // A failed check returns before any layout is done.
    if (!problem.isEmpty())
        return ReportResult<RenderedReport>::failure(problem);

    // Pages changes no height, so a second run with the real count lays
    // the report out on the same pages; the first only counts them.
    int pageCount = 0;
    if (::printsPageCount(m_layout))
        pageCount = layOutReport(input, 0, [](RenderedPage &&) { return true; }).pages;
    std::vector<PackedPage> pages;
    const LayoutEnd end = layOutReport(input, pageCount, [&pages](RenderedPage &&page) {
        pages.emplace_back(page);
        return true;
    });
    return RenderedReport(title(), m_layout.page, end.rollLengthMm, std::move(pages));
}

QString Report::title() const
{
    QString title = m_layout.title;
    // An empty title falls back to the template's file name without its folder and last suffix;
    // for example, "Stok.frf" gives "Stok".
    if (title.isEmpty())
        title = QFileInfo(m_layout.fileName).completeBaseName();
    return title;
}

bool Report::printsPageCount() const
{
    return ::printsPageCount(m_layout);
}

ReportInput Report::input() const
{
    ReportInput input;
    // The input holds pointers into m_layout and m_datasets. A later addDataset that appends can
    // move the pairs those pointers address.
    input.layout = &m_layout;
    for (const auto &entry : m_datasets)
        input.datasets.push_back({entry.first, &entry.second});
    input.variables = m_variables;
    // The print date is fixed here, once, so both layout passes of render() print the same Date
    // and Time.
    input.printDate = m_printDate.isValid() ? m_printDate : QDateTime::currentDateTime();
    return input;
}
