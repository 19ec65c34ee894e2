/*
 * Turns one purchase transfer file into one purchase note. run reads and parses the file, then
 * importFile hands it to ImportedNotes::importAll, which claims its identity and, when the note is
 * new, calls writeNote inside the import transaction. writeNote checks the units and categories
 * the lines name, brings each line's item into the item master, and has
 * PurchaseStore::writeImported write the note. Any failure rolls all of it back, and a file
 * imported before is skipped.
 */
#include "purchaseimport.h"

#include "importednotes.h"
#include "importedpurchasenote.h"
#include "itemwriter.h"
#include "sqlstatement.h"
#include "transferfile.h"

#include <QSet>

namespace PurchaseImport {

namespace {

QStringList identity(const PurchaseFile &f)
{
    // These are the four identity values that NotaImport stores as Asal1 to Asal4. The date is
    // written as yyyy-MM-dd, so the same day gives the same text on every import.
    return {f.idSupplier, f.noBuktiToko, f.noBuktiSupplier, f.tanggal.toString(QStringLiteral("yyyy-MM-dd"))};
}

QString lineText(const PurchaseFileLine &l)
{
    return QStringLiteral(" (baris %1)").arg(l.firstLine);
}

// The keys of `table` among `keys`; the table and column come from this code.
std::optional<QSet<int>> existing(const QSqlDatabase &db, const QString &table, const QString &column,
                                  const QSet<int> &keys, QString *error)
{
    QSet<int> found;
    // With no keys no statement is run, because an IN list with no marks would not be valid SQL.
    if (keys.isEmpty())
        return found;
    QStringList marks;
    for (int i = 0; i < keys.size(); ++i)
        marks << QStringLiteral(":k%1").arg(i);
    // One placeholder per key checks the whole set in one statement: keys {3, 7} give "SELECT
    // IDSatuan FROM MasterSatuan WHERE IDSatuan IN (:k0,:k1)". The binding loop walks the set with
    // its own counter, and the set's order does not matter for IN.
    SqlStatement st(db, QStringLiteral("SELECT %2 FROM %1 WHERE %2 IN (%3)").arg(table, column, marks.join(QLatin1Char(','))));
    int i = 0;
    for (int key : keys)
        st.bind(QStringLiteral("k%1").arg(i++), key);
    if (!st.exec()) {
        *error = st.errorText();
        return std::nullopt;
    }
    while (st.query().next())
        found.insert(st.query().value(0).toInt());
    return found;
}

// The item with that code (the lowest key when codes are shared); 0 when none.
std::optional<int> itemByCode(const QSqlDatabase &db, const QString &code, QString *error)
{
    SqlStatement st(db, QStringLiteral("SELECT IDTypeBarang FROM MasterTypeBarang WHERE KodeBarang = :KodeBarang "
                                       "ORDER BY IDTypeBarang LIMIT 1"));
    st.bind(QStringLiteral("KodeBarang"), code);
    if (!st.exec()) {
        *error = st.errorText();
        return std::nullopt;
    }
    // 0 stands for a code not known here; bringItem passes it on to ItemWriter::bringImported,
    // which then creates the item.
    return st.query().next() ? st.query().value(0).toInt() : 0;
}

// The checks that need the database, before anything is written: units,
// and categories of the items that will be created.
bool checkKeys(const QSqlDatabase &db, const PurchaseFile &f, QString *error)
{
    QSet<int> units;
    QSet<int> categories;
    // The keys are collected into sets, so each master table is queried once however many lines
    // repeat a unit or category.
    for (const PurchaseFileLine &l : f.lines) {
        units.insert(l.idSatuan);
        categories.insert(l.idKategori);
    }
    const auto knownUnits = existing(db, QStringLiteral("MasterSatuan"), QStringLiteral("IDSatuan"), units, error);
    if (!knownUnits)
        return false;
    const auto knownCategories =
        existing(db, QStringLiteral("MasterKategori"), QStringLiteral("IDKategori"), categories, error);
    if (!knownCategories)
        return false;
    for (const PurchaseFileLine &l : f.lines) {
        if (!knownUnits->contains(l.idSatuan)) {
            *error = QStringLiteral("Satuan id: %1 tidak terdapat").arg(l.idSatuan) + lineText(l);
            return false;
        }
        // An unknown category matters only when the item code is new here: a line whose code
        // already has an item passes. The first failing line, in file order, is named.
        if (knownCategories->contains(l.idKategori))
            continue;
        const std::optional<int> item = itemByCode(db, l.kodeBarang, error);
        if (!item)
            return false;
        if (*item == 0) {
            *error = QStringLiteral("Kategori id: %1 untuk Kode Barang %2 tidak terdapat").arg(l.idKategori).arg(l.kodeBarang)
                + lineText(l);
            return false;
        }
    }
    return true;
}

// The item of a line: renamed when known, created when new; its unit row
// priced at the file's retail price, added when missing.
std::optional<int> bringItem(const QSqlDatabase &db, const PurchaseFileLine &l, QString *error)
{
    const std::optional<int> found = itemByCode(db, l.kodeBarang, error);
    if (!found)
        return std::nullopt;
    return ItemWriter::bringImported(db, *found,
                                     {.kodeBarang = l.kodeBarang,
                                      .namaBarang = l.namaBarang,
                                      .idKategori = l.idKategori,
                                      .idSatuan = l.idSatuan,
                                      .harga = l.harga},
                                     error);
}

// Brings every line's item in, then has the purchase store write the note:
// its number, or nullopt with the message in *error.
std::optional<QString> writeNote(const QSqlDatabase &db, const PurchaseFile &f, const QString &idUser,
                                 const QDate &today, QString *error)
{
    // This runs inside the import's transaction, after the claim, and before any item or note row
    // is written for this file.
    if (!checkKeys(db, f, error))
        return std::nullopt;
    ImportedPurchaseNote note{.idUser = idUser,
                              .idSupplier = f.idSupplier,
                              .tanggal = f.tanggal,
                              .noBuktiToko = f.noBuktiToko,
                              .noBuktiSupplier = f.noBuktiSupplier,
                              .batasTanggal = today,
                              .diskonPersen = f.diskonPersen,
                              .diskonRp = f.diskonRp,
                              .grandTotal = f.grandTotal,
                              .lines = {}};
    note.lines.reserve(f.lines.size());
    // Items are brought in line by line on the same connection. A code created for one line is
    // therefore found by itemByCode for a later line with the same code.
    for (const PurchaseFileLine &l : f.lines) {
        const std::optional<int> item = bringItem(db, l, error);
        if (!item)
            return std::nullopt;
        PurchaseLine line;
        line.idTypeBarang = *item;
        line.idSatuan = l.idSatuan;
        line.hargaSat = l.hargaSat;
        line.qty = l.qty;
        line.diskonPersen = l.diskonPersen;
        line.diskonRp = l.diskonRp;
        line.hargaStlhDiskon = l.hargaStlhDiskon;
        line.subtotal = l.subtotal;
        note.lines.append(line);
    }
    const PurchaseStore::Result written = PurchaseStore::writeImported(db, note);
    if (!written.ok) {
        *error = written.error;
        return std::nullopt;
    }
    return written.idPembelian;
}

} // namespace

TransferOutcome importFile(const QSqlDatabase &db, const PurchaseFile &file, const QString &idUser,
                           const QDate &today)
{
    // The sender is empty, so the claim treats a note imported before under any sender as known.
    // There is no prepare step, and the write ignores the index because the list holds only this
    // file's single note.
    return ImportedNotes::importAll(db, ImportedNotes::Kind::Purchase, QString(), {{identity(file), file.noBuktiToko}}, {},
                                    [&](qsizetype, QString *error) { return writeNote(db, file, idUser, today, error); });
}

TransferOutcome run(const QSqlDatabase &db, const QString &path, const QString &idUser, const QDate &today)
{
    QString error;
    // A file that cannot be read or parsed is refused with its message before the database is
    // touched.
    const std::optional<QStringList> lines = TransferFile::readLines(path, &error);
    if (!lines)
        return TransferOutcome::refused(error);
    const std::optional<PurchaseFile> file = PurchaseFile::read(*lines, &error);
    if (!file)
        return TransferOutcome::refused(error);
    return importFile(db, *file, idUser, today);
}

} // namespace PurchaseImport
