#include "consignmenthandover.h"

#include "consignmentqueries.h"
#include "formtitipan.h"
#include "messages.h"
#include "session.h"
#include "sharedwindow.h"

namespace ConsignmentHandOver {

void install()
{
    TFormPenjualan::setHandOver(&takeSale);
}

void takeSale(const TFormPenjualan::HandOver &sale)
{
    QString error;
    const std::optional<ConsignmentQueries::Agent> agent =
        ConsignmentQueries::agentForCustomer(Session::db(), sale.customerName, sale.customerAddress, &error);
    if (!agent) {
        messages().error(error);
        return;
    }
    auto &window = sharedWindow<TFormTitipan>();
    window.takeOver(agent->idAgen, sale.lines);
    if (sale.emptyLines)
        sale.emptyLines();
    // Modal: the sales window is itself shown modally, so a window merely
    // shown beside it would take no input.
    window.exec();
}

} // namespace ConsignmentHandOver
