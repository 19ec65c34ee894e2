#pragma once

#include <QDialog>

class LineTable;
class LineTableView;
class QDateEdit;
class QLineEdit;

// "  Modul Retur Pembelian": one saved purchase note with all its lines
// (regular and returned goods), read-only; Ctrl+Enter or a double click on
// a line opens its returns (TFormEditItemReturBarangBeli). F10 clears
// ("Apakah akan dibersihkan?"), Esc asks "Apakah yakin akan keluar?". The
// window writes nothing itself.
class TFormReturPembelian : public QDialog
{
    Q_OBJECT
public:
    explicit TFormReturPembelian(QWidget *parent = nullptr);

    // Reads the note; false (shown) when it cannot be read.
    bool loadNote(const QString &idPembelian);
    // Reads the note and shows the window modally.
    void openNote(const QString &idPembelian);
    QString idPembelian() const { return m_id; }
    LineTable *lines() const { return m_lines; }

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSupplier();
    void openLine(int row);
    void clearNote();

    QString m_id;
    QDateEdit *m_date;
    QLineEdit *m_noBukti;
    QLineEdit *m_noBuktiSupp;
    QLineEdit *m_supplierCode;
    QLineEdit *m_supplierName;
    QLineEdit *m_address;
    QLineEdit *m_user;
    LineTable *m_lines;
    LineTableView *m_grid;
};
