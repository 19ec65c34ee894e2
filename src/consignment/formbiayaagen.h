#pragma once

#include "ledgerwindow.h"

class QLineEdit;
class QPushButton;

// The agent costs book ("  Buku Besar"): one month of one agent's costs and
// receipts on the general ledger's sheet, with an agent box in place of the
// account list. The month is read only on "Tampilkan"; a save replaces the
// agent's month without a word; "Excel" writes the sheet's totals into its
// first row without a day before the export.
class TFormBiayaAgen : public Ledger::LedgerWindow
{
    Q_OBJECT
public:
    explicit TFormBiayaAgen(QWidget *parent = nullptr);

    QString agentCode() const;
    QString agentName() const;

    // The agent's name by a code of exactly 5 characters; shown (the code
    // keeping the focus) when found, cleared otherwise. True when found.
    bool lookUpAgent();
    // F3 in "Kode Agen" / its button: the active agents by name.
    void pickAgent();

protected:
    SaveOutcome storeMonth(const QList<Ledger::StoredRow> &rows) override;
    std::optional<QList<Ledger::StoredRow>> readMonth(QString *error) override;
    QString savedMessage() const override { return {}; }
    QStringList exportTitles() const override;
    void prepareExport() override;
    bool f3Taken() override;

private:
    QLineEdit *m_code = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_pick = nullptr;
};
