#pragma once

#include "splitnote.h"

#include <QDialog>

#include <optional>

class DataGrid;

// The chooser for a code that several splittable items share: "Kategori"
// and "Nama Barang" of the items found; Enter ("Pilih Item [Enter]") or a
// double click takes the current row, Esc ("Batalkan [Esc]") cancels.
// One instance (sharedWindow).
class TFormItemKembarPecah : public QDialog
{
    Q_OBJECT
public:
    explicit TFormItemKembarPecah(QWidget *parent = nullptr);

    // Lists the splittable items with `code` (SplitQueries::
    // splittableByCodeSql) and shows the dialog modally: the chosen item,
    // or nothing on Cancel. A list that cannot be read is shown as the
    // server's text and gives nothing.
    std::optional<SplitItem> choose(const QString &code);

    void chooseCurrent();

protected:
    void showEvent(QShowEvent *event) override;

private:
    DataGrid *m_grid;
};
