// Sales over a year of trade: 50,000 items in three units each, about
// 1,000,000 sales lines and 3,000,000 stock-card rows (BenchData::history).
//
// - Saving a sales note of 30 lines through SalesStore::save (one
//   workstation, the server's triggers on), against the baseline of the
//   same rows (the header, then the 30 lines in one multi-row INSERT, one
//   transaction, bound values) into trigger-free copies of HPenjualan and
//   DPenjualan that hold the same history; beside them, where a save's time
//   goes (the store's statements timed kind by kind). Measured in turns,
//   note by note, so that whatever else the machine is doing weighs on each
//   alike. Milliseconds per note until its commit returned.
// - The stock card of one item and unit over the year, on the busiest units:
//   the window's statement alone (StockCardQuery::readCard, every row read)
//   and TFormKartuStok::refresh (the grid shown and painted; then with
//   every row fetched into it).
// - Four workstations (a thread and a connection each) saving 250 notes
//   each at once through SalesStore::save: every note saved under its own
//   system number, every header and line stored, and for every item unit
//   the notes touched the stock equal to the card (DSatuan.Stok is the
//   SisaStok of its last card row, and each row is the one before plus
//   Masuk minus Keluar). A breach fails the benchmark.
// - Correcting a saved 30-line note (one line changed) through
//   SalesCorrection::correct: the header deleted (its trigger reverses every
//   line), header and lines written again; against a fresh save of a note
//   of the same size in the same round.
// - The sales note chooser listing one day among 200,000 notes (the
//   history's plus BenchData::creditSales): its statement
//   (NotePicker::listStatement, every row read) and TFormPilihNotaPenjualan
//   ::showList.
//
// DAGANG_BENCH_SCALE (a fraction, default 1) scales the history's notes,
// for a quick trial of the benchmark itself; the figures are for 1.

#include "benchfigures.h"
#include "datagen.h"
#include "datagrid.h"
#include "formkartustok.h"
#include "formpilihnotapenjualan.h"
#include "salescorrection.h"
#include "salesstore.h"
#include "scriptedmessages.h"
#include "secondconnection.h"
#include "sharedwindow.h"
#include "session.h"
#include "sqlstatement.h"
#include "stockcardquery.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kItems = 50000;
constexpr int kUnitsPerItem = 3;
constexpr int kCategories = 200;
constexpr int kSuppliers = 300;
constexpr int kCustomers = 2000;
// A year of trade: 33,200 sales notes of 30 sold lines (one in twelve
// also takes one or two units back) make about 1,000,000 sales lines;
// 61,650 purchase notes of 30 lines and the opening rows bring the card to
// about 3,000,000 rows.
constexpr int kDays = 365;
constexpr int kHistorySales = 33200;
constexpr int kHistoryPurchases = 61650;
constexpr int kLines = 30;
constexpr int kSaves = 50;
constexpr int kWarmUp = 3;
// The stock card: the busiest units, each read this often after one
// unmeasured read.
constexpr int kCardUnits = 10;
constexpr int kCardReads = 10;
// The workstations and their notes; of each note's lines this many come
// from the busiest units, so that the workstations meet on the same rows.
constexpr int kStations = 4;
constexpr int kNotesPerStation = 250;
constexpr int kHotUnits = 100;
constexpr int kHotLinesPerNote = 10;
// The targets.
constexpr double kTargetMs = 15;
constexpr double kTargetRatio = 3;
constexpr double kTargetCardMs = 50;
constexpr double kTargetCorrectionMs = 30;
constexpr double kTargetChooserMs = 50;
// The chooser: the notes stored in all, and the days listed.
constexpr int kChooserNotes = 200000;
constexpr int kChooserDays = 20;

void printRow(const char *name, const Figures &f)
{
    std::printf("%-70s %8.1f %8.1f %8.1f\n", name, f.median, f.p90, f.max);
}

QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// What one workstation did.
struct Station {
    QList<SalesNote> notes;
    QStringList ids;       // the system numbers its saves answered, in order
    QStringList errors;    // the saves that failed, with their texts
    QList<double> took;    // ms per save
    QString connectError;
};

} // namespace

class BenchSales : public QObject
{
    Q_OBJECT
    enum Kind { Number, Header, Costs, Lines, Commit, PlainLines, Kinds };
    struct CardUnit {
        int item = 0;
        int unit = 0;
        int rows = 0;
    };

    TestDatabase m_db{QStringLiteral("benchsales")};
    double m_scale = benchScale();
    double m_catalogueSeconds = 0;
    double m_historySeconds = 0;
    double m_copySeconds = 0;
    QStringList m_sizes;
    QList<BenchData::ItemUnit> m_items;
    SalesStore::UnitCosts m_hargaBeli; // as generated: the baseline reads no prices
    QStringList m_customers;
    QDate m_firstDay; // of the history
    QDate m_lastDay;
    QDate m_day; // of every note measured: the day after the history
    QRandomGenerator m_rng{11};
    int m_notes = 0;
    int m_plainKeys = 0;
    QList<double> m_store;
    QList<double> m_plain;
    QList<QList<double>> m_profile = QList<QList<double>>(Kinds);
    QList<CardUnit> m_cardUnits;
    QList<double> m_cardStatement;
    QList<double> m_cardWindow;
    QList<double> m_cardWindowAll;
    QStringList m_cardNotes;
    QStringList m_concurrency;
    bool m_invariantHeld = false;
    std::unique_ptr<BenchData> m_data;
    QList<double> m_fresh;
    QList<double> m_correct;
    QList<double> m_chooserStatement;
    QList<double> m_chooserWindow;
    QString m_chooserRows;

    SalesLine lineOf(const BenchData::ItemUnit &u)
    {
        SalesLine line;
        line.idTypeBarang = u.item;
        line.idSatuan = u.unit;
        line.hargaSat = u.harga;
        line.qty = Decimal(1 + int(m_rng.bounded(10)));
        line.recompute();
        return line;
    }

    // A new cash note of kLines distinct item units at their retail price,
    // as the window builds it; `hot` units (when given) supply `hotLines`
    // of them.
    SalesNote nextNote(const QDateTime &moment, const QList<BenchData::ItemUnit> &hot = {}, int hotLines = 0)
    {
        ++m_notes;
        SalesNote note;
        note.idUser = QStringLiteral("1");
        note.idCustomer = m_customers.at(m_rng.bounded(int(m_customers.size())));
        note.tanggal = moment;
        note.noBuktiToko =
            QStringLiteral("PJB%1").arg(m_notes % 10000, 4, 10, QLatin1Char('0')) + moment.toString(QStringLiteral("/MM/yy"));
        note.kaliExpedisi = 1;
        QSet<QPair<int, int>> taken;
        while (note.lines.size() < kLines) {
            const bool fromHot = note.lines.size() < hotLines;
            const BenchData::ItemUnit &u =
                fromHot ? hot.at(m_rng.bounded(int(hot.size()))) : m_items.at(m_rng.bounded(int(m_items.size())));
            if (taken.contains({u.item, u.unit}))
                continue;
            taken.insert({u.item, u.unit});
            note.lines.append(lineOf(u));
        }
        note.recompute();
        return note;
    }

    QString plainKey() { return QStringLiteral("BX%1").arg(++m_plainKeys, 8, 10, QLatin1Char('0')); }

    // The bare baseline: the rows of `note` straight into the trigger-free
    // copies, in one transaction, and nothing else (the purchase prices
    // known beforehand).
    bool insertPlain(const SalesNote &note, QString *error)
    {
        const QSqlDatabase db = Session::db();
        SqlTransaction transaction(db);
        if (!transaction.started()) {
            *error = transaction.errorText();
            return false;
        }
        const QString id = plainKey();
        if (!SalesStore::insertHeader(db, note, id, error, QStringLiteral("BenchHPenjualan"))
            || !SalesStore::insertLines(db, note, id, m_hargaBeli, error, QStringLiteral("BenchDPenjualan")))
            return false;
        if (!transaction.commit()) {
            *error = transaction.errorText();
            return false;
        }
        return true;
    }

    // Saves `note` the way SalesStore::save does for a cash note, statement
    // by statement as it issues them, timing each kind; the same lines go
    // into the trigger-free copy before the commit. Times in ms into `took`.
    void profiledSave(const SalesNote &note, QList<double> &took)
    {
        const QSqlDatabase db = Session::db();
        QElapsedTimer timer;
        QString error;
        SqlTransaction transaction(db);
        QVERIFY2(transaction.started(), qPrintable(transaction.errorText()));

        timer.start();
        SqlStatement number(db, QStringLiteral("SELECT BuatNotaJual()"));
        QVERIFY2(number.execFirst(), qPrintable(number.errorText()));
        const QString id = number.query().value(0).toString();
        took[Number] = msSince(timer);

        timer.start();
        QVERIFY2(SalesStore::insertHeader(db, note, id, &error), qPrintable(error));
        took[Header] = msSince(timer);

        timer.start();
        SalesStore::UnitCosts cost;
        QVERIFY2(SalesStore::readCosts(db, note, &cost, &error), qPrintable(error));
        took[Costs] = msSince(timer);

        timer.start();
        QVERIFY2(SalesStore::insertLines(db, note, id, cost, &error), qPrintable(error));
        took[Lines] = msSince(timer);

        timer.start();
        QVERIFY2(SalesStore::insertLines(db, note, plainKey(), cost, &error, QStringLiteral("BenchDPenjualan")), qPrintable(error));
        took[PlainLines] = msSince(timer);

        timer.start();
        QVERIFY2(transaction.commit(), qPrintable(transaction.errorText()));
        took[Commit] = msSince(timer);
    }

    // The units with the most card rows in the history's year.
    QList<CardUnit> busiestUnits(int count)
    {
        SqlStatement st(Session::db(), QStringLiteral("SELECT IDTypeBarang, IDSatuan, COUNT(*) AS n FROM KartuStok "
                                                      "GROUP BY IDTypeBarang, IDSatuan ORDER BY n DESC, IDTypeBarang, "
                                                      "IDSatuan LIMIT %1")
                                           .arg(count));
        QList<CardUnit> units;
        if (!st.exec()) {
            qWarning("%s", qPrintable(st.errorText()));
            return units;
        }
        while (st.query().next())
            units.append({st.query().value(0).toInt(), st.query().value(1).toInt(), st.query().value(2).toInt()});
        return units;
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        QElapsedTimer timer;
        timer.start();
        m_data = std::make_unique<BenchData>(Session::db());
        BenchData &data = *m_data;
        QVERIFY2(data.units(), qPrintable(data.errorText()));
        QVERIFY2(data.categories(kCategories), qPrintable(data.errorText()));
        QVERIFY2(data.suppliers(kSuppliers), qPrintable(data.errorText()));
        QVERIFY2(data.customers(kCustomers), qPrintable(data.errorText()));
        QVERIFY2(data.items(kItems, kUnitsPerItem), qPrintable(data.errorText()));
        m_catalogueSeconds = double(timer.restart()) / 1000;
        QVERIFY2(data.history(kDays, int(kHistorySales * m_scale), int(kHistoryPurchases * m_scale), kLines),
                 qPrintable(data.errorText()));
        m_historySeconds = double(timer.restart()) / 1000;
        m_items = data.itemUnits();
        m_customers = data.customerIds();
        for (const BenchData::ItemUnit &u : m_items)
            m_hargaBeli.insert({u.item, u.unit}, u.hargaBeli);
        QString error;
        // The copies hold the same history, so their indexes are as deep.
        QVERIFY2(m_db.runSql("CREATE TABLE BenchHPenjualan LIKE HPenjualan;"
                             "CREATE TABLE BenchDPenjualan LIKE DPenjualan;"
                             "INSERT INTO BenchHPenjualan SELECT * FROM HPenjualan;"
                             "INSERT INTO BenchDPenjualan SELECT * FROM DPenjualan;"
                             "ANALYZE TABLE MasterTypeBarang, MasterCustomer, DSatuan, HPenjualan, DPenjualan, "
                             "LaporanPenjualanHarian, KartuStok, BenchHPenjualan, BenchDPenjualan;",
                             &error),
                 qPrintable(error));
        m_copySeconds = double(timer.elapsed()) / 1000;
        m_firstDay = QDate::fromString(scalar("SELECT DATE(MIN(Tanggal)) FROM HPenjualan"), Qt::ISODate);
        m_lastDay = QDate::fromString(scalar("SELECT DATE(MAX(Tanggal)) FROM KartuStok"), Qt::ISODate);
        QVERIFY(m_firstDay.isValid() && m_lastDay.isValid());
        m_day = m_lastDay.addDays(1);
        for (const char *table : {"MasterTypeBarang", "DSatuan", "HPenjualan", "DPenjualan", "HPembelian", "DPembelian",
                                  "KartuStok"})
            m_sizes << QStringLiteral("%1 %2").arg(QLatin1String(table),
                                                   scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))));
    }

    // Each round saves a new note through the store, writes the same rows
    // plainly and saves another note through the profile, so that whatever
    // else the machine is doing weighs on all of them alike. The first
    // rounds warm up and are not counted.
    void saveThirtyLineNote()
    {
        for (int round = 0; round < kWarmUp + kSaves; ++round) {
            const QDateTime moment(m_day, QTime(8, 0).addSecs(60 * round));
            const SalesNote note = nextNote(moment);
            QElapsedTimer timer;
            timer.start();
            const SalesStore::Result saved = SalesStore::save(Session::db(), note);
            const double storeMs = msSince(timer);
            QVERIFY2(saved.ok, qPrintable(saved.error));

            QString error;
            timer.start();
            const bool plain = insertPlain(note, &error);
            const double plainMs = msSince(timer);
            QVERIFY2(plain, qPrintable(error));

            QList<double> took(Kinds);
            profiledSave(nextNote(moment.addSecs(30)), took);
            if (QTest::currentTestFailed())
                return;

            if (round >= kWarmUp) {
                m_store << storeMs;
                m_plain << plainMs;
                for (int k = 0; k < Kinds; ++k)
                    m_profile[k] << took.at(k);
            }
        }
        // What the saves left: a card row and a report row per line.
        const QString perLine = QString::number(2 * (kWarmUp + kSaves) * kLines);
        for (const char *table : {"KartuStok WHERE NoNota", "LaporanPenjualanHarian WHERE NotaJual"})
            QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 IN (SELECT IDPenjualan FROM HPenjualan "
                                           "WHERE DATE(Tanggal) = '%2')")
                                .arg(QLatin1String(table), m_day.toString(Qt::ISODate))),
                     perLine);
    }

    // The card of the busiest units over the history's year: the statement
    // alone, and the window's refresh (shown rows painted; then every row
    // fetched into the grid).
    void stockCardOfAYear()
    {
        m_cardUnits = busiestUnits(kCardUnits);
        QVERIFY(!m_cardUnits.isEmpty());
        ScriptedMessages messages;
        TFormKartuStok w;
        Driver::open(&w);
        Driver::find<QDateEdit>(&w, "EditTanggalAwal")->setDate(m_firstDay);
        Driver::find<QDateEdit>(&w, "EditTanggalAkhir")->setDate(m_lastDay);
        auto *units = Driver::find<QComboBox>(&w, "EditSatuan");
        for (const CardUnit &u : m_cardUnits) {
            StockCardFilter filter;
            filter.idTypeBarang = u.item;
            filter.idSatuan = u.unit;
            filter.from = m_firstDay;
            filter.to = m_lastDay;
            QString error;
            int rows = 0;
            for (int read = 0; read <= kCardReads; ++read) {
                QElapsedTimer timer;
                timer.start();
                const auto lines = StockCardQuery::readCard(Session::db(), filter, &error);
                const double ms = msSince(timer);
                QVERIFY2(lines, qPrintable(error));
                rows = int(lines->size());
                if (read > 0)
                    m_cardStatement << ms;
            }

            // The item as the user picks it from the list, then its unit.
            const int row = w.itemList()->findRow(QStringLiteral("IDTypeBarang"), u.item);
            QVERIFY(row >= 0);
            w.itemList()->setCurrentRow(row);
            w.pickCurrentItem();
            const int index = units->findData(u.unit);
            QVERIFY(index >= 0);
            units->setCurrentIndex(index);
            QCOMPARE(w.filter().idSatuan, u.unit);
            for (int read = 0; read <= kCardReads; ++read) {
                QElapsedTimer timer;
                timer.start();
                w.refresh();
                w.movementList()->repaint();
                QCoreApplication::processEvents();
                const double shown = msSince(timer);
                const int all = w.movementList()->rowCountAll();
                const double fetched = msSince(timer);
                QCOMPARE(all, rows);
                if (read > 0) {
                    m_cardWindow << shown;
                    m_cardWindowAll << fetched;
                }
            }
            m_cardNotes << QStringLiteral("%1/%2: %3").arg(u.item).arg(u.unit).arg(rows);
        }
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.last()));
    }

    // Four workstations save 250 notes each at once; then every note must be
    // there under its own number and the stock must equal the card.
    void fourWorkstationsAtOnce()
    {
        // Every workstation draws kHotLinesPerNote lines of each note from
        // the same busiest units, the rest from the whole catalogue.
        QList<BenchData::ItemUnit> hot;
        {
            QHash<QPair<int, int>, BenchData::ItemUnit> byKey;
            for (const BenchData::ItemUnit &u : m_items)
                byKey.insert({u.item, u.unit}, u);
            for (const CardUnit &u : busiestUnits(kHotUnits))
                if (byKey.contains({u.item, u.unit}))
                    hot << byKey.value({u.item, u.unit});
        }
        QVERIFY(hot.size() >= kHotLinesPerNote);
        const QDate day = m_day.addDays(1);
        std::vector<Station> stations(kStations);
        for (int n = 0; n < kNotesPerStation; ++n)
            for (int s = 0; s < kStations; ++s)
                stations[s].notes << nextNote(QDateTime(day, QTime(8, 0).addSecs(8 * (n * kStations + s))), hot,
                                              kHotLinesPerNote);

        const ConnectionSettings settings = m_db.settings();

        std::vector<std::unique_ptr<QThread>> threads;
        QElapsedTimer wall;
        wall.start();
        for (int s = 0; s < kStations; ++s) {
            Station *station = &stations[s];
            threads.emplace_back(QThread::create([station, settings, s] {
                SecondConnection connection(settings, QStringLiteral("workstation%1").arg(s));
                if (!connection.isOpen()) {
                    station->connectError = connection.error();
                    return;
                }
                for (const SalesNote &note : station->notes) {
                    QElapsedTimer timer;
                    timer.start();
                    const SalesStore::Result r = SalesStore::save(connection.db(), note);
                    station->took << msSince(timer);
                    if (r.ok)
                        station->ids << r.idPenjualan;
                    else
                        station->errors << r.error;
                }
            }));
            threads.back()->start();
        }
        for (auto &t : threads)
            QVERIFY(t->wait(QDeadlineTimer(30 * 60 * 1000)));
        const double wallSeconds = double(wall.elapsed()) / 1000;

        QList<double> took;
        QSet<QString> ids;
        int saved = 0;
        QStringList failures;
        QHash<QString, const SalesNote *> noteOf;
        for (const Station &st : stations) {
            if (!st.connectError.isEmpty())
                failures << QStringLiteral("koneksi: ") + st.connectError;
            took += st.took;
            saved += int(st.ids.size());
            for (qsizetype i = 0; i < st.ids.size(); ++i) {
                ids.insert(st.ids.at(i));
                noteOf.insert(st.ids.at(i), &st.notes.at(i));
            }
            for (const QString &e : st.errors)
                failures << e;
        }
        const int total = kStations * kNotesPerStation;
        const Figures f = figures(took);
        const QString dayText = day.toString(Qt::ISODate);

        // What is stored: the headers of the day, their lines, their card rows,
        // and each header's grand total equal to its note's.
        const QString headers =
            scalar(QStringLiteral("SELECT COUNT(*) FROM HPenjualan WHERE DATE(Tanggal) = '%1'").arg(dayText));
        const QString lines = scalar(QStringLiteral("SELECT COUNT(*) FROM DPenjualan d JOIN HPenjualan h ON "
                                                    "h.IDPenjualan = d.IDPenjualan WHERE DATE(h.Tanggal) = '%1'")
                                         .arg(dayText));
        const QString cardRows = scalar(QStringLiteral("SELECT COUNT(*) FROM KartuStok k JOIN HPenjualan h ON "
                                                       "h.IDPenjualan = k.NoNota WHERE DATE(h.Tanggal) = '%1'")
                                            .arg(dayText));
        int wrongTotals = 0;
        {
            SqlStatement st(Session::db(), QStringLiteral("SELECT IDPenjualan, GrandTotal FROM HPenjualan "
                                                          "WHERE DATE(Tanggal) = :d"));
            st.bind(QStringLiteral("d"), dayText);
            QVERIFY2(st.exec(), qPrintable(st.errorText()));
            while (st.query().next()) {
                const SalesNote *note = noteOf.value(st.query().value(0).toString());
                if (!note || Decimal::fromDb(st.query().value(1)) != note->grandTotal)
                    ++wrongTotals;
            }
        }

        // The invariant over every unit the notes touched: the stock is the
        // last card row's balance, and every row follows from the one before.
        QString error;
        QVERIFY2(execSql(Session::db(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS BenchTouched"), {}, &error)
                     && execSql(Session::db(),
                                QStringLiteral("CREATE TEMPORARY TABLE BenchTouched (PRIMARY KEY (IDTypeBarang, IDSatuan)) "
                                               "SELECT DISTINCT d.IDTypeBarang, d.IDSatuan FROM DPenjualan d JOIN "
                                               "HPenjualan h ON h.IDPenjualan = d.IDPenjualan WHERE DATE(h.Tanggal) = :d"),
                                {{QStringLiteral("d"), dayText}}, &error),
                 qPrintable(error));
        const QString touched = scalar(QStringLiteral("SELECT COUNT(*) FROM BenchTouched"));
        const QString stockOff = scalar(QStringLiteral(
            "SELECT COUNT(*) FROM BenchTouched t JOIN DSatuan s ON s.IDTypeBarang = t.IDTypeBarang AND "
            "s.IDSatuan = t.IDSatuan LEFT JOIN KartuStok k ON k.IDKartuStok = (SELECT IDKartuStok FROM KartuStok "
            "WHERE IDTypeBarang = t.IDTypeBarang AND IDSatuan = t.IDSatuan ORDER BY Urut DESC, IDKartuStok DESC LIMIT 1) "
            "WHERE k.IDKartuStok IS NULL OR s.Stok <> k.SisaStok"));
        const QString chainRows = scalar(QStringLiteral(
            "SELECT COUNT(*) FROM KartuStok k JOIN BenchTouched t ON t.IDTypeBarang = k.IDTypeBarang AND "
            "t.IDSatuan = k.IDSatuan"));
        const QString chainOff = scalar(QStringLiteral(
            "SELECT COUNT(*) FROM (SELECT k.Masuk, k.Keluar, k.SisaStok, LAG(k.SisaStok) OVER (PARTITION BY "
            "k.IDTypeBarang, k.IDSatuan ORDER BY k.Urut, k.IDKartuStok) AS Sebelum FROM KartuStok k JOIN BenchTouched t ON "
            "t.IDTypeBarang = k.IDTypeBarang AND t.IDSatuan = k.IDSatuan) c "
            "WHERE c.Sebelum IS NOT NULL AND c.SisaStok <> c.Sebelum + c.Masuk - c.Keluar"));
        const QString expectedLines = QString::number(total * kLines);

        const bool distinct = ids.size() == saved;
        const bool allSaved = saved == total && failures.isEmpty();
        const bool allStored = headers == QString::number(total) && lines == expectedLines
                               && cardRows == expectedLines && wrongTotals == 0;
        const bool stockEqualsCard = stockOff == QStringLiteral("0") && chainOff == QStringLiteral("0");
        m_invariantHeld = distinct && allSaved && allStored && stockEqualsCard;

        m_concurrency << QStringLiteral("%1 workstations x %2 notes of %3 lines (%4 of them from the %5 busiest units), "
                                        "all at once: %6 s, %7 notes a second")
                             .arg(kStations)
                             .arg(kNotesPerStation)
                             .arg(kLines)
                             .arg(kHotLinesPerNote)
                             .arg(hot.size())
                             .arg(wallSeconds, 0, 'f', 1)
                             .arg(wallSeconds > 0 ? total / wallSeconds : 0, 0, 'f', 0);
        m_concurrency << QStringLiteral("each save (ms): median %1, p90 %2, max %3")
                             .arg(f.median, 0, 'f', 1)
                             .arg(f.p90, 0, 'f', 1)
                             .arg(f.max, 0, 'f', 1);
        m_concurrency << QStringLiteral("saved %1 of %2, failed %3%4; distinct system numbers %5")
                             .arg(saved)
                             .arg(total)
                             .arg(failures.size())
                             .arg(failures.isEmpty() ? QString() : QStringLiteral(" (first: %1)").arg(failures.first()))
                             .arg(ids.size());
        m_concurrency << QStringLiteral("stored: %1 headers, %2 lines, %3 card rows (expected %4, %5, %5); "
                                        "grand totals differing from the note: %6")
                             .arg(headers, lines, cardRows)
                             .arg(total)
                             .arg(expectedLines)
                             .arg(wrongTotals);
        m_concurrency << QStringLiteral("stock = card over the %1 units touched (%2 card rows): stock off the last "
                                        "balance %3, rows off the one before %4")
                             .arg(touched, chainRows, stockOff, chainOff);
        m_concurrency << QStringLiteral("invariant: %1").arg(m_invariantHeld ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
        for (const QString &line : m_concurrency)
            std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
        QVERIFY2(m_invariantHeld, "four workstations: a note lost or the stock off the card");
    }

    // Each round saves a fresh note, then corrects a note saved before
    // the round (one line's quantity changed), each timed to its commit.
    void correctThirtyLineNote()
    {
        for (int round = 0; round < kWarmUp + kSaves; ++round) {
            const QDateTime moment(m_day, QTime(12, 0).addSecs(60 * round));
            SalesNote stored = nextNote(moment);
            const SalesStore::Result first = SalesStore::save(Session::db(), stored);
            QVERIFY2(first.ok, qPrintable(first.error));

            const SalesNote fresh = nextNote(moment.addSecs(20));
            QElapsedTimer timer;
            timer.start();
            const SalesStore::Result saved = SalesStore::save(Session::db(), fresh);
            const double freshMs = msSince(timer);
            QVERIFY2(saved.ok, qPrintable(saved.error));

            stored.lines[int(m_rng.bounded(kLines))].qty += Decimal(1);
            stored.recompute();
            timer.start();
            const SalesStore::Result corrected = SalesCorrection::correct(Session::db(), first.idPenjualan, stored);
            const double correctMs = msSince(timer);
            QVERIFY2(corrected.ok, qPrintable(corrected.error));
            if (round >= kWarmUp) {
                m_fresh << freshMs;
                m_correct << correctMs;
            }
        }
    }

    // One day's notes among 200,000: the statement and the window.
    void chooserListsADay()
    {
        const int stored = scalar("SELECT COUNT(*) FROM HPenjualan").toInt();
        if (stored < kChooserNotes)
            QVERIFY2(m_data->creditSales(kChooserNotes - stored, 0), qPrintable(m_data->errorText()));
        QVERIFY(m_db.runSql("ANALYZE TABLE HPenjualan, MasterCustomer"));
        const QDate first = QDate::fromString(scalar("SELECT DATE(MIN(Tanggal)) FROM HPenjualan"), Qt::ISODate);
        const int span = int(first.daysTo(QDate::fromString(scalar("SELECT DATE(MAX(Tanggal)) FROM HPenjualan"), Qt::ISODate)));
        const NotePicker::Definition definition = TFormPilihNotaPenjualan::definition();
        auto &picker = sharedWindow<TFormPilihNotaPenjualan>();
        Driver::open(&picker);
        QStringList rows;
        for (int d = 0; d < kChooserDays; ++d) {
            NotePicker::Filter filter;
            filter.date = first.addDays(1 + (span - 2) * d / kChooserDays);
            filter.searches << QString();
            const auto [sql, params] = NotePicker::listStatement(definition, filter);
            for (int read = 0; read < 2; ++read) {
                QElapsedTimer timer;
                timer.start();
                SqlStatement st(Session::db(), sql);
                for (auto it = params.cbegin(); it != params.cend(); ++it)
                    st.bind(it.key(), it.value());
                QVERIFY2(st.exec(), qPrintable(st.errorText()));
                int n = 0;
                while (st.query().next())
                    ++n;
                const double ms = msSince(timer);
                if (read == 1) {
                    m_chooserStatement << ms;
                    rows << QString::number(n);
                }
            }
            Driver::find<QDateEdit>(&picker, QStringLiteral("EditTanggal"))->setDate(filter.date);
            QElapsedTimer timer;
            timer.start();
            QVERIFY(picker.showList());
            m_chooserWindow << msSince(timer);
        }
        picker.hide();
        m_chooserRows = rows.join(QStringLiteral(", "));
    }

    void cleanupTestCase()
    {
        const Figures store = figures(m_store);
        const Figures plain = figures(m_plain);
        const double ratio = plain.median > 0 ? store.median / plain.median : 0;
        std::printf("\nSales over %d items (%d units each), %d customers, %d suppliers; a history of %d days "
                    "(scale %.3g):\n  %s\nCatalogue written in %.1f s; the history in %.1f s; the copies and ANALYZE in "
                    "%.1f s.\n%d rounds (after %d unmeasured); ms per note.\n\n",
                    kItems, kUnitsPerItem, kCustomers, kSuppliers, kDays, m_scale, qPrintable(m_sizes.join(QStringLiteral(", "))),
                    m_catalogueSeconds, m_historySeconds, m_copySeconds, kSaves, kWarmUp);
        std::printf("%-70s %8s %8s %8s\n", "case", "median", "p90", "max");
        printRow("SalesStore::save, 30 lines (triggers on)", store);
        printRow("baseline: header and lines (one INSERT) into trigger-free copies", plain);
        std::printf("\nratio of the medians: %.2f (target: store median <= %.0f ms: %s; ratio <= %.0f: %s)\n\n", ratio,
                    kTargetMs, store.median <= kTargetMs ? "met" : "NOT met", kTargetRatio,
                    ratio <= kTargetRatio ? "met" : "NOT met");

        if (!m_profile.at(0).isEmpty()) {
            std::printf("Where a save's time goes: the store's statements kind by kind, each note's total per kind:\n\n");
            QList<double> sums(m_profile.at(0).size());
            const auto kind = [&](const char *name, Kind k, bool ofTheSave) {
                printRow(name, figures(m_profile.at(k)));
                if (ofTheSave)
                    for (qsizetype i = 0; i < sums.size(); ++i)
                        sums[i] += m_profile.at(k).at(i);
            };
            kind("SELECT BuatNotaJual()", Number, true);
            kind("INSERT the header", Header, true);
            kind("SELECT the lines' HargaBeli, once", Costs, true);
            kind("INSERT the lines at once (trigger per line: CatatGerakStok, report)", Lines, true);
            kind("COMMIT", Commit, true);
            printRow("all of them", figures(sums));
            kind("  not in a save: the same lines into the trigger-free copy", PlainLines, false);
            std::printf("\n");
        }

        if (!m_cardStatement.isEmpty()) {
            std::printf("The stock card of one item and unit over %s .. %s, the %lld busiest units (rows: %s), %d reads "
                        "each; ms:\n\n",
                        qPrintable(m_firstDay.toString(Qt::ISODate)), qPrintable(m_lastDay.toString(Qt::ISODate)),
                        qlonglong(m_cardUnits.size()), qPrintable(m_cardNotes.join(QStringLiteral(", "))), kCardReads);
            const Figures statement = figures(m_cardStatement);
            const Figures window = figures(m_cardWindow);
            printRow("StockCardQuery::readCard (statement, every row read)", statement);
            printRow("TFormKartuStok::refresh, shown rows painted", window);
            printRow("TFormKartuStok::refresh, then every row fetched into the grid", figures(m_cardWindowAll));
            std::printf("\n(target: under %.0f ms: %s)\n\n", kTargetCardMs,
                        window.max < kTargetCardMs && statement.max < kTargetCardMs ? "met" : "NOT met");
        }
        if (!m_correct.isEmpty()) {
            const Figures correct = figures(m_correct);
            const Figures fresh = figures(m_fresh);
            std::printf("Correcting a 30-line note (one line changed), %lld rounds; ms per note:\n\n",
                        qlonglong(m_correct.size()));
            printRow("SalesCorrection::correct (delete: 30 reversals; header and 30 lines again)", correct);
            printRow("SalesStore::save of a fresh 30-line note, same rounds", fresh);
            std::printf("\nratio of the medians: %.2f (target: correction median <= %.0f ms: %s)\n\n",
                        fresh.median > 0 ? correct.median / fresh.median : 0, kTargetCorrectionMs,
                        correct.median <= kTargetCorrectionMs ? "met" : "NOT met");
        }
        if (!m_chooserStatement.isEmpty()) {
            const Figures statement = figures(m_chooserStatement);
            const Figures window = figures(m_chooserWindow);
            std::printf("The note chooser listing one day among %s notes, %lld days (rows: %s); ms:\n\n",
                        qPrintable(scalar("SELECT COUNT(*) FROM HPenjualan")), qlonglong(m_chooserStatement.size()),
                        qPrintable(m_chooserRows));
            printRow("NotePicker::listStatement (statement, every row read)", statement);
            printRow("TFormPilihNotaPenjualan::showList", window);
            std::printf("\n(target: under %.0f ms: %s)\n\n", kTargetChooserMs,
                        statement.max < kTargetChooserMs && window.max < kTargetChooserMs ? "met" : "NOT met");
        }
        if (!m_concurrency.isEmpty()) {
            std::printf("Concurrency:\n");
            for (const QString &line : m_concurrency)
                std::printf("  %s\n", qPrintable(line));
            std::printf("\n");
        }
        std::fflush(stdout);
    }
};

QTEST_MAIN(BenchSales)
#include "bench_sales.moc"
