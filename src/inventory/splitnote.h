#pragma once

#include "decimal.h"

#include <QString>
#include <QVector>

// A split note while it is entered or edited (the windows' VTPecah): for
// one or more items, how many of a larger unit are taken apart into how
// many of a smaller unit of the same item. No widgets: the windows, the
// store, the tests and the benchmarks share it.
//
// Quantities are whole numbers in the line's own units: `jumlah` of the
// source unit (IDSatuan), `jumlahPecah` of the target unit (IDSatuanPecah).

// An item that can be split, as the code lookup and the item search find it.
struct SplitItem {
    int idTypeBarang = 0;
    QString kategori;
    QString typeBarang;
    QString namaBarang() const { return kategori + QLatin1Char(' ') + typeBarang; }
};

struct SplitLine {
    int idTypeBarang = 0;
    QString kategoriBarang;
    QString typeBarang;
    int idSatuan = 0;           // source unit, the larger one
    QString satuan;
    Decimal jumlah;             // whole number of the source unit
    int idSatuanPecah = 0;      // target unit, the smaller one
    QString satuanPecah;
    Decimal jumlahPecah;        // whole number of the target unit

    // Category name + " " + TypeBarang.
    QString namaBarang() const { return kategoriBarang + QLatin1Char(' ') + typeBarang; }
};

class SplitNote
{
public:
    // What a line for an item and both units that the note already holds
    // does to it: its quantity grows by the new one, or becomes it.
    enum class Existing { Add, Replace };

    // RelasiSatuan.Konversi taken as a whole number: rounded to the
    // nearest, an exact half to the even one (12,5 -> 12; 13,5 -> 14).
    static Decimal wholeKonversi(const Decimal &konversi);
    // The target quantity of `jumlah` source units: always jumlah times the
    // whole Konversi, never the product of separately rounded figures.
    static Decimal jumlahPecah(const Decimal &jumlah, const Decimal &konversi);
    // True for a whole number above 0, the only quantity a line takes.
    static bool isSplittableQuantity(const Decimal &jumlah);

    const QVector<SplitLine> &lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const SplitLine &line(int row) const { return m_lines.at(row); }

    // The row holding this item split from `idSatuan` into `idSatuanPecah`;
    // -1 when none. Within a note that combination occurs at most once.
    int find(int idTypeBarang, int idSatuan, int idSatuanPecah) const;

    // Puts `jumlah` of `line`'s item and units into the note (its own
    // quantities are ignored): a new line when the note has none for them,
    // otherwise the existing line by `existing`. JumlahPecah follows from
    // the resulting Jumlah and `konversi`. Returns the row.
    int put(const SplitLine &line, const Decimal &jumlah, const Decimal &konversi, Existing existing);
    // A line's new quantity and the target quantity it gives.
    void setJumlah(int row, const Decimal &jumlah, const Decimal &konversi);
    // Appends a line exactly as given (a saved note read back).
    void append(const SplitLine &line) { m_lines.append(line); }
    void remove(int row) { m_lines.removeAt(row); }
    void clear() { m_lines.clear(); }

private:
    QVector<SplitLine> m_lines;
};
