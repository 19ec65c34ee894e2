// Consignment to agents over 1,000,000 stored delivery lines of 200 agents
// (BenchData::deliveries on 50,000 items in three units each):
// - a 30-line delivery note saved through ConsignmentStore::save (the
//   server's triggers on: a kind-99 card row, the shop's stock and the
//   agent's holding per line), against the baseline of the same header and
//   lines (one multi-row INSERT, one transaction, bound values) into
//   trigger-free copies of HTitipan and DTitipan that hold the same
//   history, measured in turns note by note; beside them, where a save's
//   time goes, statement kind by kind, the store's statements without the
//   triggers (the lines one INSERT each, into the copies) and the earlier
//   store's statements (the lines one INSERT each, the triggers on);
// - the last price charged to an agent (ConsignmentQueries::
//   lastDeliveryPrice, which the delivery window proposes) for the agents
//   and units with the most history, for units a wide agent holds, and for
//   units never delivered to the agent;
// - the agent-stock pick list (TFormBrowseTitipan, offscreen) of the agent
//   holding the most rows, as a user types a name into "Kata Kunci", from
//   the key press until the window has repainted, and its statement alone.
// Figures are milliseconds.

#include "consignmentkind.h"
#include "consignmentqueries.h"
#include "consignmentstore.h"
#include "benchfigures.h"
#include "datagen.h"
#include "datagrid.h"
#include "formbrowsetitipan.h"
#include "scriptedmessages.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowdriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSet>
#include <QSqlQueryModel>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kItems = 50000;
constexpr int kUnitsPerItem = 3;
constexpr int kCategories = 200;
constexpr int kSuppliers = 300;
constexpr int kAgents = 200;
constexpr int kHistoryNotes = 40000;
constexpr int kHistoryLines = 25; // 1,000,000 stored lines
// This is the number of lines on every note this benchmark saves.
constexpr int kLines = 30;
// This is the number of measured rounds. Each round writes one note through the store, writes the
// same rows twice into the copies, and saves two more notes to the real tables.
constexpr int kSaves = 50;
// These rounds run first and are discarded, so start-up costs of the first saves stay out of the
// figures.
constexpr int kWarmUp = 3;
constexpr int kPriceCases = 20;   // pairs per kind of last-price case
// This is the number of measured rounds per pair; timePrices runs one more round before them
// without recording it.
constexpr int kPriceRepeats = 5;
constexpr int kRepetitions = 5;   // of the typed word
// The word is typed key by key; its length, four, sizes the per-key lists of the class.
const QString kWord = QStringLiteral("KOPI");
// The targets.
constexpr double kTargetSaveMs = 15;
// The read limit applies to the worst last-price lookup and to both the median and the worst
// keystroke.
constexpr double kTargetReadMs = 20;

// Figures are printed with two decimals, since the targets here are a few tens of milliseconds.
void printLine(const char *name, const Figures &f)
{
    std::printf("%-70s %8.2f %8.2f %8.2f\n", name, f.median, f.p90, f.max);
}

// The VALUES list names no columns, so it follows the table's column order. The copies made with
// CREATE TABLE LIKE share that order, which lets one text serve both HTitipan and BenchHTitipan.
// The two literal 0s fill columns the note does not set.
QString headerInsert(const QString &table)
{
    return QStringLiteral("INSERT INTO %1 VALUES (:id, :IDUser, :IDAgen, :Tanggal, :NoBuktiToko, :NoBuktiAgen, 0, "
                          ":DiskonRp, 0, :GrandTotal)")
        .arg(table);
}

// DiskonRp passes through NoteMath::money before it is stored, and GrandTotal is computed from the
// note. On failure the server's message goes to *error and the function returns without retrying.
bool insertHeader(const QString &table, const ConsignmentNote &note, const QString &id, QString *error)
{
    SqlStatement header(Session::db(), headerInsert(table));
    header.bind({{QStringLiteral("id"), id},
                 {QStringLiteral("IDUser"), note.idUser},
                 {QStringLiteral("IDAgen"), note.idAgen},
                 {QStringLiteral("Tanggal"), note.tanggal},
                 {QStringLiteral("NoBuktiToko"), note.noBuktiToko},
                 {QStringLiteral("NoBuktiAgen"), note.noBuktiAgen},
                 {QStringLiteral("DiskonRp"), NoteMath::money(note.diskonRp).toDb()},
                 {QStringLiteral("GrandTotal"), note.grandTotal().toDb()}});
    if (!header.exec()) {
        *error = header.errorText();
        return false;
    }
    return true;
}

// The lines one INSERT each, as the store wrote them before it sent them at
// once.
bool insertLinesOneByOne(const QString &table, const ConsignmentNote &note, const QString &id, QString *error)
{
    // The text is built once, but each line gets its own statement and its own round trip to the
    // server.
    const QString sql = QStringLiteral("INSERT INTO %1 VALUES (:id, :IDSatuan, :IDTypeBarang, :HargaSat, :Qty, "
                                       ":PersenBagi, :Subtotal)")
                            .arg(table);
    // The loop stops at the first failing line; lines already inserted are left for the
    // surrounding transaction to settle.
    for (const ConsignmentLine &l : note.lines) {
        SqlStatement line(Session::db(), sql);
        line.bind({{QStringLiteral("id"), id},
                   {QStringLiteral("IDSatuan"), l.idSatuan},
                   {QStringLiteral("IDTypeBarang"), l.idTypeBarang},
                   {QStringLiteral("HargaSat"), l.hargaSat.toDb()},
                   {QStringLiteral("Qty"), l.qty.toDb()},
                   {QStringLiteral("PersenBagi"), l.persenBagi.toDb()},
                   {QStringLiteral("Subtotal"), l.subtotal().toDb()}});
        if (!line.exec()) {
            *error = line.errorText();
            return false;
        }
    }
    return true;
}

// All the lines in one INSERT of as many rows, by position.
bool insertLines(const QString &table, const ConsignmentNote &note, const QString &id, QString *error)
{
    // Values are added in the table's column order, with the unit before the item, the same order
    // the one-by-one text names.
    RowsInsert rows(Session::db(), table);
    for (const ConsignmentLine &l : note.lines)
        rows.add({id, l.idSatuan, l.idTypeBarang, l.hargaSat.toDb(), l.qty.toDb(), l.persenBagi.toDb(),
                  l.subtotal().toDb()});
    if (!rows.exec()) {
        *error = rows.errorText();
        return false;
    }
    return true;
}

// The baseline: header and lines (one INSERT) into the trigger-free copies
// in one transaction, and nothing else; with `oneByOne` the lines one
// INSERT each, as the store sends them (the round trips without triggers).
bool insertPlain(const ConsignmentNote &note, const QString &id, QString *error, bool oneByOne = false)
{
    // Header and lines go into one transaction, so the baseline pays for one commit per note, as
    // the store's save does.
    SqlTransaction transaction(Session::db());
    if (!transaction.started()) {
        *error = transaction.errorText();
        return false;
    }
    // The ternary picks between the two line writers, which share one signature; the header is
    // written first.
    if (!insertHeader(QStringLiteral("BenchHTitipan"), note, id, error)
        || !(oneByOne ? insertLinesOneByOne : insertLines)(QStringLiteral("BenchDTitipan"), note, id, error))
        return false;
    if (!transaction.commit()) {
        *error = transaction.errorText();
        return false;
    }
    return true;
}

// This is one lookup case: an agent with an item and a unit, filled from the four columns a
// pairs() query returns.
struct PricePair {
    QString agent;
    int item = 0;
    int unit = 0;
    int lines = 0; // delivery lines of the pair
};

} // namespace

class BenchConsignment : public QObject
{
    Q_OBJECT
    enum Kind { Number, Header, Lines, Commit, Kinds };

    TestDatabase m_db{QStringLiteral("benchconsignment")};
    // These are generation times in seconds, used only in the summary.
    double m_catalogueSeconds = 0;
    double m_deliverySeconds = 0;
    // These are the stored line and holding counts after generation; the line count is checked
    // against 40,000 × 25.
    qint64 m_storedLines = 0;
    qint64 m_storedHoldings = 0;
    // Every item-unit with its price is held here, and nextNote draws its lines from these
    // entries.
    QList<BenchData::ItemUnit> m_items;
    QStringList m_agents;
    // This is the day after the last stored note. Every note saved here carries this date, which
    // keeps the new notes apart from the history when card rows are counted.
    QDate m_day;
    // The seed is fixed, so every run builds the same sequence of notes.
    QRandomGenerator m_rng{11};
    // This counts the notes built and numbers them for noBuktiToko.
    int m_notes = 0;
    // This counts the keys handed out for the trigger-free copies.
    int m_plainKeys = 0;
    QList<double> m_store;
    QList<double> m_plain;
    QList<double> m_plainOneByOne;
    QList<double> m_atOnce;
    // There is one list of timings per Kind, indexed by Number, Header, Lines and Commit; Kinds is
    // the count, four.
    QList<QList<double>> m_profile = QList<QList<double>>(Kinds);
    // Each last-price case's label is stored with its timings.
    QList<std::pair<QString, QList<double>>> m_prices;
    // This is the agent with the most holdings. lastPrice sets it and the browse test reuses it,
    // so the browse test must run after lastPrice.
    QString m_wideAgent;
    qint64 m_wideHoldings = 0;
    // For each prefix of kWord, this keeps the timings of the key that completed it; m_keyRows
    // keeps the grid's row count after that key and is overwritten each repetition.
    QList<QList<double>> m_keys = QList<QList<double>>(kWord.size());
    QList<qint64> m_keyRows = QList<qint64>(kWord.size());
    // These are the times of erasing the whole word with a single Backspace.
    QList<double> m_emptied;
    // These are the statement's own times for each prefix, and below them the times with no
    // keyword.
    QList<QList<double>> m_statementKeys = QList<QList<double>>(kWord.size());
    QList<double> m_statementAll;

    // The agent is random, the date is m_day, and noBuktiToko is BTP plus a four-digit zero-padded
    // count, so the seventh note gets BTP0007.
    ConsignmentNote nextNote()
    {
        ++m_notes;
        ConsignmentNote note;
        note.idUser = QStringLiteral("1");
        note.idAgen = m_agents.at(m_rng.bounded(int(m_agents.size())));
        note.tanggal = QDateTime(m_day, QTime(0, 0));
        note.noBuktiToko = QStringLiteral("BTP%1").arg(m_notes, 4, 10, QLatin1Char('0'));
        QSet<int> taken;
        // The loop draws indexes until kLines distinct item-units are taken, rejecting repeats.
        // m_items must hold at least kLines entries for the loop to finish.
        while (note.lines.size() < kLines) {
            const int k = m_rng.bounded(int(m_items.size()));
            if (taken.contains(k))
                continue;
            taken.insert(k);
            ConsignmentLine line;
            line.idTypeBarang = m_items.at(k).item;
            line.idSatuan = m_items.at(k).unit;
            line.hargaSat = m_items.at(k).harga;
            // bounded(20) gives 0 to 19, so quantities run from 1 to 20.
            line.qty = Decimal(1 + int(m_rng.bounded(20)));
            // Every line's persenBagi is 10.
            line.persenBagi = Decimal(10);
            note.lines.append(line);
        }
        return note;
    }

    // The key is BX plus an eight-digit count, for example BX00000001. Each call gives a new key,
    // so the two plain writes per round never share one.
    QString plainKey() { return QStringLiteral("BX%1").arg(++m_plainKeys, 8, 10, QLatin1Char('0')); }

    // The store's statements one by one as it issues them, timed by kind.
    void profiledSave(const ConsignmentNote &note, QList<double> &took)
    {
        // took must already hold Kinds entries, indexed by Kind.
        const QSqlDatabase db = Session::db();
        QElapsedTimer timer;
        QString error;
        // The transaction begins before the clock starts, so opening it falls outside the four
        // figures.
        SqlTransaction transaction(db);
        // QVERIFY2 inside this helper returns only from the helper; the caller checks
        // QTest::currentTestFailed.
        QVERIFY2(transaction.started(), qPrintable(transaction.errorText()));
        timer.start();
        // The server function BuatNotaTitipan supplies the new note's key inside the same
        // transaction as the rows.
        SqlStatement number(db, QStringLiteral("SELECT BuatNotaTitipan()"));
        QVERIFY2(number.execFirst(), qPrintable(number.errorText()));
        const QString id = number.query().value(0).toString();
        took[Number] = msSince(timer);
        timer.start();
        QVERIFY2(insertHeader(QStringLiteral("HTitipan"), note, id, &error), qPrintable(error));
        took[Header] = msSince(timer);
        timer.start();
        // The lines go into the real DTitipan, so the per-line triggers fire and their cost falls
        // into the Lines figure.
        QVERIFY2(insertLines(QStringLiteral("DTitipan"), note, id, &error), qPrintable(error));
        took[Lines] = msSince(timer);
        timer.start();
        QVERIFY2(transaction.commit(), qPrintable(transaction.errorText()));
        took[Commit] = msSince(timer);
    }

    // A save as the store's, but with the lines one INSERT each (the store
    // before it wrote them at once).
    void atOnceSave(const ConsignmentNote &note)
    {
        // The caller times the whole call. Unlike profiledSave, this writes the lines through
        // insertLinesOneByOne into the real DTitipan.
        const QSqlDatabase db = Session::db();
        QString error;
        SqlTransaction transaction(db);
        QVERIFY2(transaction.started(), qPrintable(transaction.errorText()));
        SqlStatement number(db, QStringLiteral("SELECT BuatNotaTitipan()"));
        QVERIFY2(number.execFirst(), qPrintable(number.errorText()));
        const QString id = number.query().value(0).toString();
        QVERIFY2(insertHeader(QStringLiteral("HTitipan"), note, id, &error), qPrintable(error));
        QVERIFY2(insertLinesOneByOne(QStringLiteral("DTitipan"), note, id, &error), qPrintable(error));
        QVERIFY2(transaction.commit(), qPrintable(transaction.errorText()));
    }

    // Each row gives the agent, item, unit and a line count, in that column order. A failing query
    // ends the program with qFatal, since no case list can be built without it.
    QList<PricePair> pairs(const QString &sql)
    {
        QList<PricePair> found;
        SqlStatement st(Session::db(), sql);
        if (!st.exec())
            qFatal("%s", qPrintable(st.errorText()));
        while (st.query().next())
            found.append({st.query().value(0).toString(), st.query().value(1).toInt(), st.query().value(2).toInt(),
                          st.query().value(3).toInt()});
        return found;
    }

    void timePrices(const QString &name, const QList<PricePair> &cases, bool expectFound)
    {
        QVERIFY(!cases.isEmpty());
        QList<double> ms;
        // Round 0 warms up and is dropped, so 5 rounds over 20 pairs give 100 timings.
        for (int rep = 0; rep <= kPriceRepeats; ++rep) { // the first round warms up
            for (const PricePair &p : cases) {
                QString error;
                QElapsedTimer timer;
                timer.start();
                const std::optional<Decimal> price =
                    ConsignmentQueries::lastDeliveryPrice(Session::db(), p.agent, p.item, p.unit, &error);
                const double took = msSince(timer);
                // Every lookup must finish without an error and must find a price exactly when
                // expectFound says so.
                QVERIFY2(error.isEmpty(), qPrintable(error));
                QCOMPARE(price.has_value(), expectFound);
                if (rep > 0)
                    ms << took;
            }
        }
        // The largest line count among the pairs goes into the label.
        int most = 0;
        for (const PricePair &p : cases)
            most = std::max(most, p.lines);
        m_prices.append({name + QStringLiteral(" (%1 pairs, up to %2 lines each)").arg(cases.size()).arg(most), ms});
    }

    void typeWord(QLineEdit *edit, DataGrid *grid, bool record)
    {
        edit->setFocus();
        QElapsedTimer timer;
        // After the first call the box still holds the word. Select-all and Backspace then empty
        // it with one key, so the list shows every holding again.
        if (!edit->text().isEmpty()) {
            edit->selectAll();
            timer.start();
            QTest::keyClick(edit, Qt::Key_Backspace);
            // processEvents runs the events the key press queued, so the window's reaction falls
            // inside the measured time.
            QCoreApplication::processEvents();
            if (record)
                m_emptied << msSince(timer);
        }
        for (qsizetype k = 0; k < kWord.size(); ++k) {
            timer.start();
            QTest::keyClick(edit, kWord.at(k).toLatin1());
            QCoreApplication::processEvents();
            const double ms = msSince(timer);
            if (record) {
                m_keys[k] << ms;
                // The row count after each prefix is kept from the last recorded repetition.
                m_keyRows[k] = grid->rowCountAll();
            }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        Session::setProgramFolder(TestDatabase::programDir());
        QElapsedTimer timer;
        timer.start();
        BenchData data(Session::db());
        QVERIFY2(data.units(), qPrintable(data.errorText()));
        QVERIFY2(data.categories(kCategories), qPrintable(data.errorText()));
        QVERIFY2(data.suppliers(kSuppliers), qPrintable(data.errorText()));
        QVERIFY2(data.items(kItems, kUnitsPerItem), qPrintable(data.errorText()));
        QVERIFY2(data.agents(kAgents), qPrintable(data.errorText()));
        // restart returns the elapsed milliseconds and resets the clock, so the deliveries are
        // timed on their own.
        m_catalogueSeconds = double(timer.restart()) / 1000;
        QVERIFY2(data.deliveries(kHistoryNotes, kHistoryLines), qPrintable(data.errorText()));
        m_deliverySeconds = double(timer.elapsed()) / 1000;
        m_items = data.itemUnits();
        m_agents = data.agentIds();
        QString error;
        // The copies receive the same history as the originals, so their inserts meet indexes of
        // the same size. CREATE TABLE LIKE copies the columns and indexes but not the triggers,
        // and ANALYZE then refreshes the statistics of all these tables.
        QVERIFY2(m_db.runSql("CREATE TABLE BenchHTitipan LIKE HTitipan;"
                             "CREATE TABLE BenchDTitipan LIKE DTitipan;"
                             "INSERT INTO BenchHTitipan SELECT * FROM HTitipan;"
                             "INSERT INTO BenchDTitipan SELECT * FROM DTitipan;"
                             "ANALYZE TABLE MasterTypeBarang, MasterAgen, DSatuan, HTitipan, DTitipan, DSatuanAgen, "
                             "KartuStok, BenchHTitipan, BenchDTitipan;",
                             &error),
                 qPrintable(error));
        m_storedLines = TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM DTitipan")).toLongLong();
        m_storedHoldings = TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM DSatuanAgen")).toLongLong();
        // 40,000 notes of 25 lines each give 1,000,000 lines.
        QCOMPARE(m_storedLines, qint64(kHistoryNotes) * kHistoryLines);
        SqlStatement last(Session::db(), QStringLiteral("SELECT MAX(Tanggal) FROM HTitipan"));
        QVERIFY2(last.execFirst(), qPrintable(last.errorText()));
        m_day = last.query().value(0).toDate().addDays(1);
    }

    // What the generator wrote keeps the server's rules: every line has its
    // card row, each holding is what its lines delivered at its latest
    // line's price, and each unit's stock is its card's last balance (last
    // in the order written, Urut; IDKartuStok is not that order on a cluster).
    void generatedRowsKeepTheRules()
    {
        // There must be one kind-99 card row per stored delivery line.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM KartuStok WHERE Jenis = 99")),
                 QString::number(m_storedLines));
        // <=> is null-safe equality, so a holding with no delivery lines (s.Qty NULL) also counts
        // as a mismatch.
        QCOMPARE(TestDatabase::scalar(QStringLiteral(
                     "SELECT COUNT(*) FROM DSatuanAgen a LEFT JOIN (SELECT h.IDAgen, d.IDTypeBarang, d.IDSatuan, "
                     "SUM(d.Qty) AS Qty FROM HTitipan h JOIN DTitipan d ON d.IDTitipan = h.IDTitipan "
                     "GROUP BY h.IDAgen, d.IDTypeBarang, d.IDSatuan) s ON s.IDAgen = a.IDAgen "
                     "AND s.IDTypeBarang = a.IDTypeBarang AND s.IDSatuan = a.IDSatuan WHERE NOT (a.Stok <=> s.Qty)")),
                 QStringLiteral("0"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral(
                     "SELECT COUNT(*) FROM DSatuan d WHERE d.Stok <> (SELECT k.SisaStok FROM KartuStok k "
                     "WHERE k.IDTypeBarang = d.IDTypeBarang AND k.IDSatuan = d.IDSatuan "
                     "ORDER BY k.Urut DESC, k.IDKartuStok DESC LIMIT 1)")),
                 QStringLiteral("0"));
        // A sample holding's price is its latest line's.
        QCOMPARE(TestDatabase::scalar(QStringLiteral(
                     "SELECT COUNT(*) FROM (SELECT * FROM DSatuanAgen ORDER BY IDAgen, IDTypeBarang, IDSatuan LIMIT 200) a "
                     "WHERE a.Harga <> (SELECT d.HargaSat FROM HTitipan h JOIN DTitipan d ON d.IDTitipan = h.IDTitipan "
                     "WHERE h.IDAgen = a.IDAgen AND d.IDTypeBarang = a.IDTypeBarang AND d.IDSatuan = a.IDSatuan "
                     "ORDER BY h.Tanggal DESC, h.IDTitipan DESC LIMIT 1)")),
                 QStringLiteral("0"));
    }

    // Each round saves a new note through the store, writes the same rows
    // plainly, and saves another note through the profile.
    void saveThirtyLineDelivery()
    {
        const ConsignmentKind &kind = ConsignmentKind::delivery();
        // Each of the 53 rounds saves three notes of 30 lines to the real tables (through the
        // store, atOnceSave and profiledSave). The check after the loop therefore expects 3 × 53 ×
        // 30 = 4,770 kind-99 card rows dated m_day.
        for (int round = 0; round < kWarmUp + kSaves; ++round) {
            const ConsignmentNote note = nextNote();
            QElapsedTimer timer;
            timer.start();
            // This is the store's full save, with the server's triggers firing.
            const ConsignmentStore::Result saved = ConsignmentStore::save(Session::db(), kind, note);
            const double storeMs = msSince(timer);
            QVERIFY2(saved.ok, qPrintable(saved.error));

            QString error;
            timer.start();
            // The same note goes into the copies under a fresh key, then again under another key
            // with its lines written one by one.
            const bool plain = insertPlain(note, plainKey(), &error);
            const double plainMs = msSince(timer);
            QVERIFY2(plain, qPrintable(error));

            timer.start();
            const bool oneByOne = insertPlain(note, plainKey(), &error, true);
            const double oneByOneMs = msSince(timer);
            QVERIFY2(oneByOne, qPrintable(error));

            // The store's rows with the lines one INSERT each (the triggers on).
            timer.start();
            // atOnceSave and profiledSave each get a fresh note, so their keys and lines differ
            // from the store's note.
            atOnceSave(nextNote());
            const double atOnceMs = msSince(timer);

            QList<double> took(Kinds);
            profiledSave(nextNote(), took);
            // Checks that fail inside profiledSave return only from that helper; this line stops
            // the test as well.
            if (QTest::currentTestFailed())
                return;
            // Warm-up rounds run in full but are not recorded.
            if (round >= kWarmUp) {
                m_store << storeMs;
                m_plain << plainMs;
                m_plainOneByOne << oneByOneMs;
                m_atOnce << atOnceMs;
                for (int k = 0; k < Kinds; ++k)
                    m_profile[k] << took.at(k);
            }
        }
        // What the saves left: a kind-99 card row per line.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM KartuStok WHERE Jenis = 99 AND Tanggal = '%1'")
                                          .arg(m_day.toString(Qt::ISODate))),
                 QString::number(3 * (kWarmUp + kSaves) * kLines));
    }

    void lastPrice()
    {
        // The pairs with the most deliveries; a wide agent's units; units of
        // the most delivered items (many lines to other agents) that the
        // agent was never given.
        const QList<PricePair> busiest = pairs(QStringLiteral(
            "SELECT h.IDAgen, d.IDTypeBarang, d.IDSatuan, COUNT(*) AS n FROM DTitipan d "
            "JOIN HTitipan h ON h.IDTitipan = d.IDTitipan GROUP BY h.IDAgen, d.IDTypeBarang, d.IDSatuan "
            "ORDER BY n DESC, h.IDAgen, d.IDTypeBarang, d.IDSatuan LIMIT %1").arg(kPriceCases));
        // These are the item-units with the most lines over all agents. The agent column is an
        // empty string here and is filled per unit below.
        const QList<PricePair> popular = pairs(QStringLiteral(
            "SELECT '', IDTypeBarang, IDSatuan, COUNT(*) AS n FROM DTitipan GROUP BY IDTypeBarang, IDSatuan "
            "ORDER BY n DESC, IDTypeBarang, IDSatuan LIMIT %1").arg(kPriceCases));
        // The widest agent has the most holdings, and ties go to the lowest IDAgen.
        m_wideAgent = TestDatabase::scalar(QStringLiteral(
            "SELECT IDAgen FROM DSatuanAgen GROUP BY IDAgen ORDER BY COUNT(*) DESC, IDAgen LIMIT 1"));
        m_wideHoldings = TestDatabase::scalar(
                             QStringLiteral("SELECT COUNT(*) FROM DSatuanAgen WHERE IDAgen = '%1'").arg(m_wideAgent))
                             .toLongLong();
        // The sample is ordered by (item × 7919 + unit) mod 1009 to spread the 20 pairs over the
        // agent's holdings instead of taking the lowest IDs. For example, item 1 and unit 2 give
        // 7,921 mod 1,009 = 858.
        const QList<PricePair> wide = pairs(QStringLiteral(
            "SELECT a.IDAgen, a.IDTypeBarang, a.IDSatuan, (SELECT COUNT(*) FROM HTitipan h JOIN DTitipan d "
            "ON d.IDTitipan = h.IDTitipan WHERE h.IDAgen = a.IDAgen AND d.IDTypeBarang = a.IDTypeBarang "
            "AND d.IDSatuan = a.IDSatuan) FROM DSatuanAgen a WHERE a.IDAgen = '%1' "
            "ORDER BY (a.IDTypeBarang * 7919 + a.IDSatuan) MOD 1009 LIMIT %2").arg(m_wideAgent).arg(kPriceCases));
        QList<PricePair> never;
        for (const PricePair &p : popular) {
            // This finds the lowest-ID agent with Flag '0' that holds none of this unit. MIN over
            // no rows is NULL, which reads back as empty, and the unit is then skipped.
            const QString agent = TestDatabase::scalar(QStringLiteral(
                "SELECT MIN(a.IDAgen) FROM MasterAgen a WHERE a.Flag = '0' AND NOT EXISTS (SELECT 1 FROM DSatuanAgen s "
                "WHERE s.IDAgen = a.IDAgen AND s.IDTypeBarang = %1 AND s.IDSatuan = %2)").arg(p.item).arg(p.unit));
            if (!agent.isEmpty())
                never.append({agent, p.item, p.unit, p.lines});
        }
        // Busiest and wide pairs must find a price; the never pairs must find none.
        timePrices(QStringLiteral("the agent's busiest pairs"), busiest, true);
        timePrices(QStringLiteral("units the widest agent holds"), wide, true);
        timePrices(QStringLiteral("most delivered units, never to this agent"), never, false);
    }

    void browseTitipanKeystroke()
    {
        // Without lastPrice there is no agent to browse.
        QVERIFY(!m_wideAgent.isEmpty());
        ScriptedMessages messages;
        TFormBrowseTitipan browse;
        browse.setAgent(m_wideAgent);
        Driver::open(&browse);
        auto *edit = Driver::find<QLineEdit>(&browse, QStringLiteral("EditKataKunci"));
        auto *grid = Driver::find<DataGrid>(&browse, QStringLiteral("Daftar"));
        QVERIFY(edit && grid);
        // Before any keyword is typed, the grid lists every holding of the agent.
        QCOMPARE(qint64(grid->rowCountAll()), m_wideHoldings);
        // One pass runs unrecorded. Each later pass first erases the word left by the previous
        // pass, and that erase is what m_emptied times.
        typeWord(edit, grid, false); // warms up
        for (int rep = 0; rep < kRepetitions; ++rep)
            typeWord(edit, grid, true);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(edit->text(), kWord);
        browse.hide();

        // The statement alone, into a model as the grid's.
        QSqlQueryModel model;
        const auto run = [&](const QString &keyword) {
            SqlStatement st(Session::db(), ConsignmentQueries::holdingsSql());
            st.bind({{QStringLiteral("idagen"), m_wideAgent}, {QStringLiteral("katakunci"), likeContaining(keyword)}});
            if (!st.exec())
                qFatal("%s", qPrintable(st.errorText()));
            // The query is moved into the model, and fetchMore is called until nothing is left, so
            // every row is read inside the timing rather than in batches on demand.
            model.setQuery(std::move(st.query()));
            while (model.canFetchMore())
                model.fetchMore();
        };
        // Round 0 warms up. Each round times the bare statement, then each prefix in turn: K, KO,
        // KOP, KOPI.
        for (int rep = 0; rep <= kRepetitions; ++rep) {
            QElapsedTimer timer;
            timer.start();
            run(QString());
            if (rep > 0)
                m_statementAll << msSince(timer);
            for (qsizetype k = 0; k < kWord.size(); ++k) {
                timer.start();
                run(kWord.left(k + 1));
                if (rep > 0)
                    m_statementKeys[k] << msSince(timer);
            }
        }
    }

    void cleanupTestCase()
    {
        std::printf("\nConsignment over %lld stored delivery lines (%d notes of %d) of %d agents, %lld holdings, on %d "
                    "items (%d units each).\nCatalogue and agents written in %.1f s; the deliveries in %.1f s (%.0f "
                    "lines a second).\n\n",
                    m_storedLines, kHistoryNotes, kHistoryLines, kAgents, m_storedHoldings, kItems, kUnitsPerItem,
                    m_catalogueSeconds, m_deliverySeconds,
                    m_deliverySeconds > 0 ? double(m_storedLines) / m_deliverySeconds : 0);
        std::printf("%-70s %8s %8s %8s\n", "case (ms)", "median", "p90", "max");
        const Figures store = figures(m_store);
        const Figures plain = figures(m_plain);
        // The ratio is guarded against a zero baseline median; a store median of 12 over a
        // baseline of 4 prints 3.00.
        const double ratio = plain.median > 0 ? store.median / plain.median : 0;
        std::printf("A %d-line delivery note, %d rounds (after %d unmeasured):\n", kLines, kSaves, kWarmUp);
        printLine("ConsignmentStore::save (triggers on)", store);
        printLine("baseline: header and lines (one INSERT) into trigger-free copies", plain);
        std::printf("ratio of the medians: %.2f (target: store median <= %.0f ms: %s)\n", ratio, kTargetSaveMs,
                    store.median <= kTargetSaveMs ? "met" : "NOT met");
        std::printf("Where a save's time goes, the store's statements kind by kind:\n");
        // There is one sum per recorded round, 50 in all. Each round's four statement times are
        // added, so the total's figures describe whole saves rather than sums of medians.
        QList<double> sums(m_profile.at(0).size());
        const auto kind = [&](const char *name, Kind k) {
            printLine(name, figures(m_profile.at(k)));
            for (qsizetype i = 0; i < sums.size(); ++i)
                sums[i] += m_profile.at(k).at(i);
        };
        kind("  SELECT BuatNotaTitipan()", Number);
        kind("  INSERT the header", Header);
        kind("  INSERT the 30 lines at once (trigger per line: card, stock, holding)", Lines);
        kind("  COMMIT", Commit);
        printLine("  all of them", figures(sums));
        std::printf("What the lines' round trips and the triggers take:\n");
        printLine("  the store's statements, lines one by one, into trigger-free copies", figures(m_plainOneByOne));
        printLine("  the earlier store: lines one INSERT each, triggers on", figures(m_atOnce));

        std::printf("\nThe last price to the agent (ConsignmentQueries::lastDeliveryPrice), %d runs per pair:\n",
                    kPriceRepeats);
        QList<double> allPrices;
        for (const auto &[name, ms] : m_prices) {
            printLine(qPrintable(QStringLiteral("  ") + name), figures(ms));
            allPrices += ms;
        }
        const Figures prices = figures(allPrices);
        printLine("  all of them", prices);
        // The price target is judged on the worst lookup, not on the median.
        std::printf("(target: under %.0f ms: %s)\n", kTargetReadMs, prices.max < kTargetReadMs ? "met" : "NOT met");

        std::printf("\nTFormBrowseTitipan of agent %s (%lld holdings), \"%s\" typed key by key, %d times:\n",
                    qPrintable(m_wideAgent), m_wideHoldings, qPrintable(kWord), kRepetitions);
        QList<double> allKeys;
        for (qsizetype k = 0; k < kWord.size(); ++k) {
            printLine(qPrintable(QStringLiteral("  \"%1\" (%2 rows)").arg(kWord.left(k + 1)).arg(m_keyRows.at(k))),
                      figures(m_keys.at(k)));
            allKeys += m_keys.at(k);
        }
        const Figures keys = figures(allKeys);
        printLine("  every key", keys);
        printLine(qPrintable(QStringLiteral("  the word erased (every holding, %1 rows)").arg(m_wideHoldings)),
                  figures(m_emptied));
        std::printf("(target: under %.0f ms: median %s, max %s)\n", kTargetReadMs,
                    keys.median < kTargetReadMs ? "met" : "NOT met", keys.max < kTargetReadMs ? "met" : "NOT met");
        QList<double> statementKeys;
        // The timings of all four prefixes are pooled into one figure.
        for (const auto &k : m_statementKeys)
            statementKeys += k;
        printLine("  the statement alone, every prefix, all rows fetched", figures(statementKeys));
        printLine("  the statement alone, no keyword", figures(m_statementAll));
        std::printf("\n");
        std::fflush(stdout);
    }
};

// QTEST_MAIN supplies main and runs the private slots in declaration order. lastPrice therefore
// runs before browseTitipanKeystroke, which reuses m_wideAgent.
QTEST_MAIN(BenchConsignment)
#include "bench_consignment.moc"
