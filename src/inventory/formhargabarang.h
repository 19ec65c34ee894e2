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
// changed cells are written, a changed stock through a kind-11 row).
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
    void reject() override;

private:
    void fillCategories();
    std::optional<int> category() const;
    PriceTable::Order order() const;
    // Reads the list without asking and fills the grid.
    void readList();
    QList<std::array<QString, PriceTable::FigureCount>> cells() const;
    void findFrom(int row, const QString &notFound);

    PriceGrid *m_grid;
    QComboBox *m_kategori;
    QComboBox *m_urut;
    QLineEdit *m_pencarian;
    QLineEdit *m_filter;
    QList<PriceTable::Row> m_rows;
    bool m_changed = false;
    int m_readKategori = 0; // the choices of the last reading
    int m_readUrut = 1;
};
