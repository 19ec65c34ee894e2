/*
 * Turns a layout and a list of queries into a Report. FieldsUsed walks every band, group key and
 * nested block of the layout and collects the field names it refers to. readRows runs one query on
 * the session's connection and keeps a column only when the filter accepts it. prepareReport
 * builds that filter from FieldsUsed, reads the queries in request order and adds each as a
 * dataset, then binds the variables.
 */
#include "templatereport.h"

#include "dbconnection.h"
#include "session.h"
#include "settingawal.h"
#include "sqlstatement.h"

#include <QSet>
#include <QSqlError>

namespace {

// The fields a template reads, lower case: "name" for an unqualified one
// (any dataset may hold it), "dataset.name" for a qualified one.
class FieldsUsed
{
public:
    explicit FieldsUsed(const ReportTemplate &t)
    {
        // Page-level bands; an unqualified field in them keeps a column of that name in every
        // dataset.
        for (const std::optional<ReportBand> *band : {&t.titleBand, &t.pageHeader, &t.summary, &t.pageFooter})
            if (band->has_value())
                addBand(**band);
        for (const ReportDataBlock &block : t.datasets)
            addBlock(block);
    }

    bool keeps(const QString &dataset, const QString &column) const
    {
        const QString name = column.toLower();
        // For dataset "Data" and column "Qty" this is true when "qty" or "data.qty" was collected,
        // whatever the case used in the layout.
        return m_names.contains(name) || m_names.contains(dataset.toLower() + QLatin1Char('.') + name);
    }

private:
    void addBlock(const ReportDataBlock &block)
    {
        // Link and master fields are kept even when no band prints them, as the nested block
        // matches its rows on them; they are stored unqualified, so any dataset keeps a column of
        // that name.
        if (!block.linkField.isEmpty())
            m_names.insert(block.linkField.toLower());
        if (!block.masterField.isEmpty())
            m_names.insert(block.masterField.toLower());
        for (const std::optional<ReportBand> *band : {&block.columnHeader, &block.detail, &block.footer})
            if (band->has_value())
                addBand(**band);
        for (const ReportGroup &group : block.groups) {
            add(group.key);
            for (const std::optional<ReportBand> *band : {&group.header, &group.footer})
                if (band->has_value())
                    addBand(**band);
        }
        for (const ReportDataBlock &child : block.children)
            addBlock(child);
    }

    void addBand(const ReportBand &band)
    {
        // A band's print condition reads fields too, even when none of its items do.
        add(band.printWhen);
        for (const ReportItem &item : band.items)
            if (item.kind == ReportItem::Kind::Text)
                add(item.expression);
    }

    void add(const Expression &e)
    {
        for (const Expression::FieldUse &use : e.fields())
            m_names.insert(use.dataset.isEmpty() ? use.name.toLower()
                                                 : use.dataset.toLower() + QLatin1Char('.') + use.name.toLower());
    }

    QSet<QString> m_names;
};

ReportResult<ReportDataset> readRows(const ReportQuery &query, const std::function<bool(const QString &)> &keep)
{
    SqlStatement st(Session::db(), query.sql);
    st.setForwardOnly(true); // copied into the dataset row by row
    // Each placeholder value is bound by its name.
    for (auto it = query.params.cbegin(); it != query.params.cend(); ++it)
        st.bind(it.key(), it.value());
    if (!st.exec())
        return ReportResult<ReportDataset>::failure(st.errorText());
    ReportDataset rows = ReportDataset::fromQuery(st.query(), keep);
    // A read that fails between rows (a lost connection) ends the rows
    // early: a report of only the rows read so far would pass for whole.
    if (st.query().lastError().isValid())
        return ReportResult<ReportDataset>::failure(DbConnection::describe(Session::db(), st.query().lastError()));
    return rows;
}

} // namespace

QString businessName()
{
    const auto settings = SettingAwal::read(Session::db());
    return settings ? settings->nama : QString();
}

ReportResult<ReportDataset> readReportRows(const ReportQuery &query)
{
    // A filter accepting every column.
    return readRows(query, [](const QString &) { return true; });
}

ReportResult<Report> prepareReport(ReportTemplate layout, const ReportRequest &request)
{
    // Only the columns the layout prints are kept; a column it names but
    // the statement lacks still fails the check when the report renders.
    const FieldsUsed used(layout);
    Report report(std::move(layout));
    for (size_t i = 0; i < request.queries.size(); ++i) {
        const QString dataset = request.queries[i].dataset;
        // `dataset` is captured by reference; the filter is used only during this call.
        auto rows = readRows(request.queries[i], [&](const QString &column) { return used.keeps(dataset, column); });
        if (!rows)
            return ReportResult<Report>::failure(rows.error());
        // Only the first query's emptiness refuses the report, and the remaining queries are then
        // not read; later empty datasets are added as they are.
        if (i == 0 && rows->isEmpty() && !request.emptyMessage.isEmpty())
            return ReportResult<Report>::failure(request.emptyMessage);
        report.addDataset(request.queries[i].dataset, std::move(*rows));
    }
    // Set before the request's variables, so a request value named "nama" overwrites it.
    report.setVariable(QStringLiteral("nama"), businessName());
    for (auto it = request.variables.cbegin(); it != request.variables.cend(); ++it)
        report.setVariable(it.key(), it.value());
    return report;
}

ReportResult<Report> prepareTemplateReport(const QString &templateName, const ReportRequest &request)
{
    auto layout = ReportTemplate::load(ReportTemplate::pathIn(Session::programFolder(), templateName));
    if (!layout)
        return ReportResult<Report>::failure(layout.error());
    return prepareReport(std::move(*layout), request);
}
