/*
 * Creates the credit box and three edits on the parent widget and applies the rules both note
 * windows share. toggled() reacts to the box: it looks the partner up through the window's lookup,
 * then either fills the down payment and due date or unticks the box and clears them. setCredit()
 * and partnerChanged() go through those same rules, and setEmpty() is the state of the unticked
 * box.
 */
#include "creditterms.h"

#include "entryfields.h"
#include "messages.h"
#include "numberedits.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

CreditTerms::CreditTerms(QWidget *parent, const Texts &texts, Lookup lookup, int downPaymentLength)
    : QObject(parent), m_texts(texts), m_lookup(std::move(lookup)), m_box(new QCheckBox(texts.checkbox, parent)),
      m_downPayment(NumberEdits::makeNumberEdit(parent, QStringLiteral("EditUangMuka"), NumberEdits::Figure::Money,
                                                downPaymentLength)),
      m_dueDate(dateEdit(parent, QStringLiteral("EditBatasPelunasan"))),
      m_remark(entryEdit(parent, QStringLiteral("EditKeterangan"), 255))
{
    m_box->setObjectName(QStringLiteral("CheckBayar"));
    // The earliest date stands for "no due date" and shows blank.
    m_dueDate->setMinimumDate(QDate(2000, 1, 1));
    m_dueDate->setSpecialValueText(QStringLiteral(" "));
    connect(m_box, &QCheckBox::toggled, this, &CreditTerms::toggled);
    setEmpty();
}

bool CreditTerms::credit() const
{
    return m_box->isChecked();
}

void CreditTerms::setCredit(bool credit)
{
    if (m_box->isChecked() == credit)
        toggled(credit); // the rules run again
    else
        m_box->setChecked(credit);
}

void CreditTerms::partnerChanged(const std::optional<Partner> &partner, bool saving)
{
    if (!m_box->isChecked() || !partner)
        return;
    if (!partner->named) {
        messages().error(m_texts.nameless);
        // Unticking goes through toggled(false), which clears the down payment, due date and
        // remark.
        setCredit(false);
    } else if (!saving) {
        // While saving, the due date already entered is kept instead of being recomputed from the
        // term.
        m_dueDate->setDate(QDate::currentDate().addDays(partner->termDays));
    }
}

void CreditTerms::toggled(bool checked)
{
    // setChecked(false) below emits toggled again; the guard makes that inner call return at once,
    // so the clearing happens just once at the end.
    if (m_toggling)
        return;
    m_toggling = true;
    if (checked) {
        const std::optional<Partner> partner = m_lookup();
        if (!partner || !partner->named) {
            messages().error(partner ? m_texts.nameless : m_texts.missing);
            m_box->setChecked(false);
            checked = false;
            // Only a missing partner raises the signal for the window to focus its code field; a
            // nameless one gets just its message.
            if (!partner)
                Q_EMIT partnerMissing();
        } else {
            m_downPayment->setEnabled(true);
            m_dueDate->setEnabled(true);
            m_downPayment->setText(QStringLiteral("0,00"));
            m_dueDate->setDate(QDate::currentDate().addDays(partner->termDays));
            m_downPayment->setFocus();
            m_downPayment->selectAll();
        }
    }
    if (!checked)
        setEmpty();
    m_toggling = false;
}

void CreditTerms::setEmpty()
{
    m_downPayment->clear();
    m_dueDate->setDate(m_dueDate->minimumDate());
    m_remark->clear();
    m_downPayment->setEnabled(false);
    m_dueDate->setEnabled(false);
}
