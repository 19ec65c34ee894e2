/*
 * Writes the stock list as an HTML page. run reads the store's naming, runs one forward-only query
 * and refuses when no row comes back, before any file is opened. It then writes WebPage's frame up
 * to "</body>", the heading and table head, one row per unit, and the rest of the frame, gathering
 * the bytes in a buffer that goes to a QSaveFile whenever it reaches kChunk. Only the final commit
 * replaces the page, so a query error or a failed write leaves an earlier page as it was.
 */
#include "stockpage.h"

#include "dbconnection.h"
#include "numbertext.h"
#include "sqlstatement.h"
#include "transferfile.h"
#include "webpage.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

namespace StockPage {

namespace {

// The page's bytes gather here and go to the file a chunk at a time.
constexpr qsizetype kChunk = 256 * 1024;

// Every line of the page ends in CRLF.
void addLine(QByteArray &bytes, const QString &markup)
{
    bytes += markup.toUtf8();
    bytes += "\r\n";
}

// Cell text is escaped for HTML before encoding as UTF-8.
void addCell(QByteArray &bytes, const QString &text)
{
    bytes += " <td> ";
    bytes += WebPage::escape(text).toUtf8();
    bytes += " </td>\r\n";
}

void addAmount(QByteArray &bytes, const QVariant &value)
{
    bytes += " <td align=right> ";
    bytes += NumberText::moneyTextFromDb(value).toLatin1(); // digits, "." and ","
    bytes += " </td>\r\n";
}

// The refusal names the shown path and the file's own reason in brackets.
QString refusedSave(const QString &path, const QString &reason)
{
    return QStringLiteral("File html tidak dapat disimpan: ") + TransferPaths::shown(path) + QStringLiteral(" (")
        + reason + QLatin1Char(')');
}

} // namespace

// The page folder holds one page per store name and date, named with "-st-" and ".html".
QString filePath(const QString &programFolder, const QString &nama, const QDate &date)
{
    return QDir(TransferPaths::pageFolder(programFolder))
        .filePath(TransferFile::fileName(nama, QStringLiteral("-st-"), date, QStringLiteral(".html")));
}

TransferOutcome run(const QSqlDatabase &db, const QString &programFolder)
{
    QString error;
    const std::optional<TransferPaths::Naming> naming = TransferPaths::naming(db, &error);
    if (!naming)
        return TransferOutcome::refused(error);
    // Items first, each with its category once and its units by key: the
    // server's own choice began at the units and looked their item up for
    // each, half again the time over 150,000 units.
    SqlStatement st(db, QStringLiteral(
        "SELECT STRAIGHT_JOIN b.KodeBarang, b.TypeBarang, s.Satuan, d.Harga, d.Stok, d.stokminimal "
        "FROM MasterTypeBarang b JOIN MasterKategori k ON b.IDKategori = k.IDKategori "
        "JOIN DSatuan d ON d.IDTypeBarang = b.IDTypeBarang JOIN MasterSatuan s ON s.IDSatuan = d.IDSatuan "
        "WHERE d.Stok <> 0 ORDER BY b.KodeBarang, b.TypeBarang, s.Satuan"));
    // Forward-only, so rows already written are not held for going back over a large stock list.
    st.setForwardOnly(true);
    if (!st.exec())
        return TransferOutcome::refused(st.errorText());
    QSqlQuery &q = st.query();
    // The first next() tells a server error from an empty result; either way no file has been
    // opened yet.
    if (!q.next()) {
        if (q.lastError().isValid())
            return TransferOutcome::refused(DbConnection::describe(db, q.lastError()));
        return TransferOutcome::refused(QStringLiteral("Tidak ada data stok barang yang dapat ditampilkan!!!"));
    }

    const QString path = filePath(programFolder, naming->nama, naming->today);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return TransferOutcome::refused(refusedSave(path, file.errorString()));
    // The page's frame as WebPage writes it, the rows written in between.
    const QString nama = WebPage::escape(naming->nama);
    const QString frame = WebPage(QStringLiteral("Laporan STOK ") + naming->nama).html();
    // The frame is split at its last "</body>": the table goes before it and the remainder is
    // appended after the rows.
    const qsizetype bodyEnd = frame.lastIndexOf(QStringLiteral("</body>"));
    QByteArray bytes;
    // Room for one chunk plus the row that carries the buffer past the threshold.
    bytes.reserve(kChunk + 4096);
    bytes += frame.left(bodyEnd).toUtf8();
    addLine(bytes, QStringLiteral("<center><B> Laporan STOK <BIG>") + nama + QStringLiteral("</BIG> : ")
                       + naming->today.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" </b></center> "));
    addLine(bytes, QStringLiteral("<table width=100% border=1 cellspacing=0 >"));
    addLine(bytes, QStringLiteral(" <tr bgcolor=#DDDDFF> <td> Kode </td> <td> Nama </td> <td> Satuan </td>  "
                                  "<td> Harga </td> <td> Stok </td> <td> Stok Minimal </td> "));
    addLine(bytes, QStringLiteral(" </tr>"));
    // After a short write no later chunk is written; the failure is reported only once the query
    // has been checked.
    bool written = true;
    do {
        bytes += " <tr>\r\n";
        addCell(bytes, q.value(0).toString());
        addCell(bytes, q.value(1).toString());
        addCell(bytes, q.value(2).toString());
        addAmount(bytes, q.value(3));
        addAmount(bytes, q.value(4));
        addAmount(bytes, q.value(5));
        bytes += " </tr>\r\n";
        if (bytes.size() >= kChunk && written) {
            written = file.write(bytes) == bytes.size();
            bytes.clear();
        }
    } while (q.next());
    // A query error midway takes precedence over a write failure and discards the temporary file.
    if (q.lastError().isValid()) {
        file.cancelWriting();
        return TransferOutcome::refused(DbConnection::describe(db, q.lastError()));
    }
    addLine(bytes, QStringLiteral("</table>"));
    bytes += frame.mid(bodyEnd).toUtf8();
    if (!written || file.write(bytes) != bytes.size()) {
        // The reason is read before cancelWriting, which could replace the file's error text.
        const QString reason = file.errorString();
        file.cancelWriting();
        return TransferOutcome::refused(refusedSave(path, reason));
    }
    // Only the commit puts the new page in place of an earlier one.
    if (!file.commit())
        return TransferOutcome::refused(refusedSave(path, file.errorString()));
    return TransferOutcome::done(QStringLiteral("Laporan Penjualan sebagai html file di:  ") + TransferPaths::shown(path)
                                     + QStringLiteral("  "),
                                 path);
}

} // namespace StockPage
