/*
 * Defines the sales note picker on the shared trade-note picker: its query columns, search field,
 * order, grid and three modes. Each mode handler reads the current row's Flag through the shared
 * picker instance, so a handler depends on that row still being selected when it runs. step() and
 * current() let the correction windows walk the list row by row and learn which kind of note they
 * land on.
 */
#include "formpilihnotapenjualan.h"

#include "formkoreksipenjualan.h"
#include "formkoreksipenjualandenganpajak.h"
#include "formpreviewfakturpajak.h"
#include "formreturpenjualan.h"
#include "messages.h"
#include "salestables.h"
#include "sharedwindow.h"

namespace {

// Reads the Flag of the shared picker's current row. With no row selected it gives an empty
// string, which sends mode 0 to the tax correction and makes mode 2 warn.
QString currentFlag()
{
    const auto note = sharedWindow<TFormPilihNotaPenjualan>().current();
    return note ? note->flag : QString();
}

} // namespace

NotePicker::Definition TFormPilihNotaPenjualan::definition()
{
    // JenisNota 0 to 3 become the four named kinds and any other value becomes 'Nota Lepas', the
    // same names the return window shows.
    Definition d = tradeNotes(
        salesTables(),
        QStringLiteral("DATE_FORMAT(h.Tanggal, '%d-%m-%y') AS Tanggal, h.IDPenjualan, h.NoBuktiToko, "
                       "CASE h.JenisNota WHEN 0 THEN 'Nota Umum Besar' WHEN 1 THEN 'Nota Umum Kecil' "
                       "WHEN 2 THEN 'Nota Staples Besar' WHEN 3 THEN 'Nota Staples Kecil' ELSE 'Nota Lepas' END "
                       "AS JenisNota, h.flag AS Flag, IFNULL(p.NamaLengkap, '') AS Customer"));
    d.objectName = QStringLiteral("TFormPilihNotaPenjualan");
    d.caption = QStringLiteral("  Pilih Nota Penjualan");
    d.allPartnersEntry = QStringLiteral(" <Tampilkan Semua Customer>");
    d.namelessEntry = QStringLiteral("[Customer tanpa nama]");
    d.searches = {{QStringLiteral("No. Bukti"), QStringLiteral("EditNoBukti"), QStringLiteral("h.NoBuktiToko"), 20}};
    d.order = QStringLiteral("ORDER BY h.Tanggal DESC, h.IDPenjualan, h.NoBuktiToko, h.JenisNota");
    d.columns = {GridColumn::text(QStringLiteral("Tanggal"), QStringLiteral("Tanggal"), 70),
                 GridColumn::text(QStringLiteral("IDPenjualan"), QStringLiteral("No. Sistem"), 90),
                 GridColumn::text(QStringLiteral("NoBuktiToko"), QStringLiteral("No. Bukti Toko"), 120),
                 GridColumn::text(QStringLiteral("JenisNota"), QStringLiteral("Jenis Nota"), 0),
                 GridColumn::text(QStringLiteral("Flag"), QStringLiteral("Flag"), 0),
                 GridColumn::text(QStringLiteral("Customer"), QStringLiteral("Customer"), 220)};
    // Columns 3 and 4 (JenisNota and Flag) stay in the rows so current() can read them, but they
    // are not shown.
    d.columns[3].visible = false;
    d.columns[4].visible = false;
    d.modes = {{QStringLiteral("Koreksi Nota Penjualan [Ctrl + Enter]"),
                [](const QString &id) {
                    // Only Flag "0" opens the plain correction; "1", an empty flag or any other
                    // value opens the tax correction.
                    if (currentFlag() == QLatin1String("0"))
                        sharedWindow<TFormKoreksiPenjualan>().openNote(id);
                    else
                        sharedWindow<TFormKoreksiPenjualanDenganPajak>().openNote(id);
                }},
               {QStringLiteral("Retur Nota Penjualan [Ctrl + Enter]"),
                [](const QString &id) { sharedWindow<TFormReturPenjualan>().openNote(id); }},
               {QStringLiteral("Lihat Faktur Pajak [Ctrl + Enter]"), [](const QString &id) {
                    // The tax invoice preview opens only for Flag "1"; every other note gets the
                    // warning and no window.
                    if (currentFlag() == QLatin1String("1"))
                        TFormPreviewFakturPajak::showFor(id);
                    else
                        messages().warning(QStringLiteral("Nota ini bukan nota dengan pajak!!"));
                }}};
    d.partnerListName = QStringLiteral("DaftarCustomer");
    d.allDatesNeedsRight = false;
    d.serverToday = true;
    d.closeCaption = QStringLiteral("Tutup Form [Esc]");
    return d;
}

TFormPilihNotaPenjualan::TFormPilihNotaPenjualan(QWidget *parent) : NotePicker(definition(), parent) {}

std::optional<TFormPilihNotaPenjualan::Note> TFormPilihNotaPenjualan::current() const
{
    // There is no note while the list is empty or no row is selected.
    if (list()->isEmpty() || list()->currentRow() < 0)
        return std::nullopt;
    return Note{list()->currentValue(QStringLiteral("IDPenjualan")).toString(),
                list()->currentValue(QStringLiteral("Flag")).toString()};
}

std::optional<TFormPilihNotaPenjualan::Note> TFormPilihNotaPenjualan::step(int step)
{
    // The target row is computed before the bounds check. From row 0 with step -1 it gives -1, and
    // from row 4 of five with step 1 it gives 5, past rowCountAll(). Both return nullopt and leave
    // the selection where it was.
    const int row = list()->currentRow() + step;
    if (list()->isEmpty() || row < 0 || row >= list()->rowCountAll())
        return std::nullopt;
    list()->setCurrentRow(row);
    return current();
}
