/*
 * Keeps at most one line per item, source unit and target unit: put looks that triple up with
 * find, then either appends a new line or changes the found one through setJumlah. Either way
 * JumlahPecah is worked out again from the line's final Jumlah.
 */
#include "splitnote.h"

Decimal SplitNote::wholeKonversi(const Decimal &konversi)
{
    return konversi.rounded(0, Decimal::Rounding::HalfEven);
}

Decimal SplitNote::jumlahPecah(const Decimal &jumlah, const Decimal &konversi)
{
    return jumlah * wholeKonversi(konversi);
}

bool SplitNote::isSplittableQuantity(const Decimal &jumlah)
{
    return jumlah > Decimal(0) && jumlah == jumlah.rounded(0);
}

int SplitNote::find(int idTypeBarang, int idSatuan, int idSatuanPecah) const
{
    for (int row = 0; row < count(); ++row) {
        const SplitLine &l = m_lines.at(row);
        if (l.idTypeBarang == idTypeBarang && l.idSatuan == idSatuan && l.idSatuanPecah == idSatuanPecah)
            return row;
    }
    return -1;
}

int SplitNote::put(const SplitLine &line, const Decimal &jumlah, const Decimal &konversi, Existing existing)
{
    const int row = find(line.idTypeBarang, line.idSatuan, line.idSatuanPecah);
    if (row < 0) {
        SplitLine added = line;
        added.jumlah = jumlah;
        added.jumlahPecah = jumlahPecah(jumlah, konversi);
        m_lines.append(added);
        return count() - 1;
    }
    // With Add, a line holding 3 that gets 2 more ends at 5. With konversi 12,4 (whole 12), its
    // JumlahPecah becomes 60.
    setJumlah(row, existing == Existing::Add ? m_lines.at(row).jumlah + jumlah : jumlah, konversi);
    return row;
}

void SplitNote::setJumlah(int row, const Decimal &jumlah, const Decimal &konversi)
{
    SplitLine &l = m_lines[row];
    l.jumlah = jumlah;
    l.jumlahPecah = jumlahPecah(jumlah, konversi);
}
