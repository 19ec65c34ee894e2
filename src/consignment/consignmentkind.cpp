/*
 * Builds each consignment kind once, on the first call, in a function-local static initialised by
 * a lambda, and returns a reference to it. Callers may keep that reference for the rest of the
 * program, and C++ makes the first initialisation thread-safe. Each factory fills every text
 * field; only returned() changes discountColumns from its default.
 */
#include "consignmentkind.h"

const ConsignmentKind &ConsignmentKind::delivery()
{
    static const ConsignmentKind kind = [] {
        ConsignmentKind k;
        // The id must match the factory, because ConsignmentNotePicker indexes its per-kind array
        // by int(id) and dispatches corrections on it.
        k.id = Id::Delivery;
        k.headerTable = QStringLiteral("HTitipan");
        k.keyColumn = QStringLiteral("IDTitipan");
        k.lineTable = QStringLiteral("DTitipan");
        // Named for the number function; the store builds its statements from these names, so they
        // must be exact table, column and function names.
        k.numberFunction = QStringLiteral("BuatNotaTitipan");
        k.objectName = QStringLiteral("TFormTitipan");
        k.caption = QStringLiteral("  Modul Titipan");
        // Each kind has its own failure prefix, which goes in front of the server's text when a
        // save fails.
        k.saveFailure = QStringLiteral("Terjadi kesalahan dengan kode:!!! ");
        k.correctionObjectName = QStringLiteral("TFormKoreksiTitipan");
        k.correctionCaption = QStringLiteral("  Modul Koreksi Titipan");
        k.correctionSaveFailure = QStringLiteral("Gagal disimpan, terdapat kesalahan!!!");
        k.pickerObjectName = QStringLiteral("TFormPilihNotaTitipan");
        k.pickerCaption = QStringLiteral("  Pilih Nota Titipan");
        k.pickerOpenCaption = QStringLiteral("Koreksi Nota Titipan [Ctrl + Enter]");
        k.printTitle = QStringLiteral("Nota Titipan");
        // A file name under the Laporan folder, one per kind, for the dot-matrix note.
        k.textTemplate = QStringLiteral("NotaTitipan.txt");
        return k;
    }();
    return kind;
}

const ConsignmentKind &ConsignmentKind::sold()
{
    static const ConsignmentKind kind = [] {
        ConsignmentKind k;
        k.id = Id::Sold;
        // The sold kind reads and writes its own header and line tables, keyed by
        // IDTitipanTerjual.
        k.headerTable = QStringLiteral("HTitipanTerjual");
        k.keyColumn = QStringLiteral("IDTitipanTerjual");
        k.lineTable = QStringLiteral("DTitipanTerjual");
        k.numberFunction = QStringLiteral("BuatNotaTitipanTerjual");
        k.objectName = QStringLiteral("TFormTitipanTerjual");
        k.caption = QStringLiteral("Modul Titipan Terjual");
        k.saveFailure = QStringLiteral("Gagal disimpan, terdapat kesalahan!!!");
        k.correctionObjectName = QStringLiteral("TFormKoreksiTitipanTerjual");
        k.correctionCaption = QStringLiteral("  Modul Koreksi TitipanTerjual");
        k.correctionSaveFailure = QStringLiteral("Gagal disimpan, terdapat kesalahan ! ");
        k.pickerObjectName = QStringLiteral("TFormPilihNotaTitipanTerjual");
        k.pickerCaption = QStringLiteral("  Pilih Nota TitipanTerjual");
        k.pickerOpenCaption = QStringLiteral("Koreksi Nota TitipanTerjual [Ctrl + Enter]");
        k.printTitle = QStringLiteral("Nota Titipan Terjual");
        k.textTemplate = QStringLiteral("NotaTitipanLaku.txt");
        return k;
    }();
    return kind;
}

const ConsignmentKind &ConsignmentKind::returned()
{
    static const ConsignmentKind kind = [] {
        ConsignmentKind k;
        k.id = Id::Returned;
        k.headerTable = QStringLiteral("HKembaliTitipan");
        k.keyColumn = QStringLiteral("IDKembaliTitipan");
        k.lineTable = QStringLiteral("DKembaliTitipan");
        k.numberFunction = QStringLiteral("BuatNotaKembaliTitipan");
        // The returned kind is the only one without discount columns: its header ends after Total,
        // and its entry window shows no discount fields.
        k.discountColumns = false;
        k.objectName = QStringLiteral("TFormKembaliTitipan");
        k.caption = QStringLiteral("  Modul Kembali Titipan");
        k.saveFailure = QStringLiteral("Gagal disimpan, terdapat kesalahan!!! ");
        k.correctionObjectName = QStringLiteral("TFormKoreksiTitipanKembali");
        k.correctionCaption = QStringLiteral("  Modul KembaliTitipan");
        k.correctionSaveFailure = QStringLiteral("Gagal disimpan, terdapat kesalahan!!!");
        k.pickerObjectName = QStringLiteral("TFormPilihNotaTitipanKembali");
        k.pickerCaption = QStringLiteral("  Pilih Nota KembaliTitipan");
        k.pickerOpenCaption = QStringLiteral("Koreksi Nota Kembali Titipan [Ctrl + Enter]");
        k.printTitle = QStringLiteral("Nota Kembali Titipan");
        k.textTemplate = QStringLiteral("NotaTitipanRetur.txt");
        return k;
    }();
    return kind;
}
