#pragma once

#include "agentholdings.h"
#include "report.h"
#include "reportresult.h"

#include <QString>

// The four prints of the agent holdings window, layouts kept in code
// (210 x 135 mm): the holdings ("Print Seluruh"), the holdings by category
// ("Print Kategori"), the delivery history ("Print Histori") and the
// reconciliation of delivered, sold, returned and held ("Print Grand").
namespace AgentHoldingsPrint {

enum class Kind { Holdings, ByCategory, History, Reconciliation };

// Who the print is about, as the window names the chosen entry.
struct Heading
{
    QString idAgen;
    QString nama;
    QString alamat;
};

ReportTemplate layout(Kind kind);
ReportResult<Report> prepare(Kind kind, const AgentHoldings::AgentChoice &choice, const Heading &heading);

} // namespace AgentHoldingsPrint
