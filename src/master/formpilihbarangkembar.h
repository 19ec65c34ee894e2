#pragma once

#include "itemlookup.h"

#include <QDialog>

class DataGrid;

// "  Pilih Barang Kembar": the chooser for a code that two or more items
// share. One instance (sharedWindow); ItemLookup::findByCode opens it, so
// transaction windows do not call it themselves.
class TFormPilihBarangKembar : public QDialog
{
    Q_OBJECT
public:
    explicit TFormPilihBarangKembar(QWidget *parent = nullptr);

    // Lists the items whose code is `code` (ItemLookup::byCodeSql) and shows
    // the dialog modally. "Pilih [Enter]": the current row is the result;
    // "Tutup Form  [Esc]": not found. When the list cannot be read the
    // dialog is not shown and the result is a failure with the server's text.
    ItemLookup::Result choose(const QString &code);

    void chooseCurrent();

protected:
    void showEvent(QShowEvent *event) override;

private:
    DataGrid *m_grid;
};
