#include "templatereport.h"

#include "session.h"
#include "settingawal.h"
#include "sqlstatement.h"

namespace {

// The name the report headers print. A settings row that cannot be read
// prints no name rather than holding the report back.
QString businessName()
{
    const auto settings = SettingAwal::read(Session::db());
    return settings ? settings->nama : QString();
}

} // namespace

ReportResult<ReportDataset> readReportRows(const ReportQuery &query)
{
    SqlStatement st(Session::db(), query.sql);
    st.setForwardOnly(true); // copied into the dataset row by row
    for (auto it = query.params.cbegin(); it != query.params.cend(); ++it)
        st.bind(it.key(), it.value());
    if (!st.exec())
        return ReportResult<ReportDataset>::failure(st.errorText());
    return ReportDataset::fromQuery(st.query());
}

ReportResult<Report> prepareReport(ReportTemplate layout, const ReportRequest &request)
{
    Report report(std::move(layout));
    for (size_t i = 0; i < request.queries.size(); ++i) {
        auto rows = readReportRows(request.queries[i]);
        if (!rows)
            return ReportResult<Report>::failure(rows.error());
        if (i == 0 && rows->isEmpty() && !request.emptyMessage.isEmpty())
            return ReportResult<Report>::failure(request.emptyMessage);
        report.addDataset(request.queries[i].dataset, std::move(*rows));
    }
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
