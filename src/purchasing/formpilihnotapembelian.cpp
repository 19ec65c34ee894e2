/*
 * Configures the generic note picker for purchase notes: definition() fills one
 * NotePicker::Definition from the purchase tables, a select list, captions, two note-number
 * searches, the order and the grid columns, and the constructor hands it to NotePicker. Each mode
 * pairs a button label with a callback that opens the chosen note id in a shared window.
 */
#include "formpilihnotapembelian.h"

#include "formkoreksipembelian.h"
#include "formreturpembelian.h"
#include "purchasetables.h"
#include "sharedwindow.h"

NotePicker::Definition TFormPilihNotaPembelian::definition()
{
    // Each alias here names a grid column below; IFNULL keeps notes whose supplier row is missing
    // in the list, with an empty name.
    Definition d = tradeNotes(purchaseTables(),
                              QStringLiteral("DATE_FORMAT(h.Tanggal, '%d-%m-%y') AS TanggalNota, h.IDPembelian, "
                                             "h.NoBuktiToko, h.NoBuktiSupplier, IFNULL(p.NamaLengkap, '') AS NamaLengkap"));
    d.objectName = QStringLiteral("TFormPilihNotaPembelian");
    d.caption = QStringLiteral("  Pilih Nota Pembelian");
    d.allPartnersEntry = QStringLiteral(" <Tampilkan Semua Supplier>");
    d.namelessEntry = QStringLiteral("[Supplier tanpa nama]");
    d.searches = {{QStringLiteral("No. Bukti Toko"), QStringLiteral("EditNoBuktiToko"), QStringLiteral("h.NoBuktiToko"), 20},
                  {QStringLiteral("No. Bukti Supp"), QStringLiteral("EditNoBuktiSupp"), QStringLiteral("h.NoBuktiSupplier"), 20}};
    // Newest date first; the other keys keep notes of the same day in a fixed order.
    d.order = QStringLiteral("ORDER BY h.Tanggal DESC, h.IDPembelian, h.NoBuktiToko, h.NoBuktiSupplier");
    d.columns = {GridColumn::text(QStringLiteral("TanggalNota"), QStringLiteral("Tanggal"), 70),
                 GridColumn::text(QStringLiteral("IDPembelian"), QStringLiteral("No. Sistem"), 90),
                 GridColumn::text(QStringLiteral("NoBuktiToko"), QStringLiteral("No. Bukti Toko"), 120),
                 GridColumn::text(QStringLiteral("NoBuktiSupplier"), QStringLiteral("No. Bukti Supplier"), 120),
                 GridColumn::text(QStringLiteral("NamaLengkap"), QStringLiteral("Supplier"), 220)};
    // Listed in the same order as the Mode enum, so Correction (0) is the first entry and Return
    // (1) the second.
    d.modes = {{QStringLiteral("Koreksi Nota Pembelian [Ctrl + Enter]"),
                [](const QString &id) { sharedWindow<TFormKoreksiPembelian>().openNote(id); }},
               {QStringLiteral("Retur Nota Pembelian [Ctrl + Enter]"),
                [](const QString &id) { sharedWindow<TFormReturPembelian>().openNote(id); }}};
    return d;
}

TFormPilihNotaPembelian::TFormPilihNotaPembelian(QWidget *parent) : NotePicker(definition(), parent) {}
