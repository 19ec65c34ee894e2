#pragma once

#include "notewindow.h"
#include "salesnote.h"
#include "salesqueries.h"
#include "salesstore.h"

#include <optional>

class CreditTerms;
class ItemLineEntry;
class LineTable;
class LineTableView;
class NoteTotals;
class QDateEdit;
class QLineEdit;

// "  Modul Penjualan Dengan Pajak": a sales note with value-added tax, on
// the note windows' shared pieces and the sales store: customer, sold lines
// of taxable items (each with the global tax percent), free bonus items
// (" Item Bonus [Ctrl+O] ", outside the totals, stored with zero amounts),
// note discount, tax percent, cash or credit. F9 asks for the tax invoice
// data, then saves header (flag "1", the date without time), lines and the
// invoice row in one transaction and shows the note print.
class TFormPenjualanDenganPajak : public NoteWindow
{
    Q_OBJECT
public:
    explicit TFormPenjualanDenganPajak(QWidget *parent = nullptr);

    SalesNote note() const;
    LineTable *lines() const { return m_lines; }
    LineTable *bonusLines() const { return m_bonus; }

protected:
    TFormPenjualanDenganPajak(const QString &objectName, const QString &caption, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    bool checkNote() override;
    SaveResult storeNote() override;
    QString saveFailure(const QString &error) const override;
    void noteSaved(const QString &id) override;
    void clearNote() override;
    void linesChanged() override;
    bool aboutToClose() override;

    // The invoice row written with the note (asked in checkNote()).
    virtual std::optional<SalesStore::Invoice> storedInvoice() const { return std::nullopt; }
    // Writes the note: a new note here, the correction rewrites its own.
    virtual SalesStore::Result write(const SalesNote &note, const std::optional<SalesStore::Invoice> &invoice);

    void readTaxGlobal();
    void lookUpCustomer();
    void taxNumber(const QString &prefix);
    void lookUpCode();
    void addLine();
    void lookUpBonusCode();
    void addBonusLine();
    void pickForFocus();
    QString lineTax(const QString &kenaPajak) const;

    QDateEdit *m_date;
    QLineEdit *m_noBukti;
    QLineEdit *m_customerCode;
    QLineEdit *m_customerName;
    QLineEdit *m_customerAddress;
    QLineEdit *m_user;
    CreditTerms *m_credit;
    ItemLineEntry *m_entry;
    ItemLineEntry *m_bonusEntry;
    LineTable *m_lines;
    LineTable *m_bonus;
    LineTableView *m_grid;
    LineTableView *m_bonusGrid;
    NoteTotals *m_totals;
    std::optional<SalesQueries::Customer> m_customer;
    Decimal m_taxGlobal;
    std::optional<SalesStore::Invoice> m_invoice;
};
