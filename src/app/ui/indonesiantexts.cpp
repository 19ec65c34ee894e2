/*
 * Gives Qt's built-in dialogs and controls Indonesian texts by installing two translators on the
 * application. A table translator answers any source text found in a fixed English-to-Indonesian
 * map, whatever context Qt passes. Qt's own qtbase Indonesian catalogue is added on top when the
 * installation ships it. Qt asks the last installed translator first, so the catalogue answers
 * where it can and the table covers what it leaves out. The map is built once, on the first
 * lookup, and shared by every later call.
 */
#include "indonesiantexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's English source texts and their Indonesian. Looked up by text alone,
// whatever Qt class asks: the program itself never asks a translator, and
// Qt moves texts between classes from one version to the next.
const QHash<QString, QString> &table()
{
    // A function-local static, so the hash is built on the first translation request and then
    // shared, and C++ runs that first initialisation only once even if two threads ask together.
    // Keys are matched exactly: "&Save" and "Save" are separate entries, so each mnemonic form Qt
    // uses needs its own line, and the translation may put its "&" on a different letter. Texts
    // with "%1" keep the placeholder so Qt can fill it in after the lookup.
    static const QHash<QString, QString> texts = {
        // Standard buttons (message boxes, input boxes, button boxes).
        {QStringLiteral("OK"), QStringLiteral("OK")},
        {QStringLiteral("&OK"), QStringLiteral("&OK")},
        {QStringLiteral("Save"), QStringLiteral("Simpan")},
        {QStringLiteral("&Save"), QStringLiteral("&Simpan")},
        {QStringLiteral("Save All"), QStringLiteral("Simpan Semua")},
        {QStringLiteral("Open"), QStringLiteral("Buka")},
        {QStringLiteral("&Open"), QStringLiteral("&Buka")},
        {QStringLiteral("&Yes"), QStringLiteral("&Ya")},
        {QStringLiteral("Yes to &All"), QStringLiteral("Ya untuk &Semua")},
        {QStringLiteral("&No"), QStringLiteral("&Tidak")},
        {QStringLiteral("N&o to All"), QStringLiteral("Tidak untuk S&emua")},
        {QStringLiteral("Abort"), QStringLiteral("Hentikan")},
        {QStringLiteral("Retry"), QStringLiteral("Ulangi")},
        {QStringLiteral("Ignore"), QStringLiteral("Abaikan")},
        {QStringLiteral("Close"), QStringLiteral("Tutup")},
        {QStringLiteral("&Close"), QStringLiteral("&Tutup")},
        {QStringLiteral("Cancel"), QStringLiteral("Batal")},
        {QStringLiteral("&Cancel"), QStringLiteral("&Batal")},
        {QStringLiteral("Discard"), QStringLiteral("Buang")},
        {QStringLiteral("Don't Save"), QStringLiteral("Jangan Simpan")},
        {QStringLiteral("Close without Saving"), QStringLiteral("Tutup tanpa Menyimpan")},
        {QStringLiteral("Help"), QStringLiteral("Bantuan")},
        {QStringLiteral("Apply"), QStringLiteral("Terapkan")},
        {QStringLiteral("Reset"), QStringLiteral("Atur Ulang")},
        {QStringLiteral("Restore Defaults"), QStringLiteral("Kembalikan Bawaan")},
        {QStringLiteral("Show Details..."), QStringLiteral("Tampilkan Rincian...")},
        {QStringLiteral("Hide Details..."), QStringLiteral("Sembunyikan Rincian...")},
        // File and folder dialogs.
        {QStringLiteral("&Choose"), QStringLiteral("&Pilih")},
        {QStringLiteral("Look in:"), QStringLiteral("Lihat di:")},
        {QStringLiteral("File &name:"), QStringLiteral("&Nama file:")},
        {QStringLiteral("Files of type:"), QStringLiteral("Jenis file:")},
        {QStringLiteral("Directory:"), QStringLiteral("Folder:")},
        {QStringLiteral("Back"), QStringLiteral("Kembali")},
        {QStringLiteral("Forward"), QStringLiteral("Maju")},
        {QStringLiteral("Parent Directory"), QStringLiteral("Folder Induk")},
        {QStringLiteral("Create New Folder"), QStringLiteral("Buat Folder Baru")},
        {QStringLiteral("List View"), QStringLiteral("Tampilan Daftar")},
        {QStringLiteral("Detail View"), QStringLiteral("Tampilan Rinci")},
        {QStringLiteral("Save As"), QStringLiteral("Simpan Sebagai")},
        {QStringLiteral("Find Directory"), QStringLiteral("Pilih Folder")},
        {QStringLiteral("New Folder"), QStringLiteral("Folder Baru")},
        {QStringLiteral("&New Folder"), QStringLiteral("&Folder Baru")},
        {QStringLiteral("&Rename"), QStringLiteral("&Ganti Nama")},
        {QStringLiteral("&Delete"), QStringLiteral("&Hapus")},
        {QStringLiteral("Show &hidden files"), QStringLiteral("Tampilkan file &tersembunyi")},
        {QStringLiteral("Recent Places"), QStringLiteral("Tempat Terakhir")},
        {QStringLiteral("Sidebar"), QStringLiteral("Panel Samping")},
        {QStringLiteral("All Files (*)"), QStringLiteral("Semua File (*)")},
        {QStringLiteral("Computer"), QStringLiteral("Komputer")},
        {QStringLiteral("My Computer"), QStringLiteral("Komputer")},
        {QStringLiteral("Name"), QStringLiteral("Nama")},
        {QStringLiteral("Size"), QStringLiteral("Ukuran")},
        {QStringLiteral("Type"), QStringLiteral("Jenis")},
        {QStringLiteral("Kind"), QStringLiteral("Jenis")},
        {QStringLiteral("Date Modified"), QStringLiteral("Tanggal Diubah")},
        {QStringLiteral("Folder"), QStringLiteral("Folder")},
        {QStringLiteral("File Folder"), QStringLiteral("Folder")},
        {QStringLiteral("%1 already exists.\nDo you want to replace it?"),
         QStringLiteral("%1 sudah ada.\nApakah akan ditimpa?")},
        {QStringLiteral("Are you sure you want to delete '%1'?"),
         QStringLiteral("Apakah yakin '%1' akan dihapus?")},
        // Print preview and print dialog.
        {QStringLiteral("Print Preview"), QStringLiteral("Pratinjau Cetak")},
        {QStringLiteral("Print"), QStringLiteral("Cetak")},
        {QStringLiteral("&Print"), QStringLiteral("&Cetak")},
        {QStringLiteral("Print to File (PDF)"), QStringLiteral("Cetak ke File (PDF)")},
        {QStringLiteral("Next page"), QStringLiteral("Halaman berikutnya")},
        {QStringLiteral("Previous page"), QStringLiteral("Halaman sebelumnya")},
        {QStringLiteral("First page"), QStringLiteral("Halaman pertama")},
        {QStringLiteral("Last page"), QStringLiteral("Halaman terakhir")},
        {QStringLiteral("Fit width"), QStringLiteral("Sesuaikan lebar")},
        {QStringLiteral("Fit page"), QStringLiteral("Sesuaikan halaman")},
        {QStringLiteral("Zoom in"), QStringLiteral("Perbesar")},
        {QStringLiteral("Zoom out"), QStringLiteral("Perkecil")},
        {QStringLiteral("Portrait"), QStringLiteral("Tegak")},
        {QStringLiteral("Landscape"), QStringLiteral("Mendatar")},
        {QStringLiteral("Show single page"), QStringLiteral("Satu halaman")},
        {QStringLiteral("Show facing pages"), QStringLiteral("Halaman berhadapan")},
        {QStringLiteral("Show overview of all pages"), QStringLiteral("Semua halaman")},
        {QStringLiteral("Page setup"), QStringLiteral("Atur halaman")},
        {QStringLiteral("Page Setup"), QStringLiteral("Atur Halaman")},
        {QStringLiteral("&Options >>"), QStringLiteral("&Pilihan >>")},
        {QStringLiteral("&Options <<"), QStringLiteral("&Pilihan <<")},
        {QStringLiteral("Copies:"), QStringLiteral("Jumlah salinan:")},
        {QStringLiteral("Printer"), QStringLiteral("Printer")},
        {QStringLiteral("Pages"), QStringLiteral("Halaman")},
        {QStringLiteral("Orientation"), QStringLiteral("Orientasi")},
        {QStringLiteral("Margins"), QStringLiteral("Margin")},
        // The edit menu of entry fields.
        {QStringLiteral("&Undo"), QStringLiteral("&Batalkan")},
        {QStringLiteral("&Redo"), QStringLiteral("&Ulangi")},
        {QStringLiteral("Cu&t"), QStringLiteral("Po&tong")},
        {QStringLiteral("&Copy"), QStringLiteral("&Salin")},
        {QStringLiteral("&Paste"), QStringLiteral("&Tempel")},
        {QStringLiteral("Delete"), QStringLiteral("Hapus")},
        {QStringLiteral("Select All"), QStringLiteral("Pilih Semua")},
        {QStringLiteral("Copy &Link Location"), QStringLiteral("Salin &Alamat Tautan")},
    };
    // Returned by reference to the static, so callers read the one shared table without copying
    // it.
    return texts;
}

// Answers from the table alone: the context, disambiguation and plural count Qt passes are
// ignored, so one entry serves every Qt class that asks for the same English text.
class TableTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    // No file is ever loaded into this translator, and with no file the base class reports itself
    // empty. This one still has the table to answer from, so it reports itself as not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // A text missing from the table yields a null QString, which Qt treats as no translation,
        // so the English source text is shown unchanged. The source arrives as UTF-8 bytes and is
        // converted before the lookup.
        return table().value(QString::fromUtf8(sourceText));
    }
};

} // namespace

// Both translators take app as parent, so they live until the application object is destroyed.
void installIndonesianQtTexts(QCoreApplication *app)
{
    // Installed first so that Qt's own Indonesian, when present, is asked
    // first (the last translator installed is asked first).
    auto *ours = new TableTranslator(app);
    // Swapping the order of the two installs would let the table override Qt's own wording
    // wherever both have an entry.
    QCoreApplication::installTranslator(ours);
    // qtbase_id is Qt's base translation catalogue for Indonesian, looked for in the translations
    // directory of the Qt installation in use. When load fails because the file is absent or
    // unreadable, the translator is deleted again so only the table answers.
    auto *qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_id"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
