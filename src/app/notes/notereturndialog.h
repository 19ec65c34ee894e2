#pragma once

#include "datagrid.h"
#include "linetable.h"
#include "returnstore.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;
class QFormLayout;
class QLineEdit;
class QPushButton;

// The dialog of the returns of one line (item and unit) of a saved note,
// alike on both sides: the line's fields shown, the list ("Daftar": "**
// Input Baru **" first, then the returns by date and number) choosing what
// the fields show (the first row a new return, any other that return, its
// date then fixed as part of its key), "Simpan" inserting or updating and
// "Hapus" deleting after "Apakah yakin akan dihapus?", both through
// ReturnStore in one transaction, then the list read again at the same row.
// Each side's dialog states its texts and control names, creates the
// controls in the order the user tabs through them (through the make…
// functions here), and keeps its own fields: the remark, the settlement
// groups and how the replacement item is looked up.
class NoteReturnDialog : public QDialog
{
    Q_OBJECT
public:
    // The note and its line (ids and the texts the return window shows).
    void setLine(const QString &idNota, const NoteLine &line);
    // setLine(), then the dialog modally.
    void editReturns(const QString &idNota, const NoteLine &line);

    DataGrid *list() const { return m_list; }
    // Shows the list's row (the first: a new return).
    void showRow(int row);
    // The return as the fields describe it (the shown row's number).
    NoteReturn entered() const;
    bool saveReturn();
    bool deleteReturn();

protected:
    // `saveFailed` prefixes the server's text when "Simpan" fails.
    NoteReturnDialog(const NoteSide &side, const QString &objectName, const QString &title, const QString &saveFailed,
                     QWidget *parent);

    void showEvent(QShowEvent *event) override;

    // The line's fields (EditKode … EditDiscRp) with their seven labels.
    void makeLineFields(QFormLayout *form, const QStringList &labels);
    QDateEdit *makeDateField(const QString &objectName);
    QLineEdit *makeReturnedQuantity();
    QComboBox *makeKindChoice(const QString &objectName);
    DataGrid *makeList(const QList<GridColumn> &columns);
    QPushButton *makeSaveButton();
    QPushButton *makeDeleteButton();
    QPushButton *makeCloseButton();

    QComboBox *kindChoice() const { return m_kind; }
    QLineEdit *returnedQuantity() const { return m_jumlah; }

    // Shows the side's own fields of the stored return, or of a new one
    // (nullopt). The date, the number and "Hapus" are already set.
    virtual void showReturn(const std::optional<NoteReturn> &stored) = 0;
    // Adds the side's own fields to the return entered().
    virtual void enterReturn(NoteReturn &r) const = 0;

private:
    std::optional<NoteReturn> storedAtCurrentRow() const;
    void readList(int row);

    const NoteSide &m_side;
    QString m_saveFailed;
    QString m_idNota;
    NoteLine m_line;
    int m_nomor = 0; // 0: a new return
    QList<QLineEdit *> m_lineFields;
    QDateEdit *m_date = nullptr;
    QLineEdit *m_jumlah = nullptr;
    QComboBox *m_kind = nullptr;
    DataGrid *m_list = nullptr;
    QPushButton *m_delete = nullptr;
};
