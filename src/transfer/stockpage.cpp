#include "stockpage.h"

#include "numbertext.h"
#include "sqlstatement.h"
#include "transferfile.h"

#include <QDir>

namespace StockPage {

namespace {

QString cell(const QString &text)
{
    return QStringLiteral(" <td> ") + WebPage::escape(text) + QStringLiteral(" </td>");
}

QString amount(const QVariant &value)
{
    return QStringLiteral(" <td align=right> ") + NumberText::moneyTextFromDb(value)
        + QStringLiteral(" </td>");
}

} // namespace

QString filePath(const QString &programFolder, const QString &nama, const QDate &date)
{
    return QDir(TransferPaths::pageFolder(programFolder))
        .filePath(TransferFile::fileName(nama, QStringLiteral("-st-"), date, QStringLiteral(".html")));
}

std::optional<WebPage> page(const QSqlDatabase &db, const QString &nama, const QDate &date, QString *error)
{
    SqlStatement st(db, QStringLiteral(
        "SELECT b.KodeBarang, b.TypeBarang, s.Satuan, d.Harga, d.Stok, d.stokminimal "
        "FROM MasterTypeBarang b, MasterKategori k, MasterSatuan s, DSatuan d "
        "WHERE d.Stok <> 0 AND b.IDKategori = k.IDKategori AND s.IDSatuan = d.IDSatuan "
        "AND d.IDTypeBarang = b.IDTypeBarang ORDER BY b.KodeBarang, b.TypeBarang, s.Satuan"));
    if (!st.exec()) {
        if (error)
            *error = st.errorText();
        return std::nullopt;
    }
    QSqlQuery &q = st.query();
    if (!q.next()) {
        if (error)
            *error = QStringLiteral("Tidak ada data stok barang yang dapat ditampilkan!!!");
        return std::nullopt;
    }
    WebPage page(QStringLiteral("Laporan STOK ") + nama);
    page.addLine(QStringLiteral("<center><B> Laporan STOK <BIG>") + WebPage::escape(nama) + QStringLiteral("</BIG> : ")
                 + date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" </b></center> "));
    page.addLine(QStringLiteral("<table width=100% border=1 cellspacing=0 >"));
    page.addLine(QStringLiteral(" <tr bgcolor=#DDDDFF> <td> Kode </td> <td> Nama </td> <td> Satuan </td>  "
                                "<td> Harga </td> <td> Stok </td> <td> Stok Minimal </td> "));
    page.addLine(QStringLiteral(" </tr>"));
    do {
        page.addLine(QStringLiteral(" <tr>"));
        page.addLine(cell(q.value(0).toString()));
        page.addLine(cell(q.value(1).toString()));
        page.addLine(cell(q.value(2).toString()));
        page.addLine(amount(q.value(3)));
        page.addLine(amount(q.value(4)));
        page.addLine(amount(q.value(5)));
        page.addLine(QStringLiteral(" </tr>"));
    } while (q.next());
    page.addLine(QStringLiteral("</table>"));
    return page;
}

TransferOutcome run(const QSqlDatabase &db, const QString &programFolder)
{
    QString error;
    const std::optional<TransferPaths::Naming> naming = TransferPaths::naming(db, &error);
    if (!naming)
        return TransferOutcome::refused(error);
    const std::optional<WebPage> built = page(db, naming->nama, naming->today, &error);
    if (!built)
        return TransferOutcome::refused(error);
    const QString path = filePath(programFolder, naming->nama, naming->today);
    if (const std::optional<QString> failed = built->save(path))
        return TransferOutcome::refused(QStringLiteral("File html tidak dapat disimpan: ") + TransferPaths::shown(path)
                                        + QStringLiteral(" (") + *failed + QLatin1Char(')'));
    return TransferOutcome::done(QStringLiteral("Laporan Penjualan sebagai html file di:  ") + TransferPaths::shown(path)
                                     + QStringLiteral("  "),
                                 path);
}

} // namespace StockPage
