/*
 * Builds the purchase side's TradeTables description once, on the first call, and returns the same
 * instance afterwards. The lines column list sets the positional order that the purchase store's
 * lineRow fills, so the two must change together.
 */
#include "purchasetables.h"

const TradeTables &purchaseTables()
{
    // A function-local static set by an immediately invoked lambda. C++ initialises it once, even
    // under concurrent first calls, and the returned reference stays valid for the program's life.
    static const TradeTables tables = [] {
        TradeTables t;
        t.header = {QStringLiteral("HPembelian"),
                    {QStringLiteral("IDPembelian"), QStringLiteral("IDUser"), QStringLiteral("IDSupplier"),
                     QStringLiteral("Tanggal"), QStringLiteral("NoBuktiToko"), QStringLiteral("NoBuktiSupplier"),
                     QStringLiteral("BayarKredit"), QStringLiteral("UangMuka"), QStringLiteral("Sisa"),
                     QStringLiteral("BatasTanggal"), QStringLiteral("Keterangan"), QStringLiteral("Total"),
                     QStringLiteral("DiskonPersen"), QStringLiteral("DiskonRp"), QStringLiteral("TOTALPAJAK"),
                     QStringLiteral("PajakPersen"), QStringLiteral("GrandTotal")}};
        t.key = QStringLiteral("IDPembelian");
        // Ten columns that match, one for one, the values lineRow builds. The last, FlagBonus, is
        // set to "1" for returned-goods lines and "0" for regular ones.
        t.lines = {QStringLiteral("DPembelian"),
                   {QStringLiteral("IDPembelian"), QStringLiteral("IDSatuan"), QStringLiteral("IDTypeBarang"),
                    QStringLiteral("HargaSat"), QStringLiteral("Qty"), QStringLiteral("DiskonPersen"),
                    QStringLiteral("DiskonRp"), QStringLiteral("HargaStlhDiskon"), QStringLiteral("Subtotal"),
                    QStringLiteral("FlagBonus")}};
        // The server function called for a new note number. partnerTable and partnerKey point at
        // the supplier master.
        t.numberFunction = QStringLiteral("BuatNotaBeli");
        t.partnerTable = QStringLiteral("MasterSupplier");
        t.partnerKey = QStringLiteral("IDSupplier");
        // Note, item, unit and stock left; dailyReportNote names the column that holds the note.
        t.dailyReport = {QStringLiteral("LaporanPembelianHarian"),
                         {QStringLiteral("NotaBeli"), QStringLiteral("KodeTypeBarang"), QStringLiteral("KodeSatuan"),
                          QStringLiteral("SisaStok")}};
        t.dailyReportNote = QStringLiteral("NotaBeli");
        // Nomor is issued by the server but passed (as 0) by position.
        t.returns = {QStringLiteral("ReturBeli"),
                     {QStringLiteral("Nomor"), QStringLiteral("IDUser"), QStringLiteral("IDTypeBarang"),
                      QStringLiteral("IDPembelian"), QStringLiteral("IDSatuan"), QStringLiteral("Tanggal"),
                      QStringLiteral("Jumlah"), QStringLiteral("JumlahBaik"), QStringLiteral("JenisGanti"),
                      QStringLiteral("IDTypeBarangGanti"), QStringLiteral("IDSatuanGanti"),
                      QStringLiteral("JumlahGanti"), QStringLiteral("Uang"), QStringLiteral("Keterangan")}};
        return t;
    }();
    return tables;
}
