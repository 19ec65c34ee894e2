#pragma once

#include "paymentside.h"

#include <QDialog>
#include <QList>
#include <QSqlRecord>

#include <optional>

class QLineEdit;

// The per-note dialog of both sides (TFormBayarPiutangPerNota,
// TFormBayarHutangPerNota): the note's figures read-only, as the side
// lists them, and one input, EditDibayar (amount, number keys only),
// selected and focused on showing. The default button confirms, "Tutup
// Form [Esc]" and Esc cancel.
class PaymentNoteDialog : public QDialog
{
    Q_OBJECT
public:
    // Fills the fields from `note` (a row of PaymentQueries::note) and the
    // amount, shows the dialog modally and yields the amount as typed on
    // confirmation; nothing on cancel.
    std::optional<QString> ask(const QSqlRecord &note, const QString &dibayar);

    QLineEdit *amountEdit() const { return m_amount; }

protected:
    PaymentNoteDialog(const PaymentSide &side, const QString &objectName, QWidget *parent = nullptr);
    void showEvent(QShowEvent *event) override;

private:
    const PaymentSide &m_side;
    QList<QLineEdit *> m_fields; // in the order of side.noteFields
    QLineEdit *m_amount;
};
