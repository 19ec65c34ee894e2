#pragma once

#include "creditterms.h"
#include "purchasequeries.h"

#include <QWidget>

#include <optional>

class CreditTerms;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// The purchase note's header: date, "No. SPB" with its generator button,
// the supplier's note number, the supplier (code, name, address, pick list,
// new supplier), the user, and the credit terms (down payment, due date,
// remark). It owns the supplier lookup and the credit rules.
//
// Controls: EditTanggal, EditNoBukti, TombolNoBukti, EditNoBuktiSupp,
// EditKodeSupplier, TombolCariSupplier, TombolSupplierBaru,
// EditNamaSupplier, EditAlamatSupplier, EditUserAktif, CheckBayar,
// EditUangMuka, EditBatasPelunasan, EditKeterangan.
class PurchaseHeaderFields : public QWidget
{
    Q_OBJECT
public:
    explicit PurchaseHeaderFields(QWidget *parent = nullptr);

    // Looks the supplier code up (on every change of the code, and as the
    // first step of a save with `saving`): shows name and address; with
    // credit ticked, the supplier without name is refused with its message
    // and credit unticked, and a named one gets its due date (not while
    // saving). False when there is no such supplier.
    bool lookUpSupplier(bool saving = false);
    const std::optional<PurchaseQueries::Supplier> &supplier() const { return m_supplier; }

    // Ticks or unticks credit with its rules (F5 ticks).
    void setCredit(bool credit);
    bool credit() const;

    // Date today, numbers empty, supplier "00000", credit unticked.
    void clear();
    void setUserName(const QString &name);
    // "No. SPB" from the server's month (the button beside it).
    void generateNoBukti();

    QDateEdit *date() const { return m_date; }
    QLineEdit *noBukti() const { return m_noBukti; }
    QLineEdit *noBuktiSupplier() const { return m_noBuktiSupp; }
    QLineEdit *supplierCode() const { return m_supplierCode; }
    QLineEdit *supplierName() const { return m_supplierName; }
    CreditTerms *creditTerms() const { return m_credit; }
    QCheckBox *creditBox() const;
    QLineEdit *downPayment() const;
    QDateEdit *dueDate() const;
    QLineEdit *remark() const;
    QPushButton *pickSupplierButton() const { return m_pickSupplier; }
    QPushButton *generateButton() const { return m_generate; }
    QPushButton *newSupplierButton() const { return m_newSupplier; }

Q_SIGNALS:
    // The lookup found the supplier while the user typed or picked it: the
    // window moves on to the item code.
    void supplierFound();

private:
    // Reads the supplier of the code and shows its name and address.
    bool fetchSupplier();
    // The supplier as the credit rules see it, looked up again.
    std::optional<CreditTerms::Partner> creditPartner();

    QDateEdit *m_date;
    QLineEdit *m_noBukti;
    QPushButton *m_generate;
    QLineEdit *m_noBuktiSupp;
    QLineEdit *m_supplierCode;
    QPushButton *m_pickSupplier;
    QPushButton *m_newSupplier;
    QLineEdit *m_supplierName;
    QLineEdit *m_supplierAddress;
    QLineEdit *m_user;
    CreditTerms *m_credit;
    std::optional<PurchaseQueries::Supplier> m_supplier;
};
