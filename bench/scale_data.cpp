// Fills a database like five years of a busy wholesaler, for the figures at
// scale (bench_scale) and for trying the program on a shop's volume:
//
//   scale_data --host 127.0.0.1 --port 33063 --database dagang_skala [--seed N]
//
// The database is dropped and made again from the program's init.sql and
// function.sql (the mariadb client, as a restore does), then BenchData's
// steps fill it: 50,000 items in three units each, 5,000 customers, 500
// suppliers, 50 agents, then sixty monthly rounds from January 2024, each
// round a month's trade in bulk (history(): the sales and purchase notes
// with their stock-card rows), the month's credit sales and credit
// purchases with their payments (creditSales(), payables()), deliveries to
// the agents and what the agents report back (deliveries(), settlements()),
// and last the hand-kept books of the sixty months (books()). The rounds go
// in date order, each step starting after what the one before stored, so
// that every unit's stock-card rows chain in the order written.
//
// Prints the time of each step (summed over the rounds), the table sizes,
// the two checks of the stock invariant and CHECKSUM TABLE of the tables
// it fills: two runs with one seed print the same checksums.

#include "datagen.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <functional>

namespace {

constexpr int kMonths = 60;
constexpr int kCategories = 200;
constexpr int kSuppliers = 500;
constexpr int kCustomers = 5000;
constexpr int kAgents = 50;
constexpr int kItems = 50000;
constexpr int kUnitsPerItem = 3;
// history(): five lines a note. The sales notes carry the 1,000,000 sold
// lines; the purchase notes are as many as make the stock card reach
// 3,000,000 rows with the opening rows and the consignment lines.
constexpr int kSalesNotes = 200000;
constexpr int kPurchaseNotes = 168230;
constexpr int kLines = 5;
// Credit notes without lines, with their payments: about 25,000 payments
// a side. The last rounds leave more open, as a shop's recent months do.
constexpr int kCreditSales = 19200;
constexpr int kCreditPurchases = 19200;
constexpr int kOpenPerMonth = 2;
constexpr int kOpenLastMonths = 150;
constexpr int kLastMonths = 3;
// Consignment: 10,000 deliveries, answered by 6,000 sold and 4,000 return
// notes; every note of the three kinds has kDeliveryLines lines.
constexpr int kDeliveries = 10000;
constexpr int kSold = 6000;
constexpr int kDeliveryLines = 50;
// Days a round leaves at its month's end for the deliveries (forty a day)
// and the agents' reports after them.
constexpr int kConsignmentDays = 9;

// Round `m`'s share of `total` spread evenly over the rounds.
int share(int total, int m)
{
    return int(qint64(total) * (m + 1) / kMonths - qint64(total) * m / kMonths);
}

struct Options {
    QString host;
    int port = 0;
    QString database;
    QString user;
    QString password;
    QString programDir;
    quint32 seed = 20240101;
};

bool runClient(const Options &o, const QString &database, const QString &sql, const QString &inputFile, QString *error)
{
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MYSQL_PWD"), o.password);
    client.setProcessEnvironment(env);
    QStringList args{QStringLiteral("--no-defaults"), QStringLiteral("-h"), o.host, QStringLiteral("-P"),
                     QString::number(o.port), QStringLiteral("-u"), o.user, QStringLiteral("--default-character-set=utf8mb4")};
    if (!sql.isEmpty())
        args << QStringLiteral("-e") << sql;
    if (!database.isEmpty())
        args << database;
    if (!inputFile.isEmpty())
        client.setStandardInputFile(inputFile);
    client.start(QStringLiteral("mariadb"), args);
    if (!client.waitForStarted(10000)) {
        *error = QStringLiteral("the mariadb client did not start: ") + client.errorString();
        return false;
    }
    client.waitForFinished(-1);
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        *error = QString::fromLocal8Bit(client.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}

// The database dropped and made again with the program's schema.
bool createDatabase(const Options &o, QString *error)
{
    const QString create = QStringLiteral("DROP DATABASE IF EXISTS `%1`; CREATE DATABASE `%1` CHARACTER SET utf8mb4 "
                                          "COLLATE utf8mb4_general_ci")
                               .arg(o.database);
    if (!runClient(o, QString(), create, QString(), error))
        return false;
    for (const QString &file : {QStringLiteral("init.sql"), QStringLiteral("function.sql")}) {
        const QString path = QDir(o.programDir).filePath(file);
        if (!QFile::exists(path)) {
            *error = QStringLiteral("missing ") + path;
            return false;
        }
        if (!runClient(o, o.database, QString(), path, error)) {
            *error = file + QStringLiteral(": ") + *error;
            return false;
        }
    }
    return true;
}

// The tables the steps fill, for the sizes and the checksums.
const QStringList kTables{
    "MasterKategori", "MasterSupplier", "MasterCustomer", "MasterAgen",     "MasterTypeBarang", "DSatuan",
    "HPenjualan",     "DPenjualan",     "LaporanPenjualanHarian",           "HPembelian",       "DPembelian",
    "LaporanPembelianHarian",           "KartuStok",      "HBayarPiutang",  "DBayarPiutang",    "HBayarHutang",
    "DBayarHutang",   "HTitipan",       "DTitipan",       "HTitipanTerjual", "DTitipanTerjual", "HKembaliTitipan",
    "DKembaliTitipan", "DSatuanAgen",   "IndukNeraca",    "MasterPerkiraan", "Kas",             "Biaya",
    "Jurnal",         "BukuBesar",      "BukuHutang",     "BukuPiutang",    "Neraca",           "LabaRugi",
    "NomorDokumen"};

class Run
{
public:
    explicit Run(const QSqlDatabase &db) : m_db(db) {}

    // Runs one step and adds its time to its name's total.
    bool step(const QString &name, const std::function<bool()> &body, const BenchData &data)
    {
        QElapsedTimer timer;
        timer.start();
        const bool ok = body();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (!m_seconds.contains(name))
            m_order.append(name);
        m_seconds[name] += seconds;
        ++m_calls[name];
        if (!ok)
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(data.errorText()));
        return ok;
    }

    void printTimes() const
    {
        double total = 0;
        std::printf("\n%-14s %7s %10s\n", "langkah", "kali", "detik");
        for (const QString &name : m_order) {
            std::printf("%-14s %7d %10.1f\n", qPrintable(name), m_calls.value(name), m_seconds.value(name));
            total += m_seconds.value(name);
        }
        std::printf("%-14s %7s %10.1f\n", "jumlah", "", total);
    }

    // The time of each step so far, on one line.
    QString summary() const
    {
        QString line;
        for (const QString &name : m_order)
            line += QStringLiteral(" %1 %2").arg(name).arg(m_seconds.value(name), 0, 'f', 0);
        return line;
    }

    // The first column of the first row of `sql`, or an empty variant.
    QVariant scalar(const QString &sql) const
    {
        QSqlQuery q(m_db);
        if (!q.exec(sql) || !q.next()) {
            std::fprintf(stderr, "%s\n%s\n", qPrintable(sql), qPrintable(q.lastError().text()));
            return {};
        }
        return q.value(0);
    }

private:
    QSqlDatabase m_db;
    QStringList m_order;
    QMap<QString, double> m_seconds;
    QMap<QString, int> m_calls;
};

// The day after the latest stored trade: where the next round starts.
QDate nextTradeDay(const Run &run)
{
    const QVariant latest = run.scalar(QStringLiteral(
        "SELECT GREATEST(IFNULL((SELECT MAX(Tanggal) FROM KartuStok), '2000-01-01'), "
        "IFNULL((SELECT MAX(Tanggal) FROM HPenjualan), '2000-01-01'), "
        "IFNULL((SELECT MAX(Tanggal) FROM HPembelian), '2000-01-01'))"));
    return latest.toDate().addDays(1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Mengisi database dengan data lima tahun perdagangan grosir."));
    parser.addHelpOption();
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Server database."), QStringLiteral("host"),
                                  QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port server."), QStringLiteral("port"),
                                  QStringLiteral("3306"));
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Nama database (dibuat ulang)."),
                                      QStringLiteral("nama"), QStringLiteral("dagang_skala"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Benih data acak."), QStringLiteral("N"),
                                  QStringLiteral("20240101"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Pemakai database."), QStringLiteral("user"),
                                  QStringLiteral("pemakai"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Kata sandi database."),
                                      QStringLiteral("sandi"), QStringLiteral("qzv"));
    const QCommandLineOption program(QStringLiteral("program"), QStringLiteral("Folder program (init.sql, function.sql)."),
                                     QStringLiteral("folder"), QStringLiteral(DAGANG_PROGRAM_DIR));
    parser.addOptions({host, port, database, seed, user, password, program});
    parser.process(app);

    Options o;
    bool portOk = false, seedOk = false;
    o.host = parser.value(host);
    o.port = parser.value(port).toInt(&portOk);
    o.database = parser.value(database);
    o.seed = parser.value(seed).toUInt(&seedOk);
    o.user = parser.value(user);
    o.password = parser.value(password);
    o.programDir = parser.value(program);
    static const QRegularExpression kName(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    if (!portOk || o.port <= 0 || o.port > 65535) {
        std::fprintf(stderr, "Port tidak sah: %s\n", qPrintable(parser.value(port)));
        return 2;
    }
    if (!seedOk) {
        std::fprintf(stderr, "Benih tidak sah: %s\n", qPrintable(parser.value(seed)));
        return 2;
    }
    if (!kName.match(o.database).hasMatch()) {
        std::fprintf(stderr, "Nama database tidak sah (huruf, angka, garis bawah): %s\n", qPrintable(o.database));
        return 2;
    }

    QElapsedTimer whole;
    whole.start();
    QString error;
    std::printf("Database %s di %s:%d, benih %u\n", qPrintable(o.database), qPrintable(o.host), o.port, o.seed);
    QElapsedTimer timer;
    timer.start();
    if (!createDatabase(o, &error)) {
        std::fprintf(stderr, "Database tidak dapat dibuat: %s\n", qPrintable(error));
        return 1;
    }
    const double schemaSeconds = double(timer.nsecsElapsed()) / 1e9;

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"));
    db.setHostName(o.host);
    db.setPort(o.port);
    db.setDatabaseName(o.database);
    db.setUserName(o.user);
    db.setPassword(o.password);
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!db.open()) {
        std::fprintf(stderr, "Tidak dapat terhubung: %s\n", qPrintable(db.lastError().text()));
        return 1;
    }

    BenchData data(db, o.seed);
    Run run(db);
    std::printf("skema: %.1f s\n", schemaSeconds);
    std::fflush(stdout);
    bool ok = run.step(QStringLiteral("units"), [&] { return data.units(); }, data)
              && run.step(QStringLiteral("categories"), [&] { return data.categories(kCategories); }, data)
              && run.step(QStringLiteral("suppliers"), [&] { return data.suppliers(kSuppliers); }, data)
              && run.step(QStringLiteral("customers"), [&] { return data.customers(kCustomers); }, data)
              && run.step(QStringLiteral("agents"), [&] { return data.agents(kAgents); }, data)
              && run.step(QStringLiteral("items"), [&] { return data.items(kItems, kUnitsPerItem); }, data);
    const QDate firstMonth = QDateTime::fromString(QLatin1String(BenchData::kStartDate), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                 .date();
    for (int m = 0; ok && m < kMonths; ++m) {
        // The month's trade up to the days left for the consignment.
        const QDate month = QDate(firstMonth.year(), firstMonth.month(), 1).addMonths(m);
        const QDate tradeEnd = month.addDays(month.daysInMonth() - 1 - kConsignmentDays);
        const int days = std::max(1, int(nextTradeDay(run).daysTo(tradeEnd)) + 1);
        const int open = m >= kMonths - kLastMonths ? kOpenLastMonths : kOpenPerMonth;
        const int deliveries = share(kDeliveries, m);
        const int sold = share(kSold, m);
        ok = run.step(QStringLiteral("history"),
                      [&] { return data.history(days, share(kSalesNotes, m), share(kPurchaseNotes, m), kLines); }, data)
             && run.step(QStringLiteral("creditSales"), [&] { return data.creditSales(share(kCreditSales, m), open); }, data)
             && run.step(QStringLiteral("payables"), [&] { return data.payables(share(kCreditPurchases, m), open); }, data)
             && run.step(QStringLiteral("deliveries"), [&] { return data.deliveries(deliveries, kDeliveryLines); }, data)
             && run.step(QStringLiteral("settlements"), [&] { return data.settlements(sold, deliveries - sold); }, data);
        if (m % 12 == 11) {
            std::printf("bulan %d selesai (%.0f s):%s\n", m + 1, double(whole.elapsed()) / 1000,
                        qPrintable(run.summary()));
            std::fflush(stdout);
        }
    }
    ok = ok && run.step(QStringLiteral("books"), [&] { return data.books(kMonths); }, data);
    if (!ok)
        return 1;
    run.printTimes();

    std::printf("\n%-24s %12s\n", "tabel", "baris");
    for (const QString &table : kTables)
        std::printf("%-24s %12lld\n", qPrintable(table),
                    run.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLongLong());
    std::printf("%-24s %s .. %s\n", "kurun penjualan",
                qPrintable(run.scalar(QStringLiteral("SELECT MIN(Tanggal) FROM HPenjualan")).toString()),
                qPrintable(run.scalar(QStringLiteral("SELECT MAX(Tanggal) FROM HPenjualan")).toString()));

    // The stock invariant: each unit's stock is its last card row's
    // balance, and each row follows from the one before it, in the order
    // written (Urut; IDKartuStok only breaks ties among the generator's rows,
    // which carry 0).
    timer.restart();
    const qint64 offStock = run.scalar(QStringLiteral(
        "SELECT COUNT(*) FROM DSatuan d WHERE d.Stok <> IFNULL((SELECT k.SisaStok FROM KartuStok k "
        "WHERE k.IDTypeBarang = d.IDTypeBarang AND k.IDSatuan = d.IDSatuan "
        "ORDER BY k.Urut DESC, k.IDKartuStok DESC LIMIT 1), 0)")).toLongLong();
    const qint64 offChain = run.scalar(QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT SisaStok, Masuk, Keluar, LAG(SisaStok) OVER (PARTITION BY IDTypeBarang, IDSatuan "
        "ORDER BY Urut, IDKartuStok) AS sebelum FROM KartuStok) x WHERE x.SisaStok <> IFNULL(x.sebelum, 0) + x.Masuk - x.Keluar"))
                                .toLongLong();
    std::printf("\nstok tidak sama dengan kartu: %lld satuan; baris kartu yang tidak menyambung: %lld (%.1f s)\n",
                offStock, offChain, double(timer.nsecsElapsed()) / 1e9);

    QSqlQuery checksum(db);
    if (!checksum.exec(QStringLiteral("CHECKSUM TABLE ") + kTables.join(QStringLiteral(", ")))) {
        std::fprintf(stderr, "CHECKSUM TABLE: %s\n", qPrintable(checksum.lastError().text()));
        return 1;
    }
    QCryptographicHash all(QCryptographicHash::Sha256);
    std::printf("\n%-24s %12s\n", "tabel", "checksum");
    while (checksum.next()) {
        const QString table = checksum.value(0).toString().section(QLatin1Char('.'), 1);
        const QString sum = checksum.value(1).toString();
        std::printf("%-24s %12s\n", qPrintable(table), qPrintable(sum));
        all.addData((table + QLatin1Char('=') + sum + QLatin1Char('\n')).toUtf8());
    }
    std::printf("checksum seluruhnya: %s\n", all.result().toHex().left(16).constData());
    std::printf("waktu seluruhnya: %.1f s\n", double(whole.elapsed()) / 1000);
    return offStock == 0 && offChain == 0 ? 0 : 1;
}
