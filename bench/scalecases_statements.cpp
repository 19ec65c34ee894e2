// Lists, pages and files over many rows of the scale data, each against the
// bare statement that reads the same rows:
//
// - the item finder window key by key over all categories ("K", "KO",
//   "KOP", "KOPI" typed into the name: the list read and its first screen
//   painted), against a plain SELECT of the matching names;
// - the stock web page of every unit with stock (StockPage::run, written
//   into a scratch folder), against its statement read whole;
// - the sales export of the last days holding 10,000 notes
//   (SalesExport::run, written into a scratch folder), against its two
//   statements read whole (the items without code given one in a
//   transaction rolled back);
// - the agents' consignment pick list (TFormBrowseTitipan's statement) for
//   the agent holding the most units, first letter "K", against a plain
//   SELECT of the agent's matching units.
// Nothing is written to the database.

#include "consignmentqueries.h"
#include "datagrid.h"
#include "formcaribarang.h"
#include "salesexport.h"
#include "scalebench.h"
#include "session.h"
#include "sqlstatement.h"
#include "stockpage.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

const QString kBareFinder = QStringLiteral(
    "SELECT IDTypeBarang, TypeBarang FROM MasterTypeBarang B JOIN MasterKategori K ON K.IDKategori = B.IDKategori "
    "WHERE CONCAT(K.Kategori, ' ', B.TypeBarang) LIKE :Barang");
const QString kBareStockPage = QStringLiteral(
    "SELECT b.KodeBarang, b.TypeBarang, s.Satuan, d.Harga, d.Stok, d.stokminimal "
    "FROM MasterTypeBarang b, MasterKategori k, MasterSatuan s, DSatuan d "
    "WHERE d.Stok <> 0 AND b.IDKategori = k.IDKategori AND s.IDSatuan = d.IDSatuan "
    "AND d.IDTypeBarang = b.IDTypeBarang ORDER BY b.KodeBarang, b.TypeBarang, s.Satuan");
const QString kBareExportHeaders = QStringLiteral(
    "SELECT h.* FROM HPenjualan h WHERE h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai");
const QString kBareExportLines = QStringLiteral(
    "SELECT d.* FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
    "WHERE h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai");
const QString kBareHoldings = QStringLiteral(
    "SELECT dsa.IDTypeBarang, dsa.IDSatuan, mt.TypeBarang FROM DSatuanAgen dsa "
    "JOIN MasterTypeBarang mt ON mt.IDTypeBarang = dsa.IDTypeBarang WHERE dsa.IDAgen = :idagen "
    "AND mt.TypeBarang LIKE :katakunci");

// The lines of the file written, or -1 with the outcome's message.
int fileLines(const TransferOutcome &outcome, QString *error)
{
    if (!outcome.ok()) {
        *error = outcome.message;
        return -1;
    }
    QFile file(outcome.path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return -1;
    }
    return int(file.readAll().count('\n'));
}

const ScaleCases cases(QStringLiteral("statements"), [](Bench &bench, const ScalePeriods &periods) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("export"));
    QDir(folder.path()).mkdir(QStringLiteral("exportpenjualan"));

    // ---- The item finder window, key by key ----
    if (bench.wanted(QStringLiteral("finder window"))) {
        TFormCariBarang finder;
        finder.show();
        QApplication::processEvents();
        auto *name = finder.findChild<QLineEdit *>(QStringLiteral("EditNamaBarang"));
        auto *grid = finder.findChild<DataGrid *>(QStringLiteral("DBGrid1"));
        const QString word = QStringLiteral("KOPI");
        for (int k = 1; k <= word.size(); ++k) {
            const QString typed = word.left(k);
            bench.pair(
                QStringLiteral("finder window, \"%1\" typed (all categories)").arg(typed),
                [&](QString *e) {
                    name->clear();
                    name->setText(typed);
                    grid->viewport()->repaint();
                    if (!grid->isOpen()) {
                        *e = grid->errorText();
                        return -1;
                    }
                    return grid->model()->rowCount();
                },
                [&](QString *e) { return readAll(kBareFinder, {{QStringLiteral("Barang"), likeContaining(typed)}}, e); });
        }
        finder.hide();
    }

    // ---- The stock page ----
    bench.pair(
        QStringLiteral("stock page, every unit with stock (StockPage::run)"),
        [&](QString *e) { return fileLines(StockPage::run(Session::db(), folder.path()), e) / 8; },
        [&](QString *e) { return readAll(kBareStockPage, {}, e); }, 5);

    // ---- The sales export of 10,000 notes ----
    if (bench.wanted(QStringLiteral("sales export"))) {
        const QDate to = periods.monthTo;
        const QDate from = scalar(QStringLiteral("SELECT DATE(MIN(Tanggal)) FROM (SELECT Tanggal FROM HPenjualan WHERE "
                                                 "Tanggal < '%1' ORDER BY Tanggal DESC LIMIT 10000) n")
                                      .arg(to.addDays(1).toString(Qt::ISODate)))
                               .toDate();
        const QVariantHash range = period(from, to);
        // The data holds items without code, which stop an export: they get
        // one for the measuring, in a transaction rolled back at the end.
        SqlTransaction coded(Session::db());
        QString error;
        if (!coded.started()
            || !execSql(Session::db(), QStringLiteral("UPDATE MasterTypeBarang SET KodeBarang = CONCAT('TK', IDTypeBarang) "
                                                      "WHERE KodeBarang = ''"),
                        {}, &error))
            qFatal("%s", qPrintable(error.isEmpty() ? coded.errorText() : error));
        const int notes = scalar(QStringLiteral("SELECT COUNT(*) FROM HPenjualan WHERE Tanggal >= '%1' AND Tanggal < '%2'")
                                     .arg(from.toString(Qt::ISODate), to.addDays(1).toString(Qt::ISODate)))
                              .toInt();
        bench.pair(
            QStringLiteral("sales export, %1 notes from %2 (SalesExport::run)").arg(notes).arg(from.toString(Qt::ISODate)),
            [&](QString *e) { return fileLines(SalesExport::run(Session::db(), folder.path(), from, to), e); },
            [&](QString *e) {
                const int headers = readAll(kBareExportHeaders, range, e);
                const int lines = headers < 0 ? -1 : readAll(kBareExportLines, range, e);
                return lines < 0 ? -1 : 1 + headers * 18 + lines * 12;
            },
            5);
    }

    // ---- The agents' consignment pick list ----
    {
        const QString agent = scalar(QStringLiteral("SELECT IDAgen FROM DSatuanAgen GROUP BY IDAgen ORDER BY COUNT(*) DESC, "
                                                    "IDAgen LIMIT 1"))
                                  .toString();
        const QVariantHash params{{QStringLiteral("idagen"), agent}, {QStringLiteral("katakunci"), likeContaining(QStringLiteral("K"))}};
        bench.pair(QStringLiteral("consignment pick list, agent %1, \"K\" (TFormBrowseTitipan)").arg(agent),
                   [&](QString *e) { return readAll(ConsignmentQueries::holdingsSql(), params, e); },
                   [&](QString *e) { return readAll(kBareHoldings, params, e); });
    }
});

} // namespace
