// The figures at scale: the everyday actions of the program on the database
// scale_data filled (five years of a busy wholesaler), each beside the bare
// statement that reads or writes the same rows, measured in turns in one
// run so that both meet the same machine and the same caches:
//
// - a 30-line sales note and a 30-line purchase note written through their
//   stores (SalesStore::write, PurchaseStore::write: the body of save(),
//   triggers and all) against the header and the 30 lines inserted into
//   trigger-free temporary copies of the tables; each inside a transaction
//   that is rolled back, so the database stays as scale_data left it;
// - the stock card of one item and unit over the last year
//   (StockCardQuery::readCard) on the busiest units of that year, against
//   a plain SELECT of their card rows;
// - the item finder's list statement per keystroke of "KOPI" against a
//   plain SELECT of the matching names;
// - the receivables list of a month with its total (PaymentQueries::list,
//   listTotal) against the same notes' keys and amounts;
// - the transaction reports over the last full month and the last year:
//   the sales summary, "Print Grand", the price list, the item totals
//   ("Laporan Barang - Total"), the day's report of the month's busiest day
//   and the turnover table, each against a grouped SELECT of the same
//   figures; the month's price list and item totals also against a plain
//   SELECT of every unit with its names in the report's order;
// - the balance sheet and the profit and loss of the last month
//   (BalanceSheet::load, ProfitLoss::load with the cash book's expenses)
//   against plain SELECTs of the stored rows.
// - then the cases of the program's parts, each part in its own file
//   (bench/scalecases_*.cpp, registered through ScaleCases).
// Every run reads every row. Each case runs once unmeasured, then kRuns
// times; the table gives the median ms, the bare statement's median and
// their ratio.
//
//   bench_scale [--host H] [--port P] [--database D] [--user U] [--password S] [--only TEXT]
//
// or DAGANG_SCALE_HOST, DAGANG_SCALE_PORT, DAGANG_SCALE_DB; never writes
// anything that stays.

#include "balancesheet.h"
#include "benchfigures.h"
#include "scalebench.h"
#include "formcaribarang.h"
#include "itemtotalreport.h"
#include "paymentqueries.h"
#include "pricereports.h"
#include "profitloss.h"
#include "purchasestore.h"
#include "receivables.h"
#include "reportperiod.h"
#include "salesstore.h"
#include "session.h"
#include "sqlstatement.h"
#include "stockcardquery.h"
#include "summaryreports.h"
#include "templatereport.h"
#include "transactionreports.h"
#include "turnover.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QSqlError>

#include <cstdio>
#include <functional>

namespace {

constexpr int kRuns = kScaleRuns;
constexpr int kSaveRuns = 15;
constexpr int kNoteLines = 30;
constexpr int kCardUnits = 9;
const QString kWord = QStringLiteral("KOPI");


// The bare grouped SELECTs of the period reports: the same figures per
// item and unit straight from the period's lines.
const QString kBareSummary = QStringLiteral(
    "SELECT d.IDTypeBarang, d.IDSatuan, SUM(IF(d.FlagBonus = '0', d.Qty, -d.Qty)) AS TerJual, "
    "SUM(IF(d.FlagBonus = '0', d.SubTotalSblmPajak, -d.SubTotalSblmPajak)) AS SubTotal "
    "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
    "WHERE h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai "
    "GROUP BY d.IDTypeBarang, d.IDSatuan HAVING TerJual > 0");
const QString kBareGrand = QStringLiteral(
    "SELECT d.IDTypeBarang, d.IDSatuan, SUM(IF(d.FlagBonus = '0', d.Qty, 0)) AS Qty, "
    "SUM(IF(d.FlagBonus = '1', d.Qty, 0)) AS QtyRetur, SUM(IF(d.FlagBonus = '0', d.SubTotalSblmPajak, 0)) AS SubTotal, "
    "SUM(IF(d.FlagBonus = '1', d.SubTotalSblmPajak, 0)) AS SubTotalRetur "
    "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
    "WHERE h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai GROUP BY d.IDTypeBarang, d.IDSatuan");
// Every unit with the cheapest and dearest price of the period's lines.
const QString kBarePriceList = QStringLiteral(
    "SELECT s.IDTypeBarang, s.IDSatuan, IFNULL(p.murah, 0), IFNULL(p.mahal, 0) FROM DSatuan s LEFT JOIN "
    "(SELECT d.IDTypeBarang, d.IDSatuan, MIN(d.HargaStlhDiskon) AS murah, MAX(d.HargaStlhDiskon) AS mahal "
    "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan WHERE d.FlagBonus = '0' "
    "AND h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai GROUP BY d.IDTypeBarang, d.IDSatuan) p "
    "ON p.IDTypeBarang = s.IDTypeBarang AND p.IDSatuan = s.IDSatuan");
// Every unit with its names in the order of the price list and of the item
// totals, no figures: what listing all units costs by itself.
const QString kUnitsByName = QStringLiteral(
    "SELECT s.IDTypeBarang, s.IDSatuan, k.Kategori, b.TypeBarang, u.Satuan FROM DSatuan s "
    "JOIN MasterTypeBarang b ON b.IDTypeBarang = s.IDTypeBarang LEFT JOIN MasterKategori k ON k.IDKategori = b.IDKategori "
    "LEFT JOIN MasterSatuan u ON u.IDSatuan = s.IDSatuan ORDER BY b.TypeBarang, k.Kategori, u.Satuan, s.IDTypeBarang, s.IDSatuan");
const QString kUnitsByCode = QStringLiteral(
    "SELECT s.IDTypeBarang, s.IDSatuan, k.Kategori, b.TypeBarang, b.KodeBarang, u.Satuan FROM DSatuan s "
    "JOIN MasterTypeBarang b ON b.IDTypeBarang = s.IDTypeBarang LEFT JOIN MasterKategori k ON k.IDKategori = b.IDKategori "
    "LEFT JOIN MasterSatuan u ON u.IDSatuan = s.IDSatuan ORDER BY b.KodeBarang, b.IDTypeBarang, u.Satuan");
// Both sides' quantities per item and unit, the period's lines only.
const QString kBareItemTotals = QStringLiteral(
    "SELECT d.IDTypeBarang, d.IDSatuan, SUM(IF(d.FlagBonus = '0', d.Qty, -d.Qty)) FROM HPenjualan h "
    "JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan WHERE h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai "
    "GROUP BY d.IDTypeBarang, d.IDSatuan UNION ALL "
    "SELECT d.IDTypeBarang, d.IDSatuan, SUM(IF(d.FlagBonus = '0', d.Qty, -d.Qty)) FROM HPembelian h "
    "JOIN DPembelian d ON d.IDPembelian = h.IDPembelian WHERE h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai "
    "GROUP BY d.IDTypeBarang, d.IDSatuan");
const QString kBareDaily = QStringLiteral(
    "SELECT d.IDPenjualan, d.IDTypeBarang, d.IDSatuan, d.Qty, d.Subtotal FROM HPenjualan h "
    "JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan WHERE h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai "
    "AND d.FlagBonus = '0'");
const QString kBareTurnover = QStringLiteral(
    "SELECT DATE(h.Tanggal), SUM(d.Subtotal), SUM(d.Qty * d.HargaBeli) FROM HPenjualan h "
    "JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan WHERE h.Tanggal >= :Dari AND h.Tanggal < :SetelahSampai "
    "GROUP BY DATE(h.Tanggal)");
// In the card's own order: by day, then as written (Urut).
const QString kBareCard = QStringLiteral(
    "SELECT IDKartuStok, Tanggal, Jenis, NoNota, Keterangan, Masuk, Keluar, SisaStok FROM KartuStok "
    "WHERE IDTypeBarang = :i AND IDSatuan = :u AND Tanggal >= :Dari AND Tanggal < :SetelahSampai "
    "ORDER BY DATE(Tanggal), Urut, IDKartuStok");
const QString kBareFinder = QStringLiteral(
    "SELECT IDTypeBarang, TypeBarang FROM MasterTypeBarang B JOIN MasterKategori K ON K.IDKategori = B.IDKategori "
    "WHERE CONCAT(K.Kategori, ' ', B.TypeBarang) LIKE :Barang");
const QString kBareReceivables = QStringLiteral(
    "SELECT p.IDPenjualan, p.Tanggal, p.Sisa FROM HPenjualan p WHERE (p.Sisa > 0 OR EXISTS (SELECT 1 FROM DBayarPiutang d "
    "WHERE d.IDPenjualan = p.IDPenjualan)) AND p.Tanggal >= :Dari AND p.Tanggal < :SetelahSampai");

// Units with stock, drawn evenly by key order from the busiest of the last
// month, for the notes.
struct NoteUnit {
    int item = 0;
    int unit = 0;
    Decimal price;
};

QList<NoteUnit> noteUnits(const QDate &from, const QDate &to)
{
    SqlStatement st(Session::db(), QStringLiteral(
        "SELECT s.IDTypeBarang, s.IDSatuan, s.Harga, s.HargaBeli FROM DSatuan s JOIN (SELECT d.IDTypeBarang, d.IDSatuan, "
        "COUNT(*) AS n FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan WHERE h.Tanggal >= :Dari AND "
        "h.Tanggal < :SetelahSampai GROUP BY d.IDTypeBarang, d.IDSatuan ORDER BY n DESC, d.IDTypeBarang, d.IDSatuan "
        "LIMIT 600) b ON b.IDTypeBarang = s.IDTypeBarang AND b.IDSatuan = s.IDSatuan ORDER BY s.IDTypeBarang, s.IDSatuan"));
    st.bind(QStringLiteral("Dari"), from).bind(QStringLiteral("SetelahSampai"), to.addDays(1));
    if (!st.exec())
        qFatal("%s", qPrintable(st.errorText()));
    QList<NoteUnit> units;
    while (st.query().next())
        units.append({st.query().value(0).toInt(), st.query().value(1).toInt(), Decimal::fromDb(st.query().value(2))});
    return units;
}

// The bare writes: the rows of one note into trigger-free copies, in one
// transaction rolled back, header then the lines in one INSERT.
int bareWrite(const QString &header, const QStringList &headerColumns, const QVariantList &headerRow, const QString &lines,
              const QStringList &lineColumns, const QList<QVariantList> &lineRows, QString *error)
{
    QSqlDatabase db = Session::db();
    SqlTransaction transaction(db);
    if (!transaction.started()) {
        *error = transaction.errorText();
        return -1;
    }
    const auto insert = [&](const QString &table, const QStringList &columns, const QList<QVariantList> &rows) {
        QString one = QStringLiteral("(") + QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QLatin1Char(',')))
                  + QStringList(rows.size(), one).join(QLatin1Char(',')));
        int i = 0;
        for (const QVariantList &row : rows)
            for (const QVariant &v : row)
                q.bindValue(i++, v);
        if (!q.exec()) {
            *error = q.lastError().text();
            return false;
        }
        return true;
    };
    if (!insert(header, headerColumns, {headerRow}) || !insert(lines, lineColumns, lineRows))
        return -1;
    return 1 + int(lineRows.size()); // rolled back on leaving
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const auto env = [](const char *name, const char *fallback) {
        return qEnvironmentVariableIsEmpty(name) ? QString::fromLatin1(fallback) : qEnvironmentVariable(name);
    };
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Server database."), QStringLiteral("host"),
                                  env("DAGANG_SCALE_HOST", "127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port server."), QStringLiteral("port"),
                                  env("DAGANG_SCALE_PORT", "3306"));
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Database yang diisi scale_data."),
                                      QStringLiteral("nama"), env("DAGANG_SCALE_DB", "dagang_skala"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Pemakai database."), QStringLiteral("user"),
                                  QStringLiteral("pemakai"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Kata sandi database."),
                                      QStringLiteral("sandi"), QStringLiteral("qzv"));
    const QCommandLineOption only(QStringLiteral("only"), QStringLiteral("Hanya kasus yang namanya memuat teks ini."),
                                  QStringLiteral("teks"));
    parser.addOptions({host, port, database, user, password, only});
    parser.process(app);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), Session::connectionName());
    db.setHostName(parser.value(host));
    db.setPort(parser.value(port).toInt());
    db.setDatabaseName(parser.value(database));
    db.setUserName(parser.value(user));
    db.setPassword(parser.value(password));
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!db.open()) {
        std::fprintf(stderr, "Tidak dapat terhubung: %s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM LabaRugi")).toInt() == 0) {
        std::fprintf(stderr, "Database %s belum diisi scale_data.\n", qPrintable(parser.value(database)));
        return 1;
    }

    // The periods: the last full month of sales, the year before its end,
    // the day of that month with the most sales lines.
    const QDate lastSale = scalar(QStringLiteral("SELECT MAX(Tanggal) FROM HPenjualan")).toDate();
    // A new note is dated after every note stored, as a note of today is.
    const QDate lastPurchase = scalar(QStringLiteral("SELECT MAX(Tanggal) FROM HPembelian")).toDate();
    const QDate monthFrom = QDate(lastSale.year(), lastSale.month(), 1).addMonths(lastSale.addDays(1).month() == lastSale.month() ? -1 : 0);
    const QDate monthTo = monthFrom.addMonths(1).addDays(-1);
    const QDate yearFrom = monthTo.addDays(1).addYears(-1);
    const QDate busyDay = scalar(QStringLiteral("SELECT DATE(h.Tanggal) AS d FROM HPenjualan h JOIN DPenjualan l ON "
                                                "l.IDPenjualan = h.IDPenjualan WHERE h.Tanggal >= '%1' AND h.Tanggal < '%2' "
                                                "GROUP BY d ORDER BY COUNT(*) DESC, d LIMIT 1")
                                     .arg(monthFrom.toString(Qt::ISODate), monthTo.addDays(1).toString(Qt::ISODate)))
                              .toDate();
    std::printf("Database %s: %lld sales lines, %lld card rows; month %s .. %s, year from %s, day %s; %d runs after one "
                "unmeasured, ms.\n\n",
                qPrintable(parser.value(database)), scalar(QStringLiteral("SELECT COUNT(*) FROM DPenjualan")).toLongLong(),
                scalar(QStringLiteral("SELECT COUNT(*) FROM KartuStok")).toLongLong(), qPrintable(monthFrom.toString(Qt::ISODate)),
                qPrintable(monthTo.toString(Qt::ISODate)), qPrintable(yearFrom.toString(Qt::ISODate)),
                qPrintable(busyDay.toString(Qt::ISODate)), kRuns);
    std::printf("  %-58s %10s %10s\n", "case", "median", "bare");
    Bench bench(parser.value(only));
    QString error;

    // ---- Saving notes ----
    const QList<NoteUnit> units = noteUnits(monthFrom, monthTo);
    if (units.size() < kNoteLines)
        qFatal("too few units sold in %s", qPrintable(monthFrom.toString(Qt::ISODate)));
    const QString customer = scalar(QStringLiteral("SELECT MIN(IDCustomer) FROM MasterCustomer WHERE IDCustomer <> '00000'")).toString();
    const QString supplier = scalar(QStringLiteral("SELECT MIN(IDSupplier) FROM MasterSupplier WHERE IDSupplier <> '00000'")).toString();
    const QString user0 = scalar(QStringLiteral("SELECT MIN(IDUser) FROM MasterUser")).toString();
    for (const char *sql : {"CREATE TEMPORARY TABLE IF NOT EXISTS bare_hpenjualan LIKE HPenjualan",
                            "CREATE TEMPORARY TABLE IF NOT EXISTS bare_dpenjualan LIKE DPenjualan",
                            "CREATE TEMPORARY TABLE IF NOT EXISTS bare_hpembelian LIKE HPembelian",
                            "CREATE TEMPORARY TABLE IF NOT EXISTS bare_dpembelian LIKE DPembelian"})
        if (!execSql(db, QLatin1String(sql), {}, &error))
            qFatal("%s", qPrintable(error));
    int round = 0;
    // The note of round r: 30 consecutive units of the list, from r on.
    const auto salesNote = [&](int r) {
        SalesNote note;
        note.idUser = user0;
        note.idCustomer = customer;
        note.tanggal = QDateTime(lastSale.addDays(1), QTime(9, 0));
        note.noBuktiToko = QStringLiteral("PJBX%1").arg(r);
        for (int i = 0; i < kNoteLines; ++i) {
            const NoteUnit &u = units.at((r * 7 + i) % units.size());
            SalesLine l;
            l.idTypeBarang = u.item;
            l.idSatuan = u.unit;
            l.hargaSat = u.price;
            l.qty = Decimal(1 + (r + i) % 5);
            note.lines.append(l);
        }
        note.recompute();
        return note;
    };
    bench.pair(
        QStringLiteral("sales note, 30 lines (SalesStore::write)"),
        [&](QString *e) {
            SqlTransaction t(db);
            const SalesStore::Result r = SalesStore::write(db, salesNote(round));
            *e = r.error;
            return r.ok ? kNoteLines : -1;
        },
        [&](QString *e) {
            const SalesNote note = salesNote(round++);
            QList<QVariantList> lines;
            for (const SalesLine &l : note.lines)
                lines.append({QStringLiteral("BARE000001"), l.idTypeBarang, l.idSatuan, l.hargaSat.toDb(), l.qty.toDb(),
                              l.hargaStlhDiskon.toDb(), l.subtotal.toDb(), l.subtotalSblmPajak.toDb(), QStringLiteral("0")});
            return bareWrite(QStringLiteral("bare_hpenjualan"),
                             {"IDPenjualan", "IDUser", "IDCustomer", "Tanggal", "NoBuktiToko", "Total", "GrandTotal"},
                             {QStringLiteral("BARE000001"), note.idUser, note.idCustomer, note.tanggal, note.noBuktiToko,
                              note.total.toDb(), note.grandTotal.toDb()},
                             QStringLiteral("bare_dpenjualan"),
                             {"IDPenjualan", "IDTypeBarang", "IDSatuan", "HargaSat", "Qty", "HargaStlhDiskon", "Subtotal",
                              "SubTotalSblmPajak", "FlagBonus"},
                             lines, e) - 1;
        },
        kSaveRuns);
    const auto purchaseNote = [&](int r) {
        PurchaseNote note;
        note.idUser = user0;
        note.idSupplier = supplier;
        note.tanggal = lastPurchase.addDays(1);
        note.noBuktiToko = QStringLiteral("PBX%1").arg(r);
        for (int i = 0; i < kNoteLines; ++i) {
            const NoteUnit &u = units.at((r * 11 + i) % units.size());
            PurchaseLine l;
            l.idTypeBarang = u.item;
            l.idSatuan = u.unit;
            l.hargaSat = u.price;
            l.qty = Decimal(10 + (r + i) % 20);
            note.lines.append(l);
        }
        note.recompute();
        return note;
    };
    round = 0;
    bench.pair(
        QStringLiteral("purchase note, 30 lines (PurchaseStore::write)"),
        [&](QString *e) {
            SqlTransaction t(db);
            const PurchaseStore::Result r = PurchaseStore::write(db, purchaseNote(round));
            *e = r.error;
            return r.ok ? kNoteLines : -1;
        },
        [&](QString *e) {
            const PurchaseNote note = purchaseNote(round++);
            QList<QVariantList> lines;
            for (const PurchaseLine &l : note.lines)
                lines.append({QStringLiteral("BARE000001"), l.idSatuan, l.idTypeBarang, l.hargaSat.toDb(), l.qty.toDb(),
                              l.hargaStlhDiskon.toDb(), l.subtotal.toDb(), QStringLiteral("0")});
            return bareWrite(QStringLiteral("bare_hpembelian"),
                             {"IDPembelian", "IDUser", "IDSupplier", "Tanggal", "NoBuktiToko", "Total", "GrandTotal"},
                             {QStringLiteral("BARE000001"), note.idUser, note.idSupplier, note.tanggal, note.noBuktiToko,
                              note.total.toDb(), note.grandTotal.toDb()},
                             QStringLiteral("bare_dpembelian"),
                             {"IDPembelian", "IDSatuan", "IDTypeBarang", "HargaSat", "Qty", "HargaStlhDiskon", "Subtotal",
                              "FlagBonus"},
                             lines, e) - 1;
        },
        kSaveRuns);

    // ---- The stock card over the year, on the busiest units ----
    {
        SqlStatement st(db, QStringLiteral("SELECT IDTypeBarang, IDSatuan FROM KartuStok WHERE Tanggal >= :Dari AND "
                                           "Tanggal < :SetelahSampai GROUP BY IDTypeBarang, IDSatuan "
                                           "ORDER BY COUNT(*) DESC, IDTypeBarang, IDSatuan LIMIT %1").arg(kCardUnits));
        st.bind(QStringLiteral("Dari"), yearFrom).bind(QStringLiteral("SetelahSampai"), monthTo.addDays(1));
        if (!st.exec())
            qFatal("%s", qPrintable(st.errorText()));
        QList<QPair<int, int>> busiest;
        while (st.query().next())
            busiest.append({st.query().value(0).toInt(), st.query().value(1).toInt()});
        int next = 0, nextBare = 0;
        bench.pair(
            QStringLiteral("stock card, busiest units, a year (readCard)"),
            [&](QString *e) {
                const auto [item, unit] = busiest.at(next++ % busiest.size());
                const auto card = StockCardQuery::readCard(db, StockCardFilter{item, unit, yearFrom, monthTo, 0}, e);
                return card ? int(card->size()) : -1;
            },
            [&](QString *e) {
                const auto [item, unit] = busiest.at(nextBare++ % busiest.size());
                QVariantHash p = period(yearFrom, monthTo);
                p.insert(QStringLiteral("i"), item);
                p.insert(QStringLiteral("u"), unit);
                return readAll(kBareCard, p, e);
            });
    }

    // ---- The item finder, key by key ----
    for (int k = 1; k <= kWord.size(); ++k) {
        const QString like = likeContaining(kWord.left(k));
        bench.pair(
            QStringLiteral("item finder, \"%1\" (all categories)").arg(kWord.left(k)),
            [&](QString *e) {
                return readAll(TFormCariBarang::listSql(), {{QStringLiteral("Mode"), 1}, {QStringLiteral("IDKategori"), 0},
                                            {QStringLiteral("Barang"), like}}, e);
            },
            [&](QString *e) { return readAll(kBareFinder, {{QStringLiteral("Barang"), like}}, e); });
    }

    // ---- The receivables list of the month ----
    {
        PaymentListFilter f;
        f.year = monthFrom.year();
        f.month = monthFrom.month();
        const PaymentQuery list = PaymentQueries::list(receivablesSide(), f);
        const PaymentQuery total = PaymentQueries::listTotal(receivablesSide(), f);
        bench.pair(
            QStringLiteral("receivables list of the month, with its total"),
            [&](QString *e) {
                const int rows = readAll(list.sql, list.params, e);
                return rows < 0 || readAll(total.sql, total.params, e) < 0 ? -1 : rows;
            },
            [&](QString *e) { return readAll(kBareReceivables, period(monthFrom, monthTo), e); });
    }

    // ---- The transaction reports, a month and a year ----
    for (const auto &[label, from] : {std::pair{QStringLiteral("month"), monthFrom}, std::pair{QStringLiteral("year"), yearFrom}}) {
        const ReportPeriod p{from, monthTo};
        const QVariantHash params = period(from, monthTo);
        const ReportQuery summary = SummaryReports::query(TradeSide::Sales, p);
        const ReportQuery grand = TransactionReports::grand(TradeSide::Sales, p, std::nullopt);
        const ReportQuery prices = PriceReports::list(TradeSide::Sales, p);
        bench.pair(QStringLiteral("%1: sales summary (SummaryReports)").arg(label),
                   [&](QString *e) { return readReport(summary, e); },
                   [&](QString *e) { return readAll(kBareSummary, params, e); });
        bench.pair(QStringLiteral("%1: \"Print Grand\" (TransactionReports::grand)").arg(label),
                   [&](QString *e) { return readReport(grand, e); },
                   [&](QString *e) { return readAll(kBareGrand, params, e); });
        bench.pair(QStringLiteral("%1: price list (PriceReports::list)").arg(label),
                   [&](QString *e) { return readReport(prices, e); },
                   [&](QString *e) { return readAll(kBarePriceList, params, e); }, label == QLatin1String("year") ? 3 : kRuns);
        const ReportQuery itemTotals{QStringLiteral("Data"), ItemTotalReport::sql(),
                                     {{QStringLiteral("t1"), from.startOfDay()},
                                      {QStringLiteral("sesudah"), monthTo.addDays(1).startOfDay()}}};
        bench.pair(QStringLiteral("%1: item totals (ItemTotalReport)").arg(label),
                   [&](QString *e) { return readReport(itemTotals, e); },
                   [&](QString *e) { return readAll(kBareItemTotals, params, e); }, label == QLatin1String("year") ? 3 : kRuns);
        if (label == QLatin1String("month")) {
            bench.pair(QStringLiteral("month: price list, against every unit by name"),
                       [&](QString *e) { return readReport(prices, e); },
                       [&](QString *e) { return readAll(kUnitsByName, {}, e); });
            bench.pair(QStringLiteral("month: item totals, against every unit by code"),
                       [&](QString *e) { return readReport(itemTotals, e); },
                       [&](QString *e) { return readAll(kUnitsByCode, {}, e); });
        }
        bench.pair(QStringLiteral("%1: turnover (Turnover::compute)").arg(label),
                   [&](QString *e) {
                       const auto t = Turnover::compute(db, from, monthTo, e);
                       return t ? int(t->days.size()) : -1;
                   },
                   [&](QString *e) { return readAll(kBareTurnover, params, e); }, label == QLatin1String("year") ? 3 : kRuns);
    }
    {
        const ReportQuery daily = TransactionReports::daily(TradeSide::Sales, busyDay);
        bench.pair(QStringLiteral("busiest day: sales report (TransactionReports::daily)"),
                   [&](QString *e) { return readReport(daily, e); },
                   [&](QString *e) { return readAll(kBareDaily, period(busyDay, busyDay), e); });
    }

    // ---- The books of the month ----
    {
        const int year = monthFrom.year(), month = monthFrom.month();
        const QVariantHash ym{{QStringLiteral("Tahun"), QString::number(year)}, {QStringLiteral("Bulan"), month}};
        bench.pair(QStringLiteral("balance sheet of the month (BalanceSheet::load)"),
                   [&](QString *e) {
                       const auto sheet = BalanceSheet::load(db, year, month, e);
                       return sheet ? int(sheet->assets.size() + sheet->liabilities.size()) : -1;
                   },
                   [&](QString *e) {
                       return readAll(QStringLiteral("SELECT Grup, ID, Jenis, Jumlah FROM Neraca WHERE Tahun = :Tahun AND "
                                                     "Bulan = :Bulan"),
                                      ym, e);
                   });
        bench.pair(QStringLiteral("profit and loss of the month (ProfitLoss::load)"),
                   [&](QString *e) {
                       const ProfitLoss::Loaded l = ProfitLoss::load(db, year, month);
                       *e = l.error;
                       return l.ok && ProfitLoss::expensesFromCashBook(db, year, month, e) ? 2 : -1;
                   },
                   [&](QString *e) {
                       const int rows = readAll(QStringLiteral("SELECT * FROM LabaRugi WHERE Tahun = :Tahun AND Bulan = :Bulan"),
                                                ym, e);
                       return rows < 0 || readAll(QStringLiteral("SELECT SUM(Debet) - SUM(Kredit) FROM Kas WHERE Tanggal >= "
                                                                 ":Dari AND Tanggal < :SetelahSampai"),
                                                  period(monthFrom, monthTo), e) < 0
                                  ? -1
                                  : rows + 1;
                   });
    }

    // The parts' own cases (bench/scalecases_*.cpp).
    ScaleCases::runAll(bench, ScalePeriods{lastSale, lastPurchase, monthFrom, monthTo, yearFrom, busyDay});

    bench.print();
    return 0;
}
