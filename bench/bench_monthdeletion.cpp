// The transaction deletion of one month at scale: the last full month of
// sales notes deleted through TransactionDeletion::deleteNotes with "Stok
// Tetap" and the card rows (the deletion window's default option, with its
// question "Menghapus kartu stok?" answered OK), against the bare deletes of
// the same rows (the card rows of the month, the notes' lines, the headers)
// in trigger-free copies of the tables, as bench_pricetable's deletion of a
// year does. With --purchases the month's purchase notes follow likewise
// (their card rows are gone with the sales' deletion by then). The
// deletion's steps (as its busy window names them) are timed one by one.
//
//   bench_monthdeletion --port P [--host H] [--database D] [--purchases]
//
// DESTRUCTIVE: the month is gone afterwards. Run it on a copy (the program's
// restore of a backup), never on the database others measure.

#include "benchfigures.h"
#include "connectionsettings.h"
#include "session.h"
#include "sqlstatement.h"
#include "tdm.h"
#include "transactiondeletion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

QString scalar(const QString &sql)
{
    SqlStatement st(Session::db(), sql);
    if (!st.execFirst())
        qFatal("%s\n%s", qPrintable(sql), qPrintable(st.errorText()));
    return st.query().value(0).toString();
}

void run(const QString &sql)
{
    QString error;
    if (!execSql(Session::db(), sql, {}, &error))
        qFatal("%s\n%s", qPrintable(sql), qPrintable(error));
}

// The last month whose every day lies before the last note's day.
TransactionDeletion::Range lastFullMonth(const QString &header)
{
    const QDate last = QDate::fromString(scalar(QStringLiteral("SELECT DATE(MAX(Tanggal)) FROM %1").arg(header)), Qt::ISODate);
    QDate first(last.year(), last.month(), 1);
    if (last != first.addMonths(1).addDays(-1))
        first = first.addMonths(-1);
    return {first, first.addMonths(1).addDays(-1)};
}

struct Tables {
    QString header, lines, key;
    TransactionDeletion::Kind kind;
    const char *name;
};

// Copies `table` into Bench<table> (no triggers); the seconds it took.
double copy(const QString &table)
{
    QElapsedTimer t;
    t.start();
    run(QStringLiteral("DROP TABLE IF EXISTS Bench%1").arg(table));
    run(QStringLiteral("CREATE TABLE Bench%1 LIKE %1").arg(table));
    run(QStringLiteral("INSERT INTO Bench%1 SELECT * FROM %1").arg(table));
    return msSince(t) / 1000;
}

void deleteMonth(const Tables &t, bool withCardCopy)
{
    const TransactionDeletion::Range month = lastFullMonth(t.header);
    const QString from = month.from.toString(Qt::ISODate);
    const QString to = month.to.addDays(1).toString(Qt::ISODate);
    // The month's rows of a table (or of its alias `a`).
    const auto inMonthOf = [&](const QString &a) {
        return QStringLiteral("%1Tanggal >= '%2' AND %1Tanggal < '%3'").arg(a, from, to);
    };
    const QString inMonth = inMonthOf(QString());
    std::printf("%s, %s to %s: %s notes, %s lines, %s card rows of the month\n", t.name, qPrintable(from),
                qPrintable(month.to.toString(Qt::ISODate)),
                qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(t.header, inMonth))),
                qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 d JOIN %2 h ON h.%3 = d.%3 WHERE %4")
                                      .arg(t.lines, t.header, t.key, inMonthOf(QStringLiteral("h."))))),
                qPrintable(scalar(QStringLiteral("SELECT COUNT(*) FROM KartuStok WHERE %1").arg(inMonth))));
    double copies = copy(t.header) + copy(t.lines);
    if (withCardCopy)
        copies += copy(QStringLiteral("KartuStok"));
    std::printf("  copies made in %.0f s\n", copies);
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    {
        SqlTransaction bare(Session::db());
        if (withCardCopy)
            run(QStringLiteral("DELETE FROM BenchKartuStok WHERE %1").arg(inMonth));
        run(QStringLiteral("DELETE d FROM Bench%1 d JOIN Bench%2 h ON h.%3 = d.%3 WHERE %4")
                .arg(t.lines, t.header, t.key, inMonthOf(QStringLiteral("h."))));
        run(QStringLiteral("DELETE FROM Bench%1 WHERE %2").arg(t.header, inMonth));
        if (!bare.commit())
            qFatal("bare commit: %s", qPrintable(bare.errorText()));
    }
    const double bareMs = msSince(clock);

    // The busy window's steps, each with the time it began.
    QList<QPair<QString, double>> steps;
    clock.restart();
    const TransactionDeletion::Result r = TransactionDeletion::deleteNotes(
        Session::db(), t.kind, month, TransactionDeletion::StockOption::Tetap, true,
        [&](const QString &text) { steps.append({text.section(QStringLiteral("..."), 0, 0), msSince(clock)}); });
    const double deletionMs = msSince(clock);
    if (!r.ok)
        qFatal("deleteNotes: %s", qPrintable(r.error));
    std::printf("  deleteNotes, Stok Tetap with card rows: %.1f s (%lld notes, %lld card rows); bare deletes %.1f s; "
                "ratio %.2f\n",
                deletionMs / 1000, r.notes, r.cardRows, bareMs / 1000, deletionMs / bareMs);
    for (int i = 0; i < steps.size(); ++i)
        std::printf("    %-34s %8.2f s\n", qPrintable(steps.at(i).first),
                    ((i + 1 < steps.size() ? steps.at(i + 1).second : deletionMs) - steps.at(i).second) / 1000);
    for (const QString &table : {t.header, t.lines, QStringLiteral("KartuStok")})
        run(QStringLiteral("DROP TABLE IF EXISTS Bench%1").arg(table));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("host"), QStringLiteral("server host"), QStringLiteral("H"), QStringLiteral("127.0.0.1")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("server port (no default: the run deletes)"), QStringLiteral("P")});
    parser.addOption({QStringLiteral("database"), QStringLiteral("database"), QStringLiteral("D"), QStringLiteral("dagang")});
    parser.addOption({QStringLiteral("purchases"), QStringLiteral("also the month's purchase notes")});
    parser.process(app);
    if (!parser.isSet(QStringLiteral("port"))) {
        std::fprintf(stderr, "--port is required: this run deletes a month for good\n");
        return 2;
    }

    ConnectionSettings settings;
    settings.host = parser.value(QStringLiteral("host"));
    settings.port = parser.value(QStringLiteral("port")).toInt();
    settings.database = parser.value(QStringLiteral("database"));
    TDM dm(settings);
    if (!dm.openConnection()) {
        std::fprintf(stderr, "no connection to %s:%d/%s\n", qPrintable(settings.host), settings.port,
                     qPrintable(settings.database));
        return 2;
    }
    deleteMonth({QStringLiteral("HPenjualan"), QStringLiteral("DPenjualan"), QStringLiteral("IDPenjualan"),
                 TransactionDeletion::Kind::Penjualan, "sales"},
                true);
    if (parser.isSet(QStringLiteral("purchases")))
        deleteMonth({QStringLiteral("HPembelian"), QStringLiteral("DPembelian"), QStringLiteral("IDPembelian"),
                     TransactionDeletion::Kind::Pembelian, "purchases"},
                    false);
    return 0;
}
