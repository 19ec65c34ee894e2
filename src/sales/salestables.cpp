/*
 * Builds, once, the description of the sales side's tables that the shared trade code reads: each
 * table entry pairs a table name with its column list, and the other fields name the keys, the
 * number function and the partner table. The purchase side has its own description, and
 * ImportedNotes::claim picks one of the two by the note's kind.
 */
#include "salestables.h"

const TradeTables &salesTables()
{
    // A function-local static built by an immediately invoked lambda: the lambda runs on the first
    // call only, C++ makes that initialisation thread-safe, and every caller gets a reference to
    // the same object for the program's lifetime.
    static const TradeTables tables = [] {
        TradeTables t;
        t.header = {QStringLiteral("HPenjualan"),
                    {QStringLiteral("IDPenjualan"), QStringLiteral("IDUser"), QStringLiteral("IDCustomer"),
                     QStringLiteral("Tanggal"), QStringLiteral("JenisNota"), QStringLiteral("NoBuktiToko"),
                     QStringLiteral("BayarKredit"), QStringLiteral("UangMuka"), QStringLiteral("Sisa"),
                     QStringLiteral("BatasTanggal"), QStringLiteral("Keterangan"), QStringLiteral("Total"),
                     QStringLiteral("DiskonPersen"), QStringLiteral("DiskonRp"), QStringLiteral("TotalPajak"),
                     QStringLiteral("PajakPersen"), QStringLiteral("GrandTotal"), QStringLiteral("flag"),
                     QStringLiteral("kaliexpedisi"), QStringLiteral("hargaexpedisiper"),
                     QStringLiteral("idrutepengiriman"), QStringLiteral("keteranganexpedisi"),
                     QStringLiteral("totalexpedisi")}};
        // ImportedNotes::claim joins HPenjualan on this column to NotaImport.IDNota, so a sales
        // note recorded as imported counts as present only while its header row still exists.
        t.key = QStringLiteral("IDPenjualan");
        t.lines = {QStringLiteral("DPenjualan"),
                   {QStringLiteral("IDPenjualan"), QStringLiteral("IDTypeBarang"), QStringLiteral("IDSatuan"),
                    QStringLiteral("HargaSat"), QStringLiteral("Tax"), QStringLiteral("Qty"),
                    QStringLiteral("DiskonPersen"), QStringLiteral("DiskonRp"), QStringLiteral("HargaStlhDiskon"),
                    QStringLiteral("Subtotal"), QStringLiteral("SubTotalSblmPajak"), QStringLiteral("FlagBonus"),
                    QStringLiteral("HargaBeli")}};
        // The line key is not among the line columns listed above; SalesExport orders each note's
        // lines by it.
        t.lineKey = QStringLiteral("IDDPenjualan");
        // The server function that SalesStore documents as issuing a new note's number.
        t.numberFunction = QStringLiteral("BuatNotaJual");
        t.partnerTable = QStringLiteral("MasterCustomer");
        t.partnerKey = QStringLiteral("IDCustomer");
        t.dailyReport = {QStringLiteral("LaporanPenjualanHarian"),
                         {QStringLiteral("NotaJual"), QStringLiteral("KodeTypeBarang"), QStringLiteral("KodeSatuan"),
                          QStringLiteral("SisaStok")}};
        t.dailyReportNote = QStringLiteral("NotaJual");
        // Nomor is issued by the server but passed (as 0) by position.
        t.returns = {QStringLiteral("ReturJual"),
                     {QStringLiteral("Nomor"), QStringLiteral("IDSatuan"), QStringLiteral("IDTypeBarang"),
                      QStringLiteral("IDUser"), QStringLiteral("IDPenjualan"), QStringLiteral("Tanggal"),
                      QStringLiteral("Pembawa"), QStringLiteral("Jumlah"), QStringLiteral("JumlahBaik"),
                      QStringLiteral("JenisGanti"), QStringLiteral("IDTypeBarangGanti"),
                      QStringLiteral("IDSatuanGanti"), QStringLiteral("JumlahGanti"), QStringLiteral("Uang"),
                      QStringLiteral("Keterangan")}};
        t.taxInvoices = {QStringLiteral("FakturPajak"),
                         {QStringLiteral("IDPenjualan"), QStringLiteral("Tanggal"), QStringLiteral("NomorSeri"),
                          QStringLiteral("NPPKP"), QStringLiteral("Jenis")}};
        return t;
    }();
    return tables;
}
