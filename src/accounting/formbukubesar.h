#pragma once

#include "ledgerwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The general ledger ("  Buku Besar"): one month of one account, and for
// an account kept per customer or supplier ("Pilihan" "1"/"2") of one
// partner. The sheet is read only on "Tampilkan"; a save replaces the month
// of the chosen account, choice and code.
class TFormBukuBesar : public Ledger::LedgerWindow
{
    Q_OBJECT
public:
    explicit TFormBukuBesar(QWidget *parent = nullptr);

    // Refills "Jenis" (accounts shown in the ledger, by name), keeping the
    // chosen account while it is listed, else the first.
    void fillAccounts();
    // The account chosen in "Jenis" (0 when none), its Pilihan, the code.
    int accountId() const;
    QString choice() const;
    QString partnerCode() const;
    QString partnerName() const;

    // The partner's name by a code of exactly 5 characters; shown when
    // found, cleared otherwise. True when found.
    bool lookUpPartner();
    // F3 / the code field's button: the customer or supplier pick list.
    void pickPartner();

protected:
    SaveOutcome storeMonth(const QList<Ledger::StoredRow> &rows) override;
    std::optional<QList<Ledger::StoredRow>> readMonth(QString *error) override;
    QString savedMessage() const override;
    QStringList exportTitles() const override;
    bool f3Taken() override;
    void aboutToShow() override;

private:
    void accountChosen();
    bool isPartnerAccount() const;
    QVariantMap scope() const;

    QComboBox *m_accounts = nullptr;
    QWidget *m_partnerBox = nullptr;
    QLabel *m_codeLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_pick = nullptr;
};
