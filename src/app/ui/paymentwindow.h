#pragma once

#include "paymententrywindow.h"

class QListWidget;

// A new payment (TFormBayarPiutang, TFormBayarHutang): the partner list
// ("tanpa nama" first, partner "00000"), that partner's open notes, the
// pending lines. Choosing another partner lists its notes and empties the
// lines (they belong to the partner chosen before). F9 saves the payment
// in one transaction ("Data telah disimpan"; the notes listed again, the
// entries cleared); a failure is shown with the side's text and keeps the
// lines.
class PaymentWindow : public PaymentEntryWindow
{
    Q_OBJECT
public:
    QListWidget *partners() const { return m_partners; }

protected:
    PaymentWindow(const PaymentSide &side, PaymentNoteDialog *dialog, QWidget *parent = nullptr);
    void showEvent(QShowEvent *event) override;

    QString partner() const override;
    bool forCorrection() const override { return false; }
    QString firstAmount(const Decimal &sisa) const override;
    void save() override;

private:
    void partnerChanged();
    void cancelPayment();

    QListWidget *m_partners;
};
