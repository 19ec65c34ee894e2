#include "salesexport.h"

#include "sqlstatement.h"
#include "transferfile.h"

#include <QDir>
#include <QHash>
#include <QSqlQuery>

namespace SalesExport {

namespace {

// Both statements select the range by Tanggal through its index: from the
// first day's midnight up to, not including, the day after the last.
const QString kRange = QStringLiteral("h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai");

Decimal dec(const QSqlQuery &q, int i)
{
    return Decimal::fromDb(q.value(i));
}

} // namespace

std::optional<QVector<SalesFileNote>> readNotes(const QSqlDatabase &db, const QDate &from, const QDate &to,
                                                QString *error)
{
    const SqlStatement::Params range{{QStringLiteral("Dari"), from.startOfDay()},
                                     {QStringLiteral("SetelahSampai"), to.addDays(1).startOfDay()}};
    SqlStatement headers(db, QStringLiteral(
        "SELECT h.IDPenjualan, h.IDUser, h.IDCustomer, DATE(h.Tanggal), h.JenisNota, h.NoBuktiToko, h.BayarKredit, "
        "h.UangMuka, h.Sisa, h.BatasTanggal, h.Total, h.DiskonPersen, h.DiskonRp, h.TotalPajak, "
        "IFNULL(h.PajakPersen, 0), h.GrandTotal, h.flag FROM HPenjualan h WHERE %1 "
        "ORDER BY h.Tanggal, h.IDPenjualan").arg(kRange));
    headers.bind(range);
    if (!headers.exec()) {
        if (error)
            *error = headers.errorText();
        return std::nullopt;
    }
    QVector<SalesFileNote> notes;
    QHash<QString, qsizetype> byId;
    QSqlQuery &h = headers.query();
    while (h.next()) {
        SalesFileNote n;
        n.idPenjualan = h.value(0).toString();
        n.idUser = h.value(1).toString();
        n.idCustomer = h.value(2).toString();
        n.tanggal = h.value(3).toDate();
        n.jenisNota = h.value(4).toInt();
        n.noBuktiToko = h.value(5).toString();
        n.bayarKredit = h.value(6).toString();
        n.uangMuka = dec(h, 7);
        n.sisa = dec(h, 8);
        n.batasTanggal = h.value(9).toDate();
        n.total = dec(h, 10);
        n.diskonPersen = dec(h, 11);
        n.diskonRp = dec(h, 12);
        n.totalPajak = dec(h, 13);
        n.pajakPersen = dec(h, 14);
        n.grandTotal = dec(h, 15);
        n.flag = h.value(16).toString();
        byId.insert(n.idPenjualan, notes.size());
        notes << n;
    }

    SqlStatement lines(db, QStringLiteral(
        "SELECT d.IDPenjualan, d.IDSatuan, IFNULL(m.KodeBarang, ''), d.HargaSat, d.Tax, d.Qty, d.DiskonPersen, "
        "d.DiskonRp, d.HargaStlhDiskon, d.Subtotal, d.SubTotalSblmPajak, d.FlagBonus, d.HargaBeli "
        "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
        "LEFT JOIN MasterTypeBarang m ON m.IDTypeBarang = d.IDTypeBarang WHERE %1 "
        "ORDER BY h.Tanggal, h.IDPenjualan, d.IDDPenjualan").arg(kRange));
    lines.bind(range);
    if (!lines.exec()) {
        if (error)
            *error = lines.errorText();
        return std::nullopt;
    }
    QSqlQuery &d = lines.query();
    while (d.next()) {
        const auto at = byId.constFind(d.value(0).toString());
        if (at == byId.constEnd())
            continue; // a note saved between the two statements
        SalesFileLine l;
        l.idSatuan = d.value(1).toInt();
        l.kodeBarang = d.value(2).toString();
        l.hargaSat = dec(d, 3);
        l.tax = dec(d, 4);
        l.qty = dec(d, 5);
        l.diskonPersen = dec(d, 6);
        l.diskonRp = dec(d, 7);
        l.hargaStlhDiskon = dec(d, 8);
        l.subtotal = dec(d, 9);
        l.subTotalSblmPajak = dec(d, 10);
        l.flagBonus = d.value(11).toString();
        l.hargaBeli = dec(d, 12);
        notes[*at].lines << l;
    }
    return notes;
}

QString emptyCodeProblem(const QVector<SalesFileNote> &notes)
{
    for (const SalesFileNote &n : notes)
        for (const SalesFileLine &l : n.lines)
            if (l.kodeBarang.isEmpty())
                return QStringLiteral("Terdapat Empty Kode pada nota: ") + n.noBuktiToko + QStringLiteral(" Tgl: ")
                    + n.tanggal.toString(SalesFile::dateFormat());
    return {};
}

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
    QString error;
    const std::optional<TransferPaths::Naming> naming = TransferPaths::naming(db, &error);
    if (!naming)
        return TransferOutcome::refused(error);
    const std::optional<QVector<SalesFileNote>> notes = readNotes(db, from, to, &error);
    if (!notes)
        return TransferOutcome::refused(error);
    const QString problem = emptyCodeProblem(*notes);
    if (!problem.isEmpty())
        return TransferOutcome::refused(problem);
    const QString path = filePath(programFolder, naming->nama, naming->today);
    if (!TransferFileWriter(SalesFile::lines(*notes)).write(path, TransferFileWriter::Existing::Replace, &error))
        return TransferOutcome::refused(error);
    return TransferOutcome::done(doneMessage(path), path);
}

} // namespace SalesExport
