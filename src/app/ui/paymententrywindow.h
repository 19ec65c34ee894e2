#pragma once

#include "decimal.h"
#include "paymentside.h"
#include "paymentstore.h"

#include <QDialog>
#include <QSqlRecord>

#include <optional>

class DataGrid;
class PaymentLines;
class PaymentNoteDialog;
class QBoxLayout;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;

// What the payment window and the correction window of both sides share:
// the partner's open notes (Daftar) with their total, the payment date
// (EditTanggal) and remark (EditKeterangan), the pending lines (RzDBGrid1)
// and the per-note dialog that adds and changes them. Double click on an
// open note adds it (or edits its line when it is among them already),
// double click on a line edits it, Del deletes it after "Apakah yakin akan
// dihapus?". An amount above what the note can take is cut to it; an
// empty or zero amount changes nothing. F9 saves, Esc closes.
class PaymentEntryWindow : public QDialog
{
    Q_OBJECT
public:
    DataGrid *openNotes() const { return m_notes; }
    PaymentLines *lines() const { return m_lines; }
    // The open notes again; false when they could not be read (shown).
    bool loadOpenNotes();

protected:
    PaymentEntryWindow(const PaymentSide &side, PaymentNoteDialog *dialog, QWidget *parent);

    // --- What the two windows state ---
    virtual QString partner() const = 0;
    virtual bool forCorrection() const = 0;
    // What a note may take besides its current Sisa: in a correction the
    // amount this payment held on it when the window was shown.
    virtual Decimal savedAmount(const QString &idNota) const;
    // The first "Dibayar" offered for a note not yet among the lines.
    virtual QString firstAmount(const Decimal &sisa) const;
    virtual void save() = 0;

    const PaymentSide &side() const { return m_side; }
    // The payment as the entries describe it (id, lines, partner, user,
    // date, remark).
    Payment payment(const QString &id) const;
    // Lines emptied, date today, remark cleared.
    void clearEntries();
    QDateEdit *dateEdit() const { return m_date; }
    QLineEdit *remarkEdit() const { return m_remark; }
    // The window's layout: a panel left of the open notes, the buttons.
    void setLeftPanel(QWidget *panel);
    void setButtons(const QList<QWidget *> &left, const QList<QWidget *> &right);

private:
    void openNoteChosen();
    void editLine(int row);
    void deleteLine();
    std::optional<QSqlRecord> readNote(const QString &idNota);
    // The amount typed in the dialog for a note, cut to what it can take.
    std::optional<Decimal> askAmount(const QSqlRecord &note, const QString &dibayar);

    const PaymentSide &m_side;
    PaymentNoteDialog *m_dialog;
    DataGrid *m_notes;
    QLabel *m_total;
    QDateEdit *m_date;
    QLineEdit *m_remark;
    PaymentLines *m_lines;
    QTableView *m_linesView;
    QBoxLayout *m_top;
    QBoxLayout *m_buttons;
};
