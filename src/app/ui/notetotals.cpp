/*
 * Shows a note's total, its discount as both a percent and an amount, optional tax, and the grand
 * total in one form, and keeps the two discount fields in step. An edit to the percent recomputes
 * the amount, and an edit to the amount recomputes the percent. Every change ends in
 * recomputeGrandTotal(), which writes the tax and grand total and emits recomputed(). Writes made
 * by the program go through write(), which raises m_writing so the textChanged handlers ignore
 * them. m_amountLeads decides which discount field is kept when the total changes.
 */
#include "notetotals.h"

#include "notemath.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

// Initial text of the money fields; the tax percent starts at "0" instead.
const QString kZeroMoney = QStringLiteral("0,00");

QLineEdit *makeEdit(QWidget *parent, const QString &name, const QString &text, bool readOnly)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Read-only fields take no focus, so Tab moves only between the editable ones.
    if (readOnly)
        edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

Decimal read(const QLineEdit *edit)
{
    // A missing field, as the tax fields are without the tax option, reads as zero.
    return edit ? NumberText::parseOrZero(edit->text()) : Decimal();
}

} // namespace

NoteTotals::NoteTotals(const Options &options, QWidget *parent)
    : QWidget(parent), m_form(new QFormLayout(this)),
      m_total(makeEdit(this, QStringLiteral("EditTotal"), kZeroMoney, true)),
      m_percent(makeEdit(this, QStringLiteral("EditDiskon"), kZeroMoney, false)),
      m_amount(makeEdit(this, QStringLiteral("EditDiskonAkhirRp"), kZeroMoney, false)),
      m_grandTotal(makeEdit(this, QStringLiteral("EditGrandTotal"), kZeroMoney, true))
{
    // The percent is typed unsigned and limited to five characters. The amount follows the
    // caller's key rules and is limited to twenty characters.
    NumberEdits::attachMoney(m_percent, NumberEdits::Keys::Unsigned);
    limitTyping(m_percent, 5);
    NumberEdits::attachQuantity(m_amount, options.amountKeys);
    limitTyping(m_amount, 20);
    limitDecimals(m_percent, NumberEdits::kNoteDecimals);
    limitDecimals(m_amount, NumberEdits::kNoteDecimals);
    m_form->addRow(QStringLiteral("Total"), m_total);
    m_form->addRow(QStringLiteral("Diskon (%)"), m_percent);
    m_form->addRow(QStringLiteral("Diskon (Rp)"), m_amount);
    // The tax fields are created only with the tax option. write() and read() skip a null field,
    // so the other code needs no check.
    if (options.tax) {
        m_taxPercent = makeEdit(this, QStringLiteral("EditPajak"), QStringLiteral("0"), false);
        m_taxAmount = makeEdit(this, QStringLiteral("editpajakrp"), kZeroMoney, true);
        NumberEdits::attachMoney(m_taxPercent, NumberEdits::Keys::Unsigned);
        limitTyping(m_taxPercent, 5);
        limitDecimals(m_taxPercent, NumberEdits::kNoteDecimals);
        m_form->addRow(QStringLiteral("Tax (%)"), m_taxPercent);
        m_form->addRow(QStringLiteral("Tax (Rp)"), m_taxAmount);
        connect(m_taxPercent, &QLineEdit::textChanged, this, [this] {
            if (!m_writing)
                recomputeGrandTotal();
        });
    }
    m_form->addRow(QStringLiteral("Grand Total"), m_grandTotal);
    connect(m_percent, &QLineEdit::textChanged, this, [this] {
        if (m_writing)
            return;
        // Any user edit of either discount field makes the percent lead again for later total
        // changes.
        m_amountLeads = false;
        percentChanged();
    });
    connect(m_amount, &QLineEdit::textChanged, this, [this] {
        if (m_writing)
            return;
        m_amountLeads = false;
        amountChanged();
    });
}

void NoteTotals::write(QLineEdit *edit, const QString &text)
{
    if (!edit)
        return;
    // The previous flag is restored rather than cleared, so a nested write keeps the outer write
    // guarded.
    const bool was = m_writing;
    m_writing = true;
    edit->setText(text);
    m_writing = was;
}

void NoteTotals::setTotal(const Decimal &total)
{
    // A total unchanged at money precision leaves both discount fields as typed and only refreshes
    // the grand total. The empty check makes sure the first call writes the text.
    if (!m_total->text().isEmpty() && NoteMath::money(total) == this->total()) {
        recomputeGrandTotal();
        return;
    }
    write(m_total, NoteMath::moneyText(total));
    // The leading field keeps its value and the other is derived from it for the new total.
    if (m_amountLeads)
        amountChanged();
    else
        percentChanged();
}

void NoteTotals::showStoredDiscount(const Decimal &percent, const Decimal &amount)
{
    write(m_percent, NoteMath::moneyText(percent));
    write(m_amount, NoteMath::moneyText(amount));
    // The amount leads only when the stored amount differs from the amount the stored percent
    // gives for the current total. Then later total changes keep that amount and recompute the
    // percent.
    m_amountLeads = NoteMath::discountFromPercent(total(), percent) != NoteMath::money(amount);
    recomputeGrandTotal();
}

void NoteTotals::setShipping(const Decimal &shipping)
{
    m_shipping = shipping;
    recomputeGrandTotal();
}

void NoteTotals::clear()
{
    write(m_total, kZeroMoney);
    write(m_percent, kZeroMoney);
    write(m_amount, kZeroMoney);
    write(m_taxPercent, kZeroMoney);
    m_shipping = Decimal();
    m_amountLeads = false;
    recomputeGrandTotal();
}

void NoteTotals::percentChanged()
{
    write(m_amount, NoteMath::moneyText(NoteMath::discountFromPercent(total(), discountPercent())));
    recomputeGrandTotal();
}

void NoteTotals::amountChanged()
{
    // An emptied amount field is written back as 0, so the field is never left blank.
    if (m_amount->text().trimmed().isEmpty())
        write(m_amount, QStringLiteral("0"));
    const Decimal amount = discountAmount();
    const std::optional<Decimal> percent = NoteMath::percentFromDiscount(total(), amount);
    // No percent for an amount of 0, nor for any amount while the total is 0.
    write(m_percent, percent && !amount.isZero() ? NoteMath::moneyText(*percent) : QStringLiteral("0"));
    recomputeGrandTotal();
}

void NoteTotals::recomputeGrandTotal()
{
    // The tax is written before the grand total, since the grand total includes it. Without tax
    // fields this write is skipped.
    write(m_taxAmount, NoteMath::moneyText(taxAmount()));
    write(m_grandTotal, NoteMath::moneyText(grandTotal()));
    Q_EMIT recomputed();
}

Decimal NoteTotals::total() const
{
    return read(m_total);
}

Decimal NoteTotals::discountPercent() const
{
    return read(m_percent);
}

Decimal NoteTotals::discountAmount() const
{
    // To the hundredth, as the note stores it, so the grand total shown is
    // the one that adds up with the stored discount.
    return NoteMath::money(read(m_amount));
}

Decimal NoteTotals::taxPercent() const
{
    return read(m_taxPercent);
}

Decimal NoteTotals::taxAmount() const
{
    // Without the tax option the tax is zero.
    return m_taxPercent ? NoteMath::tax(total(), discountAmount(), taxPercent()) : Decimal();
}

Decimal NoteTotals::grandTotal() const
{
    // Shipping comes only from setShipping() and has no field in the form.
    return NoteMath::grandTotal(total(), discountAmount(), taxAmount(), m_shipping);
}
