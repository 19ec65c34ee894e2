/*
 * Exports one purchase note to a text file in the program's purchase transfer folder. exportNote
 * runs fixed steps in order: the local checks, the settings, the server's date, each line unit's
 * category and selling price, and the file lines built from note and facts. Any failure stops
 * there with its message. The file name comes from the settings' name and the server date, so a
 * second export on the same day finds the file and asks confirmOverwrite first. Outcome tells
 * Refused, Failed, Cancelled and Written apart.
 */
#include "purchasetransfer.h"

#include "purchasefile.h"
#include "settingawal.h"
#include "sqlstatement.h"
#include "transferfile.h"
#include "transferpaths.h"

#include <QDir>
#include <QFileInfo>

namespace PurchaseTransfer {

QString exportProblem(const PurchaseNote &note, const QString &namaSupplier)
{
    // Checks run in this order and only the first problem is returned. An empty string means the
    // note may be exported, which exportNote tests with isEmpty.
    if (note.noBuktiToko.isEmpty())
        return QStringLiteral("No Bukti Kosong");
    if (note.idSupplier.isEmpty() || namaSupplier.isEmpty())
        return QStringLiteral("Kode Supplier Kosong");
    if (note.lines.isEmpty())
        return QStringLiteral("Detail Kosong");
    return {};
}

std::optional<Facts> readFacts(const QSqlDatabase &db, const PurchaseNote &note, QString *error)
{
    Facts facts;
    for (const PurchaseLine &line : note.lines) {
        const UnitKey key{line.idTypeBarang, line.idSatuan};
        // Units already looked up are skipped, so a note with the same item and unit on three
        // lines sends one query.
        if (facts.contains(key))
            continue;
        SqlStatement st(db, QStringLiteral(
            "SELECT m.IDKategori, d.Harga FROM MasterTypeBarang m, DSatuan d "
            "WHERE m.IDTypeBarang = :IDTypeBarang AND d.IDTypeBarang = m.IDTypeBarang "
            "AND d.IDSatuan = :IDSatuan"));
        st.bind({{QStringLiteral("IDTypeBarang"), line.idTypeBarang}, {QStringLiteral("IDSatuan"), line.idSatuan}});
        if (!st.exec()) {
            if (error)
                *error = st.errorText();
            return std::nullopt;
        }
        // A unit with no matching row is left out of the map rather than failing here. lines()
        // then reports it by code and unit name.
        if (st.query().next())
            facts.insert(key, UnitFacts{st.query().value(0).toInt(), Decimal::fromDb(st.query().value(1))});
    }
    return facts;
}

std::optional<QStringList> lines(const PurchaseNote &note, const Facts &facts, QString *error)
{
    PurchaseFile file;
    file.tanggal = note.tanggal;
    file.noBuktiToko = note.noBuktiToko;
    file.noBuktiSupplier = note.noBuktiSupplier;
    file.idSupplier = note.idSupplier;
    file.diskonPersen = note.diskonPersen;
    file.diskonRp = note.diskonRp;
    file.grandTotal = note.grandTotal;
    for (const PurchaseLine &line : note.lines) {
        const auto fact = facts.constFind(UnitKey{line.idTypeBarang, line.idSatuan});
        // The first line whose unit has no facts aborts the whole file, so no partial content is
        // returned.
        if (fact == facts.constEnd()) {
            if (error)
                *error = QStringLiteral("Kode Barang %1 dengan satuan %2 tidak terdapat").arg(line.kode, line.satuan);
            return std::nullopt;
        }
        // Category and selling price come from facts; everything else is the note line as entered.
        file.lines << PurchaseFileLine{line.idTypeBarang, line.kode, line.namaBarang, line.idSatuan, line.satuan,
                                       line.hargaSat, line.qty, line.diskonPersen, line.diskonRp,
                                       line.hargaStlhDiskon, line.subtotal, fact->idKategori, fact->harga, 0};
    }
    return file.fileLines();
}

QString folder(const QString &programFolder)
{
    return TransferPaths::purchaseFolder(programFolder);
}

QString fileName(const QString &nama, const QDate &date)
{
    // Every export on one date gets the same name for the same settings name, which is why an
    // existing file means an earlier export that day.
    return TransferFile::fileName(nama, QStringLiteral("-etb-"), date, QStringLiteral(".etb"));
}

QString filePath(const QString &programFolder, const QString &nama, const QDate &date)
{
    return QDir(folder(programFolder)).filePath(fileName(nama, date));
}

QString overwriteQuestion()
{
    return QStringLiteral("File export hari ini sudah ada, ditimpa?");
}

QString doneMessage(const QString &path)
{
    return QStringLiteral("Export Pembelian sebagai file di:  ")
        + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) + QStringLiteral("  ");
}

Outcome exportNote(const QSqlDatabase &db, const QString &programFolder, const PurchaseNote &note,
                   const QString &namaSupplier, const std::function<bool(const QString &question)> &confirmOverwrite)
{
    Outcome outcome;
    outcome.message = exportProblem(note, namaSupplier);
    if (!outcome.message.isEmpty()) {
        outcome.kind = Outcome::Kind::Refused;
        return outcome;
    }
    // From here, each early return is Failed, with the message the failing step wrote into
    // outcome.message.
    outcome.kind = Outcome::Kind::Failed;
    const std::optional<SettingAwal> settings = SettingAwal::read(db, &outcome.message);
    if (!settings)
        return outcome;
    // The server's date, not the workstation's, names the file, so workstations with different
    // clocks produce the same name.
    const std::optional<QDate> today = TransferPaths::serverDate(db, &outcome.message);
    if (!today)
        return outcome;
    const std::optional<Facts> facts = readFacts(db, note, &outcome.message);
    if (!facts)
        return outcome;
    const std::optional<QStringList> content = lines(note, *facts, &outcome.message);
    if (!content)
        return outcome;

    outcome.path = filePath(programFolder, settings->nama, *today);
    // confirmOverwrite is asked only when the file exists. Declining gives Cancelled with an empty
    // message and the path already set.
    if (TransferFile::exists(outcome.path) && !confirmOverwrite(overwriteQuestion())) {
        outcome.kind = Outcome::Kind::Cancelled;
        outcome.message.clear();
        return outcome;
    }
    // Replace is passed because the file either did not exist or its overwrite was confirmed. A
    // write failure leaves the kind Failed.
    if (!TransferFileWriter(*content).write(outcome.path, TransferFileWriter::Existing::Replace, &outcome.message))
        return outcome;
    outcome.kind = Outcome::Kind::Written;
    outcome.message = doneMessage(outcome.path);
    return outcome;
}

} // namespace PurchaseTransfer
