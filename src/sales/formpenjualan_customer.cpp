// The sales window's customer, delivery route and note numbers.

#include "formpenjualan.h"

#include "activeuser.h"
#include "enterkeys.h"
#include "formpelanggan.h"
#include "itemlineentry.h"
#include "messages.h"
#include "notemath.h"
#include "picklists.h"
#include "session.h"
#include "sharedwindow.h"

#include <QLineEdit>
#include <QSqlRecord>

// Looks up the customer whose code is typed, fills in its name and address, and passes its named
// flag and payment limit to the credit terms. Outside a save it also moves focus to the item entry
// and loads the customer's delivery route. creditPartner runs the same query without touching the
// fields and returns only the partner. Routes reach the shipping fields either from the customer
// or from the route pick list, and note numbers come from a monthly query or a per-customer query.
bool TFormPenjualan::lookUpCustomer(bool saving)
{
    QString error;
    // A failed query shows its error and drops any customer found before, so the name, address and
    // credit steps below fall back to empty.
    if (!SalesQueries::customer(Session::db(), m_customerCode->text(), &m_customer, &error)) {
        messages().error(error);
        m_customer.reset();
    }
    m_customerName->setText(m_customer ? m_customer->nama : QString());
    m_customerAddress->setText(m_customer ? m_customer->alamat : QString());
    if (!m_customer)
        return false;
    // At a save only the name and the credit rule count: the route and the
    // due date stay as the user left them.
    if (!saving) {
        EnterKeys::focus(m_entry->code());
        showRoute(m_customer->idRutePengiriman);
    }
    m_credit->partnerChanged(CreditTerms::Partner{m_customer->named, m_customer->batasPelunasan}, saving);
    return true;
}

std::optional<CreditTerms::Partner> TFormPenjualan::creditPartner()
{
    QString error;
    if (!SalesQueries::customer(Session::db(), m_customerCode->text(), &m_customer, &error)) {
        messages().error(error);
        m_customer.reset();
    }
    if (!m_customer)
        return std::nullopt;
    return CreditTerms::Partner{m_customer->named, m_customer->batasPelunasan};
}

void TFormPenjualan::showRoute(int idRute)
{
    SalesQueries::Route route;
    QString error;
    // On a failed query the previous route id and shipping fields stay as they were.
    if (!SalesQueries::route(Session::db(), idRute, &route, &error)) {
        messages().error(error);
        return;
    }
    // A customer without a route (or whose route is gone) leaves no
    // shipping of the customer before on the note.
    m_routeId = route.id;
    m_shippingText->setText(route.id == 0 ? QString() : route.expedisi + QLatin1Char(' ') + route.kotaTujuan);
    m_shippingPrice->setText(NoteMath::moneyText(route.hargaPerKilo));
}

void TFormPenjualan::pickCustomer()
{
    const auto row = PickLists::customer(true);
    if (!row) {
        m_customerCode->setFocus();
        return;
    }
    // Only a picked row sets the surcharges used when pricing units; lookUpCustomer leaves them
    // untouched.
    m_surchargeAmount = Decimal::fromDb(row->value(QStringLiteral("tambahanrupiah")));
    m_surchargePercent = Decimal::fromDb(row->value(QStringLiteral("tambahanpersen")));
    m_customerCode->setText(row->value(QStringLiteral("Kode")).toString());
    showRoute(row->value(QStringLiteral("idrutepengiriman")).toInt());
    // Picking a customer also draws a fresh monthly note number.
    monthNumber();
}

void TFormPenjualan::newCustomer()
{
    // Adding a customer needs the Master right; without it the call does nothing.
    if (!activeUser().rights.has(Rights::Master))
        return;
    const QString key = sharedWindow<TFormPelanggan>().addForCaller(QStringLiteral("Penjualan"));
    // An empty key means no customer was added, so the code field is left as it was.
    if (!key.isEmpty()) {
        m_customerCode->setText(key);
        lookUpCustomer();
    }
}

void TFormPenjualan::pickRoute()
{
    const auto row = PickLists::route();
    if (row) {
        m_shippingText->setText(row->value(QStringLiteral("expedisi")).toString() + QStringLiteral(" - ")
                                + row->value(QStringLiteral("kotatujuan")).toString());
        m_routeId = row->value(QStringLiteral("kode")).toInt();
        m_shippingPrice->setText(NoteMath::moneyText(Decimal::fromDb(row->value(QStringLiteral("hargaperkilo")))));
    }
    EnterKeys::focus(m_shippingText);
}

void TFormPenjualan::monthNumber()
{
    QString error;
    const auto number = SalesQueries::monthNoBukti(Session::db(), &error);
    if (number)
        m_noBukti->setText(*number);
    else
        messages().error(error);
}

void TFormPenjualan::branchNumber()
{
    QString error;
    const auto number = SalesQueries::branchNoBukti(Session::db(), m_customerCode->text(), &error);
    // A missing number that comes with an empty error passes silently, unlike in monthNumber.
    if (number)
        m_noBukti->setText(*number);
    else if (!error.isEmpty())
        messages().error(error);
}
