#pragma once

#include "pricetable.h"

#include <QDialog>

#include <optional>

class PriceGrid;
class QComboBox;
class QLineEdit;

// "  Harga Barang": every unit of every item with its prices, stock,
// discount, hanging quantity and minimum stock in an editable grid, read
// by category, filter and order and saved at once (PriceTable::save: only
// changed cells are written, a changed stock through a kind-11 row). The
// grid reads the keys of the list, then the rows it shows page by page;
// hidden, the window gives its rows back and reads them again when shown.
class TFormHargaBarang : public QDialog
{
    Q_OBJECT
public:
    explicit TFormHargaBarang(QWidget *parent = nullptr);

    bool changed() const { return m_changed; }

    // The actions of the buttons and keys.
    bool simpan();         // "Simpan[Ctrl+Enter]": true when saved
    void refresh();        // "Refresh Data [F5]"
    void bacaDaftar();     // read the list (asks about unsaved edits first)
    void cari();           // "Cari"
    void berikutnya();     // "Berikutnya [F3]"
    void print();          // "Print [F4]"
    void excel();          // "Excel [F6]"
    void setSemuaHarga();  // "Set Semua Harga"

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void reject() override;

private:
    void fillCategories();
    std::optional<int> category() const;
    PriceTable::Order order() const;
    // Reads the list without asking and fills the grid.
    void readList();
    void findFrom(int row, const QString &notFound);
    // Shows a page that could not be read, once the painting that read it is over.
    void pageFailed(const QString &error);

    PriceGrid *m_grid;
    QComboBox *m_kategori;
    QComboBox *m_urut;
    QLineEdit *m_pencarian;
    QLineEdit *m_filter;
    bool m_changed = false;
    int m_readKategori = 0; // the choices of the last reading
    int m_readUrut = 1;
};
