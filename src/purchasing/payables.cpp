/*
 * Describes the payables side of the shared payment modules: tables, key columns, server
 * functions, captions, SQL fragments and grid columns for paying, correcting, picking and listing
 * supplier debts on purchase notes. make() fills one PaymentSide, taking the note and supplier
 * tables and keys from purchaseTables() so they match the purchase modules, and payablesSide()
 * builds it once and hands out that same instance afterwards. Column names such as TanggalBeli or
 * Sisa are the aliases of the select fragments beside them, so a renamed alias must change in both
 * places.
 */
#include "payables.h"

#include "purchasetables.h"

namespace {

// Fills the payables fields of a fresh PaymentSide and returns it by value; in this file only
// payablesSide calls it.
PaymentSide make()
{
    using Kind = PaymentColumn::Kind;
    using Field = PaymentNoteField::Kind;
    PaymentSide s;
    // Payment header and line tables, with IDBayarHutang as the payment key; the notes paid
    // against are the purchase notes from purchaseTables().
    s.headerTable = QStringLiteral("HBayarHutang");
    s.lineTable = QStringLiteral("DBayarHutang");
    s.paymentKey = QStringLiteral("IDBayarHutang");
    s.noteTable = purchaseTables().header.name;
    s.noteKey = purchaseTables().key;
    s.partnerTable = purchaseTables().partnerTable;
    s.partnerKey = purchaseTables().partnerKey;
    // Server functions are called by name, so these strings must equal the function names on the
    // server exactly.
    s.numberFunction = QStringLiteral("BuatNotaBayarHutang");
    s.lastPaymentFunction = QStringLiteral("CekBayarHutangTerkahir");
    s.lineNoteFirst = false;

    // The payment and the correction window carry the same caption; the leading spaces match the
    // other window captions.
    s.paymentCaption = QStringLiteral("  Modul Pembayaran Hutang");
    s.correctionCaption = QStringLiteral("  Modul Pembayaran Hutang");
    s.partnerListName = QStringLiteral("DaftarSupplier");
    s.namelessEntry = QStringLiteral("[Supplier tanpa nama]");
    s.allPartnersEntry = QStringLiteral(" <Tampilkan Semua Supplier>");
    s.totalLabelName = QStringLiteral("LabelSisaHutang");
    s.totalCaption = QStringLiteral("Daftar Sisa Hutang :");
    s.saveButton = QStringLiteral("Simpan Pembayaran Hutang [F9]");
    s.cancelButton = QStringLiteral("Batalkan Pembayaran Hutang");
    s.deleteButton = QStringLiteral("Hapus Pembayaran Hutang");
    s.cancelQuestion = QStringLiteral("Apakah yakin akan pembayaran hutang dibatalkan?");
    // Amounts rounded to whole rupiah and grouped by the server, in the
    // Indonesian form.
    s.openNotesSelect = QStringLiteral(
        "DATE_FORMAT(p.Tanggal, '%d-%m-%y') AS Tanggal, p.IDPembelian, p.NoBuktiToko, p.NoBuktiSupplier, "
        "FORMAT(p.GrandTotal, 0, 'id_ID') AS GrandTotal, FORMAT(p.Sisa, 0, 'id_ID') AS Sisa");
    // Tanggal, GrandTotal and Sisa arrive as server text: DATE_FORMAT gives
    // day-month-two-digit-year, and FORMAT(…, 0, 'id_ID') turns 1234567.8 into 1.234.568.
    s.openNotesColumns = {{QStringLiteral("Tanggal"), QStringLiteral("Tanggal"), 70},
                          {QStringLiteral("IDPembelian"), QStringLiteral("No. Sistem"), 100},
                          {QStringLiteral("NoBuktiToko"), QStringLiteral("No. Bukti Toko"), 130},
                          {QStringLiteral("NoBuktiSupplier"), QStringLiteral("No. Bukti Supplier"), 130},
                          {QStringLiteral("GrandTotal"), QStringLiteral("GrandTotal"), 110, Kind::Figure},
                          {QStringLiteral("Sisa"), QStringLiteral("Sisa"), 110, Kind::Figure}};
    // Open notes are listed by the store's note number, then by the supplier's.
    s.openNotesOrder = QStringLiteral("p.NoBuktiToko, p.NoBuktiSupplier");
    // Each payment line shows the note's supplier number, read through p.NoBuktiSupplier.
    s.lineField = QStringLiteral("NoBuktiSupplier");
    s.lineFieldTitle = QStringLiteral("No. Bukti Supplier");
    s.lineFieldSql = QStringLiteral("p.NoBuktiSupplier");
    s.newLineStartsAtZero = true;
    s.saveFailure = QStringLiteral("Gagal disimpan, terdapat kesalahan!!!");
    s.saveFailureIsPrefix = false;

    s.noteDialogCaption = QStringLiteral("  Pembayaran Hutang Per Nota");
    s.noteDialogButton = QStringLiteral("Simpan Pembayaran Hutang  [Enter]");
    s.noteSelect = QStringLiteral("p.Tanggal, p.IDPembelian, p.NoBuktiToko, p.NoBuktiSupplier, p.Total, p.DiskonPersen, "
                                  "p.DiskonRp, p.GrandTotal, p.UangMuka, p.BatasTanggal, p.Keterangan, p.Sisa");
    // Each entry is the field's object name, its caption, the noteSelect column it shows and,
    // where given, its kind; the twelve columns of noteSelect each have one field, in the same
    // order.
    s.noteFields = {{QStringLiteral("EditTanggal"), QStringLiteral("Tanggal Pembelian"), QStringLiteral("Tanggal"), Field::Date},
                    {QStringLiteral("EditNoSystem"), QStringLiteral("No. System"), QStringLiteral("IDPembelian")},
                    {QStringLiteral("EditNoBukti"), QStringLiteral("No. Bukti Toko"), QStringLiteral("NoBuktiToko")},
                    {QStringLiteral("EditNoBuktiSupplier"), QStringLiteral("No. Bukti Supp"), QStringLiteral("NoBuktiSupplier")},
                    {QStringLiteral("EditTotal"), QStringLiteral("Total"), QStringLiteral("Total"), Field::Money},
                    {QStringLiteral("EditDiskon"), QStringLiteral("Diskon (%)"), QStringLiteral("DiskonPersen"), Field::Number},
                    {QStringLiteral("EditDiskonAkhirRp"), QStringLiteral("Diskon (Rp)"), QStringLiteral("DiskonRp"),
                     Field::Money},
                    {QStringLiteral("EditGrandTotal"), QStringLiteral("Grand Total"), QStringLiteral("GrandTotal"), Field::Money},
                    {QStringLiteral("EditUangMuka"), QStringLiteral("Uang Muka"), QStringLiteral("UangMuka"), Field::Money},
                    {QStringLiteral("EditBatasPelunasan"), QStringLiteral("Batas Pelunasan"), QStringLiteral("BatasTanggal"),
                     Field::Date},
                    {QStringLiteral("EditKeterangan"), QStringLiteral("Keterangan"), QStringLiteral("Keterangan")},
                    {QStringLiteral("EditSisaHutang"), QStringLiteral("Sisa Hutang"), QStringLiteral("Sisa"), Field::Money}};

    s.pickerCaption = QStringLiteral("  Pilih Transaksi Bayar Hutang Pembelian");
    s.pickerCorrectButton = QStringLiteral("Koreksi Nota Pembelian [Ctrl + Enter]");
    // Two note-number searches over alias p; the last member of each is left empty.
    s.pickerSearches = {{QStringLiteral("EditNoBukti"), QStringLiteral("No. Bukti Toko"), QStringLiteral("p.NoBuktiToko"), {}},
                        {QStringLiteral("EditNoBuktiSupplier"), QStringLiteral("No. Bukti Supplier"),
                         QStringLiteral("p.NoBuktiSupplier"), {}}};
    // Sorted by b.Tanggal, then c.NamaLengkap, then the two note numbers; b and c are aliases of
    // the picker's query.
    s.pickerOrder = QStringLiteral("b.Tanggal, c.NamaLengkap, p.NoBuktiToko, p.NoBuktiSupplier");
    s.pickerColumns = {{QStringLiteral("IDBayarHutang"), QStringLiteral("No. Sistem"), 100},
                       {QStringLiteral("Tanggal"), QStringLiteral("Tanggal"), 80},
                       {QStringLiteral("NamaLengkap"), QStringLiteral("Nama Supplier"), 250},
                       {QStringLiteral("Keterangan"), QStringLiteral("Keterangan"), 250}};

    s.listCaption = QStringLiteral("  Daftar Hutang");
    // The debt list's three sort choices, in the order offered.
    s.listOrders = {QStringLiteral("Tanggal Transaksi Pembelian"), QStringLiteral("Tanggal Batas Pelunasan"),
                    QStringLiteral("Nama Supplier")};
    s.listSelect = QStringLiteral(
        "p.IDPembelian, IFNULL(c.NamaLengkap, '') AS NamaLengkap, DATE_FORMAT(p.Tanggal, '%d-%m-%y') AS TanggalBeli, "
        "DATE_FORMAT(p.BatasTanggal, '%d-%m-%y') AS TanggalBatas, p.NoBuktiToko, p.GrandTotal, p.Sisa");
    // GrandTotal and Sisa come unformatted here, unlike the FORMAT text of the open notes, and are
    // marked Money rather than Figure.
    s.listColumns = {{QStringLiteral("TanggalBeli"), QStringLiteral("Tgl Beli"), 70},
                     {QStringLiteral("TanggalBatas"), QStringLiteral("Tgl Batas"), 70},
                     {QStringLiteral("IDPembelian"), QStringLiteral("No. Sistem"), 100},
                     {QStringLiteral("NamaLengkap"), QStringLiteral("Nama Supplier"), 200},
                     {QStringLiteral("NoBuktiToko"), QStringLiteral("No. Bukti Toko"), 130},
                     {QStringLiteral("GrandTotal"), QStringLiteral("Grand Total"), 110, Kind::Money},
                     {QStringLiteral("Sisa"), QStringLiteral("Sisa Hutang"), 110, Kind::Money},
                     {QStringLiteral("TanggalPembayaran"), QStringLiteral("Tgl Pembayaran"), 110}};
    // Bought on credit and paid off (by payments or by the down payment).
    s.listRule = QStringLiteral("p.BayarKredit = '1'");
    s.totalOfListedRows = false;
    // printSelect adds NoBuktiSupplier to what listSelect reads for the grid.
    s.listTemplate = QStringLiteral("DaftarHutang.frf");
    s.listDataset = QStringLiteral("DsLapHutang");
    s.printSelect = QStringLiteral(
        "DATE_FORMAT(p.Tanggal, '%d-%m-%y') AS TanggalBeli, DATE_FORMAT(p.BatasTanggal, '%d-%m-%y') AS TanggalBatas, "
        "p.IDPembelian, p.NoBuktiToko, p.NoBuktiSupplier, p.GrandTotal, p.Sisa, IFNULL(c.NamaLengkap, '') AS NamaLengkap");
    s.emptyListMessage = QStringLiteral("Tidak ada data hutang yang dapat ditampilkan!!!");
    s.printWithF4 = true;
    return s;
}

} // namespace

const PaymentSide &payablesSide()
{
    // A function-local static: built by make() on the first call, with thread-safe initialisation
    // under C++11 rules, and the same object is returned to every caller after that.
    static const PaymentSide side = make();
    return side;
}
