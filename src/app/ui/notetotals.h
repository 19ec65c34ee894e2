#pragma once

#include "decimal.h"
#include "numberedits.h"

#include <QWidget>

class QFormLayout;
class QLineEdit;

// The totals box of a note window: the total of the lines, the note
// discount as percent and as amount, optionally the tax as percent and
// amount, and the grand total, all in rupiah except the percents. The two
// discount fields recompute each other without re-triggering:
// - a percent typed (or a new total) gives amount = total x percent / 100;
// - an amount typed gives percent = amount / total x 100 to two decimals,
//   "0" for an amount of 0, and "0" while the total is 0 (the amount then
//   has no percent; it still counts in the grand total, so what is shown
//   is what is saved);
// then tax = percent x (total - discount) / 100 and grand total = total -
// discount + tax + shipping (NoteMath). The window reads the figures back
// from here when it builds its note.
//
// Controls: EditTotal, EditDiskon, EditDiskonAkhirRp, EditPajak,
// editpajakrp (with tax), EditGrandTotal.
class NoteTotals : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        bool tax = false;
        // The keys the discount amount takes (the sales window allows "-").
        NumberEdits::Keys amountKeys = NumberEdits::Keys::Unsigned;
    };

    explicit NoteTotals(const Options &options, QWidget *parent = nullptr);
    explicit NoteTotals(QWidget *parent = nullptr) : NoteTotals(Options(), parent) {}

    // A new total of the lines: shown, the discount follows its percent.
    // The same total again changes nothing.
    void setTotal(const Decimal &total);
    // A stored note's discount, percent and amount as the note keeps them,
    // neither derived from the other (a percent of two decimals does not
    // give back an amount that was typed); tax and grand total follow, so
    // a note loaded and saved unchanged keeps its figures. On a new total
    // the amount follows the percent, unless the stored percent does not
    // give the stored amount back (the amount was typed, or the note keeps
    // no percent): then the amount stays and the percent follows it, until
    // the user types either.
    void showStoredDiscount(const Decimal &percent, const Decimal &amount);
    // A shipping amount added to the grand total (0 until set).
    void setShipping(const Decimal &shipping);
    // Total, discount, tax and grand total back to "0,00" (percents too).
    void clear();

    Decimal total() const;
    Decimal discountPercent() const;
    Decimal discountAmount() const; // to the hundredth, as stored
    Decimal taxPercent() const;   // 0 without tax
    Decimal taxAmount() const;    // 0 without tax
    Decimal shipping() const { return m_shipping; }
    Decimal grandTotal() const;

    QLineEdit *totalEdit() const { return m_total; }
    QLineEdit *percentEdit() const { return m_percent; }
    QLineEdit *amountEdit() const { return m_amount; }
    QLineEdit *taxPercentEdit() const { return m_taxPercent; } // nullptr without tax
    QLineEdit *grandTotalEdit() const { return m_grandTotal; }
    // The box's rows: a window adds its own (shipping) where it wants them.
    QFormLayout *form() const { return m_form; }

Q_SIGNALS:
    // After every recomputation of the grand total.
    void recomputed();

private:
    void percentChanged();
    void amountChanged();
    void recomputeGrandTotal();
    // Writes a field without starting its own recomputation.
    void write(QLineEdit *edit, const QString &text);

    QFormLayout *m_form;
    QLineEdit *m_total;
    QLineEdit *m_percent;
    QLineEdit *m_amount;
    QLineEdit *m_taxPercent = nullptr;
    QLineEdit *m_taxAmount = nullptr;
    QLineEdit *m_grandTotal;
    Decimal m_shipping;
    bool m_writing = false;
    bool m_amountLeads = false; // a stored amount its percent does not give back
};
