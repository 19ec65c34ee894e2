#pragma once

#include "notereturnswindow.h"

class QDateEdit;
class QLineEdit;

// "  Modul Retur Pembelian": one saved purchase note with all its lines
// (regular and returned goods), read-only; a line opens its returns
// (TFormEditItemReturBarangBeli). F10 empties the header and the lines.
class TFormReturPembelian : public NoteReturnsWindow
{
    Q_OBJECT
public:
    explicit TFormReturPembelian(QWidget *parent = nullptr);

    // Reads the note; false (shown) when it cannot be read.
    bool loadNote(const QString &idPembelian);
    // Reads the note and shows the window modally.
    void openNote(const QString &idPembelian);
    QString idPembelian() const { return idNota(); }

protected:
    void openLine(int row) override;
    void clearNote() override;

private:
    void showSupplier();

    QDateEdit *m_date;
    QLineEdit *m_noBukti;
    QLineEdit *m_noBuktiSupp;
    QLineEdit *m_supplierCode;
    QLineEdit *m_supplierName;
    QLineEdit *m_address;
    QLineEdit *m_user;
};
