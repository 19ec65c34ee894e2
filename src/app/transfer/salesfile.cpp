/*
 * Writes and reads the sales transfer file. lines emits the note count, then for each note its 17
 * header fields, its line count and 12 fields per line. read takes the same sequence through a
 * TransferReader and returns the notes only when the reader has not failed.
 */
#include "salesfile.h"

#include "numbertext.h"
#include "transferreader.h"

namespace SalesFile {

QString dateFormat()
{
    return QStringLiteral("yyyy-MM-dd");
}

QStringList lines(const QVector<SalesFileNote> &notes)
{
    using NumberText::plain;
    QStringList out;
    // This is the exact line count: 1 for the note count, 18 per note (17 header fields and its
    // line count) and 12 per line. For example, 2 notes of 3 lines each give 1 + 36 + 72 = 109.
    qsizetype count = 1;
    for (const SalesFileNote &n : notes)
        count += 18 + 12 * n.lines.size();
    out.reserve(count);
    out << QString::number(notes.size());
    for (const SalesFileNote &n : notes) {
        out << n.idPenjualan << n.idUser << n.idCustomer << n.tanggal.toString(dateFormat())
            << QString::number(n.jenisNota) << n.noBuktiToko << n.bayarKredit << plain(n.uangMuka) << plain(n.sisa)
            << n.batasTanggal.toString(dateFormat()) << plain(n.total) << plain(n.diskonPersen)
            << plain(n.diskonRp) << plain(n.totalPajak) << plain(n.pajakPersen) << plain(n.grandTotal) << n.flag
            << QString::number(n.lines.size());
        for (const SalesFileLine &l : n.lines)
            out << QString::number(l.idSatuan) << l.kodeBarang << plain(l.hargaSat) << plain(l.tax) << plain(l.qty)
                << plain(l.diskonPersen) << plain(l.diskonRp) << plain(l.hargaStlhDiskon) << plain(l.subtotal)
                << plain(l.subTotalSblmPajak) << l.flagBonus << plain(l.hargaBeli);
    }
    return out;
}

std::optional<QVector<SalesFileNote>> read(const QStringList &lines, QString *error)
{
    TransferReader r(lines);
    QVector<SalesFileNote> notes;
    const qint64 count = r.whole();
    // Stops at the first failure so that a bad count does not read on; a count of 0 or less reads
    // no notes.
    for (qint64 i = 0; i < count && !r.failed(); ++i) {
        SalesFileNote n;
        n.idPenjualan = r.text();
        n.idUser = r.text();
        n.customerLine = r.nextLine();
        n.idCustomer = r.text();
        n.tanggal = r.date(dateFormat());
        n.jenisNota = int(r.whole());
        n.noBuktiToko = r.text();
        n.bayarKredit = r.text();
        n.uangMuka = r.number();
        n.sisa = r.number();
        // Read with true, unlike Tanggal. A null BatasTanggal means none is stored, and lines
        // writes it as the empty text that a null QDate gives.
        n.batasTanggal = r.date(dateFormat(), true);
        n.total = r.number();
        n.diskonPersen = r.number();
        n.diskonRp = r.number();
        n.totalPajak = r.number();
        n.pajakPersen = r.number();
        n.grandTotal = r.number();
        n.flag = r.text();
        const qint64 lineCount = r.whole();
        for (qint64 j = 0; j < lineCount && !r.failed(); ++j) {
            SalesFileLine l;
            l.idSatuan = int(r.whole());
            // Taken after IDSatuan and before the code, so it records the item code's file line.
            l.codeLine = r.nextLine();
            l.kodeBarang = r.text();
            l.hargaSat = r.number();
            l.tax = r.number();
            l.qty = r.number();
            l.diskonPersen = r.number();
            l.diskonRp = r.number();
            l.hargaStlhDiskon = r.number();
            l.subtotal = r.number();
            l.subTotalSblmPajak = r.number();
            l.flagBonus = r.text();
            l.hargaBeli = r.number();
            n.lines << l;
        }
        notes << n;
    }
    r.expectEnd();
    if (r.failed()) {
        if (error)
            *error = r.error();
        return std::nullopt;
    }
    return notes;
}

} // namespace SalesFile
