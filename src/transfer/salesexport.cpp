#include "salesexport.h"

#include "dbconnection.h"
#include "numbertext.h"
#include "salesfile.h"
#include "sqlstatement.h"
#include "transferfile.h"

#include <QDir>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace SalesExport {

namespace {

// Both statements select the range by Tanggal through its index: from the
// first day's midnight up to, not including, the day after the last.
const QString kRange = QStringLiteral("h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai");

constexpr int kHeaderValues = 17;
constexpr int kLineValues = 12;

QString dateText(const QVariant &value)
{
    return value.toDate().toString(SalesFile::dateFormat());
}

// The notes' header values, in the file's order, 17 a note: the file gives
// the number of notes first, so the headers are read before the lines.
struct Headers {
    QStringList values;
    QHash<QString, qsizetype> byId; // IDPenjualan -> note
    qsizetype count() const { return values.size() / kHeaderValues; }
    const QString &id(qsizetype note) const { return values.at(note * kHeaderValues); }
};

bool readHeaders(const QSqlDatabase &db, const SqlStatement::Params &range, Headers *out, QString *error)
{
    using NumberText::plainFromDb;
    SqlStatement headers(db, QStringLiteral(
        "SELECT h.IDPenjualan, h.IDUser, h.IDCustomer, DATE(h.Tanggal), h.JenisNota, h.NoBuktiToko, h.BayarKredit, "
        "h.UangMuka, h.Sisa, h.BatasTanggal, h.Total, h.DiskonPersen, h.DiskonRp, h.TotalPajak, "
        "IFNULL(h.PajakPersen, 0), h.GrandTotal, h.flag FROM HPenjualan h WHERE %1 "
        "ORDER BY h.Tanggal, h.IDPenjualan").arg(kRange));
    headers.setForwardOnly(true);
    headers.bind(range);
    if (!headers.exec()) {
        *error = headers.errorText();
        return false;
    }
    QSqlQuery &h = headers.query();
    while (h.next()) {
        const QString id = h.value(0).toString();
        out->byId.insert(id, out->count());
        out->values << id << h.value(1).toString() << h.value(2).toString() << dateText(h.value(3))
                    << QString::number(h.value(4).toInt()) << h.value(5).toString() << h.value(6).toString()
                    << plainFromDb(h.value(7)) << plainFromDb(h.value(8)) << dateText(h.value(9))
                    << plainFromDb(h.value(10)) << plainFromDb(h.value(11)) << plainFromDb(h.value(12))
                    << plainFromDb(h.value(13)) << plainFromDb(h.value(14)) << plainFromDb(h.value(15))
                    << h.value(16).toString();
    }
    // Rows are read as they arrive: a connection lost midway ends the rows
    // early, which must not pass for the range's end.
    if (h.lastError().isValid()) {
        *error = DbConnection::describe(db, h.lastError());
        return false;
    }
    return true;
}

} // namespace

QString filePath(const QString &programFolder, const QString &nama, const QDate &date)
{
    return QDir(TransferPaths::salesFolder(programFolder))
        .filePath(TransferFile::fileName(nama, QStringLiteral("-etj-"), date, QStringLiteral(".etj")));
}

QString doneMessage(const QString &path)
{
    return QStringLiteral("Export Penjualan sebagai file di:  ") + TransferPaths::shown(path) + QStringLiteral("  ");
}

TransferOutcome run(const QSqlDatabase &db, const QString &programFolder, const QDate &from, const QDate &to)
{
    using NumberText::plainFromDb;
    QString error;
    const std::optional<TransferPaths::Naming> naming = TransferPaths::naming(db, &error);
    if (!naming)
        return TransferOutcome::refused(error);
    const SqlStatement::Params range{{QStringLiteral("Dari"), from.startOfDay()},
                                     {QStringLiteral("SetelahSampai"), to.addDays(1).startOfDay()}};
    Headers headers;
    if (!readHeaders(db, range, &headers, &error))
        return TransferOutcome::refused(error);

    // The lines come in the notes' order and are written as they come, each
    // note's after its header and their number; only the lines of the note
    // at hand are held.
    SqlStatement lines(db, QStringLiteral(
        "SELECT d.IDPenjualan, d.IDSatuan, IFNULL(m.KodeBarang, ''), d.HargaSat, d.Tax, d.Qty, d.DiskonPersen, "
        "d.DiskonRp, d.HargaStlhDiskon, d.Subtotal, d.SubTotalSblmPajak, d.FlagBonus, d.HargaBeli "
        "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
        "LEFT JOIN MasterTypeBarang m ON m.IDTypeBarang = d.IDTypeBarang WHERE %1 "
        "ORDER BY h.Tanggal, h.IDPenjualan, d.IDDPenjualan").arg(kRange));
    lines.setForwardOnly(true);
    lines.bind(range);
    if (!lines.exec())
        return TransferOutcome::refused(lines.errorText());

    const QString path = filePath(programFolder, naming->nama, naming->today);
    TransferFileStream file(path);
    file.add(headers.count());
    QString emptyCode; // the first note with a line without item code
    qsizetype written = 0; // notes written so far
    qsizetype current = -1; // the note whose lines are held
    QStringList held;
    const auto writeNote = [&](qsizetype note, const QStringList &noteLines) {
        for (int i = 0; i < kHeaderValues; ++i)
            file.add(headers.values.at(note * kHeaderValues + i));
        file.add(noteLines.size() / kLineValues);
        for (const QString &value : noteLines)
            file.add(value);
    };
    // Writes the held note and the notes before `upTo` that have no lines.
    const auto writeUpTo = [&](qsizetype upTo) {
        if (current >= 0) {
            writeNote(current, held);
            held.clear();
            current = -1;
        }
        for (; written < upTo; ++written)
            writeNote(written, {});
    };
    QSqlQuery &d = lines.query();
    while (d.next()) {
        const QString id = d.value(0).toString();
        if (current < 0 || id != headers.id(current)) {
            const auto at = headers.byId.constFind(id);
            if (at == headers.byId.constEnd() || *at < written)
                continue; // a note saved, or dated anew, between the two statements
            writeUpTo(*at);
            current = *at;
            written = current + 1;
        }
        const QString code = d.value(2).toString();
        if (code.isEmpty() && emptyCode.isEmpty()) {
            const qsizetype at = current * kHeaderValues;
            emptyCode = QStringLiteral("Terdapat Empty Kode pada nota: ") + headers.values.at(at + 5)
                + QStringLiteral(" Tgl: ") + headers.values.at(at + 3);
        }
        if (!emptyCode.isEmpty())
            continue; // nothing more is written; the rest is read to free the connection
        held << QString::number(d.value(1).toInt()) << code << plainFromDb(d.value(3)) << plainFromDb(d.value(4))
             << plainFromDb(d.value(5)) << plainFromDb(d.value(6)) << plainFromDb(d.value(7))
             << plainFromDb(d.value(8)) << plainFromDb(d.value(9)) << plainFromDb(d.value(10))
             << d.value(11).toString() << plainFromDb(d.value(12));
    }
    if (d.lastError().isValid()) {
        file.cancel();
        return TransferOutcome::refused(DbConnection::describe(db, d.lastError()));
    }
    if (!emptyCode.isEmpty()) {
        file.cancel();
        return TransferOutcome::refused(emptyCode);
    }
    writeUpTo(headers.count());
    if (!file.commit(&error))
        return TransferOutcome::refused(error);
    return TransferOutcome::done(doneMessage(path), path);
}

} // namespace SalesExport
