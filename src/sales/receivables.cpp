/*
 * Builds the one PaymentSide that gives the shared payment windows their receivables tables,
 * server function names, captions, columns and SQL fragments, and hands it out through
 * receivablesSide(). The fields fall into groups, one for each window that reads them: the tables
 * and functions, the payment window, the per-note dialog, the picker, and the list with its
 * printout. The note, customer and key names come from salesTables(), so they always match the
 * sales header definition. The CASE text for JenisNota is written once and used by every select
 * that shows the note kind.
 */
#include "receivables.h"

#include "salestables.h"

namespace {

// JenisNota as the receivables windows show it.
const QString kJenisNota = QStringLiteral(
    "CASE p.JenisNota WHEN 0 THEN 'Nota Umum Besar' WHEN 1 THEN 'Nota Umum Kecil' WHEN 2 THEN 'Nota Staples Besar' "
    "WHEN 3 THEN 'Nota Staples Kecil' ELSE 'Nota Lepas' END");

// Each field is filled once, in the order of the windows that use it. The object is copied out by
// value and is never changed after receivablesSide() stores it.
PaymentSide make()
{
    using Kind = PaymentColumn::Kind;
    using Field = PaymentNoteField::Kind;
    PaymentSide s;
    s.headerTable = QStringLiteral("HBayarPiutang");
    s.lineTable = QStringLiteral("DBayarPiutang");
    s.paymentKey = QStringLiteral("IDBayarPiutang");
    // The note and partner tables and keys are read from the sales table definition rather than
    // written here, so the receivables queries join the same HPenjualan and customer tables that
    // the sales store writes.
    s.noteTable = salesTables().header.name;
    s.noteKey = salesTables().key;
    s.partnerTable = salesTables().partnerTable;
    s.partnerKey = salesTables().partnerKey;
    // These two texts are names of server functions for the shared code to call. They are used as
    // they stand.
    s.numberFunction = QStringLiteral("BuatNotaBayarPiutang");
    s.lastPaymentFunction = QStringLiteral("CekBayarPiutangTerkahir");
    s.lineNoteFirst = true;

    s.paymentCaption = QStringLiteral("  Modul Pembayaran Piutang");
    s.correctionCaption = QStringLiteral("  Modul Pembayaran Piutang");
    s.partnerListName = QStringLiteral("DaftarCustomer");
    s.namelessEntry = QStringLiteral("[Customer tanpa nama]");
    s.allPartnersEntry = QStringLiteral(" <Tampilkan Semua Customer>");
    s.totalLabelName = QStringLiteral("LabelSisaPiutang");
    s.totalCaption = QStringLiteral("Daftar Sisa Piutang :");
    s.saveButton = QStringLiteral("Simpan Pembayaran Piutang [F9]");
    s.cancelButton = QStringLiteral("Batalkan Pembayaran Piutang");
    s.deleteButton = QStringLiteral("Hapus Pembayaran Piutang");
    s.cancelQuestion = QStringLiteral("Apakah yakin akan pembayaran Piutang dibatalkan?");
    // The dates come back as '%d-%m-%y' text, for example a sale on the 5th of March shows as
    // "05-03-" followed by the two-digit year. Sorting is therefore done by openNotesOrder, on the
    // columns themselves, and not on this text.
    s.openNotesSelect = QStringLiteral("DATE_FORMAT(p.Tanggal, '%d-%m-%y') AS Tanggal, p.IDPenjualan, p.NoBuktiToko, ")
        + kJenisNota + QStringLiteral(" AS JENISNOTA, p.GrandTotal, p.Sisa");
    // Each entry is a column or alias of openNotesSelect, its title, its width, and Kind::Money
    // for amounts. JENISNOTA here refers to the alias given to kJenisNota above.
    s.openNotesColumns = {{QStringLiteral("Tanggal"), QStringLiteral("Tanggal"), 70},
                          {QStringLiteral("IDPenjualan"), QStringLiteral("No. Sistem"), 100},
                          {QStringLiteral("NoBuktiToko"), QStringLiteral("No. Bukti Toko"), 130},
                          {QStringLiteral("JENISNOTA"), QStringLiteral("Jenis Nota"), 130},
                          {QStringLiteral("GrandTotal"), QStringLiteral("Grand Total"), 110, Kind::Money},
                          {QStringLiteral("Sisa"), QStringLiteral("Sisa Piutang"), 110, Kind::Money}};
    s.openNotesOrder = QStringLiteral("p.NoBuktiToko, p.JenisNota");
    // The line field is stored as JenisNota, but it is shown through the same CASE text, so a note
    // of kind 3 reads "Nota Staples Kecil" in its line.
    s.lineField = QStringLiteral("JenisNota");
    s.lineFieldTitle = QStringLiteral("Jenis Nota");
    s.lineFieldSql = kJenisNota;
    s.newLineStartsAtZero = false;
    s.saveFailure = QStringLiteral("Error Pesan: ");
    // With the prefix flag set, "Error Pesan: " is placed before the save failure text rather than
    // standing as the whole message.
    s.saveFailureIsPrefix = true;

    s.noteDialogCaption = QStringLiteral("  Pembayaran Piutang Per Nota");
    s.noteDialogButton = QStringLiteral("Simpan Pembayaran Piutang  [Enter]");
    // kJenisNota is aliased JenisNotaTeks here because the EditJenisNota field below reads that
    // column.
    s.noteSelect = QStringLiteral("p.Tanggal, p.IDPenjualan, p.NoBuktiToko, ") + kJenisNota
        + QStringLiteral(" AS JenisNotaTeks, p.UangMuka, p.BatasTanggal, p.Keterangan, p.Total, p.DiskonPersen, "
                         "p.DiskonRp, p.GrandTotal, p.Sisa, p.TotalPajak");
    // Each entry gives the widget's object name, its label, the noteSelect column it shows, and an
    // optional kind. The entries without a kind (system number, store number, note kind, remark)
    // are shown as plain text.
    s.noteFields = {{QStringLiteral("EditTanggal"), QStringLiteral("Tanggal Penjualan"), QStringLiteral("Tanggal"), Field::Date},
                    {QStringLiteral("EditNoSystem"), QStringLiteral("No. System"), QStringLiteral("IDPenjualan")},
                    {QStringLiteral("EditNoBukti"), QStringLiteral("No. Bukti Toko"), QStringLiteral("NoBuktiToko")},
                    {QStringLiteral("EditJenisNota"), QStringLiteral("Jenis Nota"), QStringLiteral("JenisNotaTeks")},
                    {QStringLiteral("EditUangMuka"), QStringLiteral("Uang Muka"), QStringLiteral("UangMuka"), Field::Money},
                    {QStringLiteral("EditBatasPelunasan"), QStringLiteral("Batas Pelunasan"), QStringLiteral("BatasTanggal"),
                     Field::Date},
                    {QStringLiteral("EditKeterangan"), QStringLiteral("Keterangan"), QStringLiteral("Keterangan")},
                    {QStringLiteral("EditTotal"), QStringLiteral("Total"), QStringLiteral("Total"), Field::Money},
                    {QStringLiteral("EditDiskon"), QStringLiteral("Diskon (%)"), QStringLiteral("DiskonPersen"), Field::Number},
                    {QStringLiteral("EditDiskonAkhirRp"), QStringLiteral("Diskon (Rp)"), QStringLiteral("DiskonRp"),
                     Field::Money},
                    {QStringLiteral("EditGrandTotal"), QStringLiteral("Grand Total"), QStringLiteral("GrandTotal"), Field::Money},
                    {QStringLiteral("EditSisaPiutang"), QStringLiteral("Sisa Piutang"), QStringLiteral("Sisa"), Field::Money},
                    {QStringLiteral("EditPajak"), QStringLiteral("Pajak"), QStringLiteral("TotalPajak"), Field::Money}};

    s.pickerCaption = QStringLiteral("  Pilih Transaksi Bayar Piutang Penjualan");
    s.pickerCorrectButton = QStringLiteral("Koreksi Nota Penjualan [Ctrl + Enter]");
    // No. Bukti Toko is a free-text search on p.NoBuktiToko, because its choice list is empty. For
    // Jenis Nota, the first choice is the "all" entry, and the other five follow the order of
    // kJenisNota: the values 0 to 3, then its ELSE.
    s.pickerSearches = {{QStringLiteral("EditNoBukti"), QStringLiteral("No. Bukti Toko"), QStringLiteral("p.NoBuktiToko"), {}},
                        {QStringLiteral("EditJenisNota"), QStringLiteral("Jenis Nota"), QStringLiteral("p.JenisNota"),
                         {QStringLiteral("[Semua Jenis Nota]"), QStringLiteral("Nota Umum Besar"),
                          QStringLiteral("Nota Umum Kecil"), QStringLiteral("Nota Staples Besar"),
                          QStringLiteral("Nota Staples Kecil"), QStringLiteral("Nota Lepas")}}};
    // The p, b and c aliases are those of the picker's own query. The rows are ordered by payment
    // date, then customer name, then store number and note kind.
    s.pickerOrder = QStringLiteral("b.Tanggal, c.NamaLengkap, p.NoBuktiToko, p.JenisNota");
    s.pickerColumns = {{QStringLiteral("IDBayarPiutang"), QStringLiteral("No. Sistem"), 100},
                       {QStringLiteral("Tanggal"), QStringLiteral("Tanggal"), 80},
                       {QStringLiteral("NamaLengkap"), QStringLiteral("Nama Customer"), 250},
                       {QStringLiteral("Keterangan"), QStringLiteral("Keterangan"), 250}};

    s.listCaption = QStringLiteral("  Daftar Piutang");
    s.listOrders = {QStringLiteral("Tanggal Transaksi Penjualan"), QStringLiteral("Tanggal Batas Pelunasan"),
                    QStringLiteral("Nama Customer")};
    // The two dates are formatted as dd-mm-yy text, like those of the open notes. A missing
    // customer row reads as an empty name, so the note still lists.
    s.listSelect = QStringLiteral(
        "p.IDPenjualan, IFNULL(c.NamaLengkap, '') AS NamaLengkap, DATE_FORMAT(p.Tanggal, '%d-%m-%y') AS TanggalJual, "
        "DATE_FORMAT(p.BatasTanggal, '%d-%m-%y') AS TanggalBatas, p.NoBuktiToko, p.GrandTotal, p.Sisa");
    s.listColumns = {{QStringLiteral("TanggalJual"), QStringLiteral("Tgl Jual"), 70},
                     {QStringLiteral("TanggalBatas"), QStringLiteral("Tgl Batas"), 70},
                     {QStringLiteral("IDPenjualan"), QStringLiteral("No. Sistem"), 100},
                     {QStringLiteral("NamaLengkap"), QStringLiteral("Nama Customer"), 180},
                     {QStringLiteral("NoBuktiToko"), QStringLiteral("No. Bukti Toko"), 130},
                     {QStringLiteral("GrandTotal"), QStringLiteral("Grand Total"), 110, Kind::Money},
                     {QStringLiteral("Sisa"), QStringLiteral("Sisa Piutang"), 110, Kind::Money},
                     {QStringLiteral("TanggalPembayaran"), QStringLiteral("Tanggal Pembayaran"), 120}};
    // Paid off with at least one payment: a cash note, or one the down
    // payment settled, is no receivable.
    s.listRule = QStringLiteral("EXISTS (SELECT 1 FROM DBayarPiutang d WHERE d.IDPenjualan = p.IDPenjualan)");
    // The total label sums only the rows shown in the list.
    s.totalOfListedRows = true;
    s.listTemplate = QStringLiteral("DaftarPiutang.frf");
    s.listDataset = QStringLiteral("DsLapPiutang");
    // These are the columns of the printed list, which the DsLapPiutang dataset of
    // DaftarPiutang.frf receives. They hold the same dates, amounts and customer name as the list
    // on screen.
    s.printSelect = QStringLiteral(
        "DATE_FORMAT(p.Tanggal, '%d-%m-%y') AS TanggalJual, DATE_FORMAT(p.BatasTanggal, '%d-%m-%y') AS TanggalBatas, "
        "p.IDPenjualan, p.NoBuktiToko, p.GrandTotal, p.Sisa, IFNULL(c.NamaLengkap, '') AS NamaLengkap");
    s.emptyListMessage = QStringLiteral("Tidak ada data piutang yang dapat ditampilkan!!!");
    s.printWithF4 = false;
    return s;
}

} // namespace

// The function-local static is built on the first call, and that start-up is thread-safe under
// C++11. Every later caller gets a reference to the same object, so the windows share one
// description.
const PaymentSide &receivablesSide()
{
    static const PaymentSide side = make();
    return side;
}
