/*
 * The new-payment window: a partner list on the left and buttons to save, cancel or close, over
 * the entry logic shared through PaymentEntryWindow. Each show requested by the application clears
 * the entries, refills the partners with the nameless entry keyed "00000" first, and loads that
 * partner's open notes. Switching partner empties the pending lines before reloading. save hands
 * payment(QString()) to PaymentStore::save, the empty id marking a new payment.
 */
#include "paymentwindow.h"

#include "buttons.h"
#include "messages.h"
#include "paymentlines.h"
#include "paymentwidgets.h"
#include "session.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

PaymentWindow::PaymentWindow(const PaymentSide &side, PaymentNoteDialog *dialog, QWidget *parent)
    : PaymentEntryWindow(side, dialog, parent), m_partners(new QListWidget(this))
{
    setWindowTitle(side.paymentCaption);
    m_partners->setObjectName(side.partnerListName);
    setLeftPanel(m_partners);
    auto *saveButton = makeButton(this, QStringLiteral("TombolSimpan"), side.saveButton);
    auto *cancel = makeButton(this, QStringLiteral("TombolBatal"), side.cancelButton);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(saveButton, &QPushButton::clicked, this, &PaymentWindow::save);
    connect(cancel, &QPushButton::clicked, this, &PaymentWindow::cancelPayment);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    setButtons({saveButton, cancel}, {close});
    connect(m_partners, &QListWidget::currentRowChanged, this, &PaymentWindow::partnerChanged);
    // Clicking reloads the notes even when the row stays the same, where currentRowChanged does
    // not fire.
    connect(m_partners, &QListWidget::itemClicked, this, [this] { loadOpenNotes(); });
}

void PaymentWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows coming from the window system, such as restoring a minimized window, keep the entries;
    // only shows the application asks for reset the window.
    if (event->spontaneous())
        return;
    clearEntries();
    fillPartnerList(m_partners, side(), {{side().namelessEntry, QStringLiteral("00000")}});
    loadOpenNotes();
}

QString PaymentWindow::partner() const
{
    return chosenPartner(m_partners).toString();
}

QString PaymentWindow::firstAmount(const Decimal &sisa) const
{
    // With newLineStartsAtZero a note not yet among the lines is offered "0"; otherwise the shared
    // window's choice applies.
    return side().newLineStartsAtZero ? QStringLiteral("0") : PaymentEntryWindow::firstAmount(sisa);
}

void PaymentWindow::partnerChanged()
{
    lines()->clear();
    loadOpenNotes();
}

void PaymentWindow::cancelPayment()
{
    // With no lines there is nothing to lose, so nothing is asked and nothing cleared.
    if (lines()->isEmpty() || !messages().askYesNo(side().cancelQuestion))
        return;
    clearEntries();
}

void PaymentWindow::save()
{
    if (lines()->isEmpty())
        return;
    const PaymentStore::Result r = PaymentStore::save(Session::db(), side(), payment(QString()));
    if (!r.ok) {
        // Example: with a prefix text "Error Pesan: " the error follows on the same line;
        // otherwise it starts on a new line.
        messages().error(side().saveFailureIsPrefix ? side().saveFailure + r.error
                                                    : side().saveFailure + QLatin1Char('\n') + r.error);
        return;
    }
    messages().information(QStringLiteral("Data telah disimpan"));
    // The notes are read again because the saved lines have lowered their Sisa, and only then are
    // the entries cleared.
    loadOpenNotes();
    clearEntries();
    dateEdit()->setFocus();
}
