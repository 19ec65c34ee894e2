#pragma once

#include "paymententrywindow.h"

#include <QDate>
#include <QHash>

// A saved payment changed or deleted (TFormKoreksiBayarPiutang,
// TFormKoreksiBayarHutang). The caller hands over the payment with
// setPayment() and shows the window; showing loads its lines and the
// partner's open notes. A line of the saved payment may take the note's
// current Sisa plus what the payment held on it when the window was shown
// (the server has already taken that off Sisa), however often it is
// edited. F9 writes the payment again in one transaction, "Hapus ..."
// deletes it after the side's question; both close the window when done.
// Without lines neither does anything.
class PaymentCorrectionWindow : public PaymentEntryWindow
{
    Q_OBJECT
public:
    void setPayment(const QString &id, const QString &partner, const QDate &date, const QString &remark);
    void deletePayment();

protected:
    PaymentCorrectionWindow(const PaymentSide &side, PaymentNoteDialog *dialog, QWidget *parent = nullptr);
    void showEvent(QShowEvent *event) override;

    QString partner() const override { return m_partner; }
    bool forCorrection() const override { return true; }
    Decimal savedAmount(const QString &idNota) const override;
    void save() override;

private:
    void loadLines();

    QString m_id;
    QString m_partner;
    QHash<QString, Decimal> m_saved; // note -> amount saved in this payment
};
