#pragma once

#include "partnerlistwindow.h"

class CustomerFields;
class TFormEditMasterPelanggan;
class QSqlRecord;

// "  Master Pelanggan": the customers, with their delivery route and branch.
// The sales window opens it with `Pemanggil` "Penjualan" to add a customer
// on the spot: the window closes after the add and `IDCustomerBaru` holds
// the new key (addForCaller does all of it).
class TFormPelanggan : public PartnerListWindow
{
    Q_OBJECT
public:
    explicit TFormPelanggan(QWidget *parent = nullptr);

    static Definition definition();

    QString IDCustomerBaru() const { return newKey(); }
    CustomerFields *customer() const { return m_customer; }
    TFormEditMasterPelanggan *editDialog() const { return m_edit; }

    // The search dialog's editor for the mode "Pelanggan".
    static bool editFound(const QSqlRecord &row);

protected:
    void prepareShow() override;
    bool completeValues(MasterValues &values, bool adding) override;

private:
    CustomerFields *m_customer;
    TFormEditMasterPelanggan *m_edit;
};
