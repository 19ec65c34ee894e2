#pragma once

#include "masterlistwindow.h"

class PartnerEditDialog;
class PartnerFields;

// The list window of customers, suppliers or agents: a master list whose
// entry panel and edit dialog are partner fields, and which a calling
// window (sales, purchase) may open to add a partner on the spot and take
// its key back.
class PartnerListWindow : public MasterListWindow
{
    Q_OBJECT
public:
    // The calling window's word (`Pemanggil`): when it is the window's
    // closing word ("Penjualan" for customers, "Pembelian" for suppliers),
    // the window closes right after an add.
    void setPemanggil(const QString &caller) { m_pemanggil = caller; }
    QString pemanggil() const { return m_pemanggil; }
    // The key of the partner added last (`IDCustomerBaru`, `IDSupplierBaru`),
    // read for the new row by its name; empty when none was added.
    QString newKey() const { return m_newKey; }

    // What a calling window does: sets `Pemanggil`, shows the window
    // modally, and returns the key of the partner added there (empty when
    // none), clearing both fields again.
    QString addForCaller(const QString &caller);

    PartnerFields *fields() const { return m_fields; }

protected:
    PartnerListWindow(const Definition &definition, const QString &closingCaller, QWidget *parent = nullptr);

    // The entry panel's fields and the edit dialog (call once, from the
    // constructor).
    void setFields(PartnerFields *entries, PartnerEditDialog *dialog);

    QLineEdit *nameEdit() const override;
    void clearEntries() override;
    MasterValues entryValues() const override;
    void recordAdded(const MasterValues &values) override;

private:
    UniqueCheck m_name;
    QString m_closingCaller;
    QString m_pemanggil;
    QString m_newKey;
    PartnerFields *m_fields = nullptr;
};
