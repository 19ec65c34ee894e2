#pragma once

#include "partnerfields.h"
#include "partnerlistwindow.h"

class QSqlRecord;
class TFormEditMasterSupplier;

// "  Master Supplier": the suppliers. The purchase window opens it with
// `Pemanggil` "Pembelian" to add a supplier on the spot: the window closes
// after the add and `IDSupplierBaru` holds the new key (addForCaller does
// all of it).
class TFormSupplier : public PartnerListWindow
{
    Q_OBJECT
public:
    explicit TFormSupplier(QWidget *parent = nullptr);

    static Definition definition();
    static QList<PartnerField> fieldList();

    QString IDSupplierBaru() const { return newKey(); }
    TFormEditMasterSupplier *editDialog() const { return m_edit; }

    // The search dialog's editor for the mode "Supplier".
    static bool editFound(const QSqlRecord &row);

private:
    TFormEditMasterSupplier *m_edit = nullptr;
};
