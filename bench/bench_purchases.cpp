// Saving a purchase note of 30 lines through PurchaseStore::save (one
// workstation, the server's triggers on) over 50,000 items in three units
// each with 2,000 notes of history, against the baseline of the same rows
// (the header and the 30 lines in one multi-row INSERT, one transaction,
// bound values) into trigger-free copies of HPembelian and DPembelian that
// hold the same history. Beside them, where a save's time goes (the store's
// statements timed kind by kind) and the earlier baseline with one INSERT
// per line. All are measured in turns, note by note, so that whatever else
// the machine is doing weighs on each alike. Figures are milliseconds per
// note until its commit returned.
//
// Then the correction of such a note with 5 of its 30 lines returned goods
// (PurchaseCorrection::correct: the stored returned goods taken back, the
// header deleted with its lines, the note written again) against a fresh
// save of the same note, and the purchase-note picker listing one day's
// notes among 200,000.

#include "benchfigures.h"
#include "datagen.h"
#include "formpilihnotapembelian.h"
#include "noteheaderbinding.h"
#include "purchasecorrection.h"
#include "purchasestore.h"
#include "session.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kItems = 50000;
constexpr int kUnitsPerItem = 3;
constexpr int kCategories = 200;
constexpr int kSuppliers = 300;
constexpr int kHistoryNotes = 2000;
constexpr int kLines = 30;
constexpr int kSaves = 50;
constexpr int kWarmUp = 3;
constexpr int kProfileNotes = 20;
// The targets: the store's median, and its ratio to the baseline's.
constexpr double kTargetMs = 15;
constexpr double kTargetRatio = 3;
constexpr int kReturnedLines = 5;
constexpr double kCorrectionTargetMs = 30;
constexpr int kPickerNotes = 200000;
constexpr int kPickerDays = 730;
constexpr double kPickerTargetMs = 50;

// The store's own statements (purchasestore.cpp), for any table of the
// same shape.
QString headerInsert(const QString &table)
{
    return QStringLiteral("INSERT INTO %1 VALUES (:IDPembelian, :IDUser, :IDSupplier, :Tanggal, :NoBuktiToko, "
                          ":NoBuktiSupplier, :BayarKredit, :UangMuka, :Sisa, :BatasTanggal, :Keterangan, :Total, "
                          ":DiskonPersen, :DiskonRp, :TOTALPAJAK, :PajakPersen, :GrandTotal)")
        .arg(table);
}
QString lineInsert(const QString &table)
{
    return QStringLiteral("INSERT INTO %1 VALUES (:IDPembelian, :IDSatuan, :IDTypeBarang, :HargaSat, :Qty, "
                          ":DiskonPersen, :DiskonRp, :HargaStlhDiskon, :Subtotal, :FlagBonus)")
        .arg(table);
}
// GetHargaBeli of every regular line of the note, once, after the lines.
const QString kPrices = QStringLiteral(
    "SELECT GetHargaBeli(IDTypeBarang, IDSatuan) FROM DPembelian WHERE IDPembelian = :id AND FlagBonus = '0'");

bool insertHeader(const QString &table, const PurchaseNote &note, const QString &id, QString *error)
{
    SqlStatement header(Session::db(), headerInsert(table));
    // The same values the store binds, so the baseline differs from the
    // store only in the tables' triggers.
    bindNoteHeader(header, note);
    header.bind({{QStringLiteral("IDPembelian"), id},
                 {QStringLiteral("IDSupplier"), note.idSupplier},
                 {QStringLiteral("NoBuktiSupplier"), note.noBuktiSupplier}});
    if (!header.exec()) {
        *error = header.errorText();
        return false;
    }
    return true;
}

// The lines one INSERT each (the store's statements before it wrote them
// at once; the earlier baseline).
bool insertLinesOneByOne(const QString &table, const PurchaseNote &note, const QString &id, QString *error)
{
    for (const PurchaseLine &l : note.lines) {
        SqlStatement line(Session::db(), lineInsert(table));
        line.bind({{QStringLiteral("IDPembelian"), id},
                   {QStringLiteral("IDSatuan"), l.idSatuan},
                   {QStringLiteral("IDTypeBarang"), l.idTypeBarang},
                   {QStringLiteral("HargaSat"), l.hargaSat.toDb()},
                   {QStringLiteral("Qty"), l.qty.toDb()},
                   {QStringLiteral("DiskonPersen"), l.diskonPersen.toDb()},
                   {QStringLiteral("DiskonRp"), l.diskonRp.toDb()},
                   {QStringLiteral("HargaStlhDiskon"), l.hargaStlhDiskon.toDb()},
                   {QStringLiteral("Subtotal"), l.subtotal.toDb()},
                   {QStringLiteral("FlagBonus"), QStringLiteral("0")}});
        if (!line.exec()) {
            *error = line.errorText();
            return false;
        }
    }
    return true;
}

// All the lines of `note` in one INSERT of as many rows, by position, as
// the store writes them.
bool insertLines(const QString &table, const PurchaseNote &note, const QString &id, QString *error)
{
    RowsInsert rows(Session::db(), table);
    for (const PurchaseLine &l : note.lines)
        rows.add({id, l.idSatuan, l.idTypeBarang, l.hargaSat.toDb(), l.qty.toDb(), l.diskonPersen.toDb(),
                  l.diskonRp.toDb(), l.hargaStlhDiskon.toDb(), l.subtotal.toDb(), QStringLiteral("0")});
    if (!rows.exec()) {
        *error = rows.errorText();
        return false;
    }
    return true;
}

// The baseline: the rows of `note` under the key `id` straight into the
// trigger-free copies, in one transaction, and nothing else; the lines in
// one INSERT, or (`oneByOne`, the earlier baseline) one INSERT each.
bool insertPlain(const PurchaseNote &note, const QString &id, bool oneByOne, QString *error)
{
    SqlTransaction transaction(Session::db());
    if (!transaction.started()) {
        *error = transaction.errorText();
        return false;
    }
    if (!insertHeader(QStringLiteral("BenchHPembelian"), note, id, error)
        || !(oneByOne ? insertLinesOneByOne : insertLines)(QStringLiteral("BenchDPembelian"), note, id, error))
        return false;
    if (!transaction.commit()) {
        *error = transaction.errorText();
        return false;
    }
    return true;
}

} // namespace

class BenchPurchases : public QObject
{
    Q_OBJECT
    // The kinds of statement a save runs, as the profile times them, and
    // the same lines into the trigger-free copy, which a save does not do.
    enum Kind { Supplier, Number, Header, Lines, Prices, Commit, PlainLines, Kinds };

    TestDatabase m_db{QStringLiteral("benchpurchases")};
    double m_catalogueSeconds = 0;
    double m_historySeconds = 0;
    QList<BenchData::ItemUnit> m_items;
    QStringList m_suppliers;
    QDate m_day; // of every measured note: the day after the history
    QRandomGenerator m_rng{7};
    int m_notes = 0;
    int m_plainKeys = 0;
    QList<double> m_store;
    QList<double> m_plain;
    QList<double> m_oneByOne;
    QList<QList<double>> m_profile = QList<QList<double>>(Kinds);
    QList<double> m_fresh;
    QList<double> m_correction;
    QList<double> m_pickerSql;
    QList<double> m_pickerWindow;
    int m_pickerRows = 0;

    // A new cash note of kLines distinct item units at their buying price.
    PurchaseNote nextNote()
    {
        ++m_notes;
        PurchaseNote note;
        note.idUser = QStringLiteral("1");
        note.idSupplier = m_suppliers.at(m_rng.bounded(int(m_suppliers.size())));
        note.tanggal = m_day;
        note.noBuktiToko = QStringLiteral("PB%1").arg(m_notes, 4, 10, QLatin1Char('0')) + m_day.toString(QStringLiteral("/MM/yy"));
        note.noBuktiSupplier = QStringLiteral("SJ-%1").arg(m_notes);
        QSet<int> taken;
        while (note.lines.size() < kLines) {
            const int k = m_rng.bounded(int(m_items.size()));
            if (taken.contains(k))
                continue;
            taken.insert(k);
            PurchaseLine line;
            line.idTypeBarang = m_items.at(k).item;
            line.idSatuan = m_items.at(k).unit;
            line.hargaSat = m_items.at(k).hargaBeli;
            line.qty = Decimal(1 + int(m_rng.bounded(20)));
            note.lines.append(line);
        }
        note.recompute();
        return note;
    }

    QString plainKey() { return QStringLiteral("BX%1").arg(++m_plainKeys, 8, 10, QLatin1Char('0')); }

    // Saves `note` the way PurchaseStore::save does, statement by statement
    // as it issues them, timing each kind; the same lines go into the
    // trigger-free copy before the commit. Times in ms into `took` (indexed
    // by Kind).
    void profiledSave(const PurchaseNote &note, QList<double> &took)
    {
        const QSqlDatabase db = Session::db();
        QElapsedTimer timer;
        QString error;
        SqlTransaction transaction(db);
        QVERIFY2(transaction.started(), qPrintable(transaction.errorText()));

        timer.start();
        SqlStatement supplier(db, QStringLiteral("SELECT NamaLengkap, Flag FROM MasterSupplier WHERE IDSupplier = :IDSupplier"));
        supplier.bind(QStringLiteral("IDSupplier"), note.idSupplier);
        QVERIFY2(supplier.execFirst(), qPrintable(supplier.errorText()));
        took[Supplier] = msSince(timer);

        timer.start();
        SqlStatement number(db, QStringLiteral("SELECT BuatNotaBeli()"));
        QVERIFY2(number.execFirst(), qPrintable(number.errorText()));
        const QString id = number.query().value(0).toString();
        took[Number] = msSince(timer);

        timer.start();
        QVERIFY2(insertHeader(QStringLiteral("HPembelian"), note, id, &error), qPrintable(error));
        took[Header] = msSince(timer);

        // The lines in one INSERT (the trigger runs for each, in order), then
        // GetHargaBeli of all of them in one SELECT, as the store runs them.
        timer.start();
        QVERIFY2(insertLines(QStringLiteral("DPembelian"), note, id, &error), qPrintable(error));
        took[Lines] = msSince(timer);
        timer.start();
        SqlStatement prices(db, kPrices);
        prices.bind(QStringLiteral("id"), id);
        QVERIFY2(prices.exec(), qPrintable(prices.errorText()));
        took[Prices] = msSince(timer);

        timer.start();
        QVERIFY2(insertLines(QStringLiteral("BenchDPembelian"), note, plainKey(), &error), qPrintable(error));
        took[PlainLines] = msSince(timer);

        timer.start();
        QVERIFY2(transaction.commit(), qPrintable(transaction.errorText()));
        took[Commit] = msSince(timer);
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
        m_catalogueSeconds = double(timer.restart()) / 1000;
        QVERIFY2(data.purchases(kHistoryNotes, kLines), qPrintable(data.errorText()));
        m_historySeconds = double(timer.elapsed()) / 1000;
        m_items = data.itemUnits();
        m_suppliers = data.supplierIds();
        QString error;
        // The copies hold the same history, so their indexes are as deep.
        QVERIFY2(m_db.runSql("CREATE TABLE BenchHPembelian LIKE HPembelian;"
                             "CREATE TABLE BenchDPembelian LIKE DPembelian;"
                             "INSERT INTO BenchHPembelian SELECT * FROM HPembelian;"
                             "INSERT INTO BenchDPembelian SELECT * FROM DPembelian;"
                             "ANALYZE TABLE MasterTypeBarang, DSatuan, HPembelian, DPembelian, LaporanPembelianHarian, "
                             "KartuStok, BenchHPembelian, BenchDPembelian;",
                             &error),
                 qPrintable(error));
        SqlStatement last(Session::db(), QStringLiteral("SELECT MAX(Tanggal) FROM HPembelian"));
        QVERIFY2(last.execFirst(), qPrintable(last.errorText()));
        m_day = last.query().value(0).toDate().addDays(1);
    }

    // Each round saves a new note through the store, writes the same rows
    // plainly (the lines at once, then one by one) and saves another note
    // through the profile, so that whatever else the machine is doing
    // weighs on all of them alike. The first rounds warm up and are not
    // counted.
    void saveThirtyLineNote()
    {
        for (int round = 0; round < kWarmUp + kSaves; ++round) {
            const PurchaseNote note = nextNote();
            QElapsedTimer timer;
            timer.start();
            const PurchaseStore::Result saved = PurchaseStore::save(Session::db(), note);
            const double storeMs = msSince(timer);
            QVERIFY2(saved.ok, qPrintable(saved.error));

            QString error;
            timer.start();
            const bool plain = insertPlain(note, plainKey(), false, &error);
            const double plainMs = msSince(timer);
            QVERIFY2(plain, qPrintable(error));
            timer.start();
            const bool oneByOne = insertPlain(note, plainKey(), true, &error);
            const double oneByOneMs = msSince(timer);
            QVERIFY2(oneByOne, qPrintable(error));

            QList<double> took(Kinds);
            profiledSave(nextNote(), took);
            if (QTest::currentTestFailed())
                return;

            if (round >= kWarmUp) {
                m_store << storeMs;
                m_plain << plainMs;
                m_oneByOne << oneByOneMs;
                for (int k = 0; k < Kinds; ++k)
                    m_profile[k] << took.at(k);
            }
        }
        // What the saves left: a card row and a report row per line.
        const QString perLine = QString::number(2 * (kWarmUp + kSaves) * kLines);
        for (const char *table : {"KartuStok WHERE NoNota", "LaporanPembelianHarian WHERE NotaBeli"})
            QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 IN (SELECT IDPembelian FROM HPembelian "
                                                         "WHERE Tanggal = '%2')")
                                              .arg(QLatin1String(table), m_day.toString(Qt::ISODate))),
                     perLine);
    }

    // Each round saves a note of 25 regular and 5 returned-goods lines, then
    // corrects it (every quantity one more), both timed to their commit.
    void correctNoteWithReturnedGoods()
    {
        for (int round = 0; round < kWarmUp + kSaves; ++round) {
            PurchaseNote note = nextNote();
            for (int i = 0; i < kReturnedLines; ++i)
                note.returned << note.lines.takeLast();
            note.recompute();
            QElapsedTimer timer;
            timer.start();
            const PurchaseStore::Result saved = PurchaseStore::save(Session::db(), note);
            const double freshMs = msSince(timer);
            QVERIFY2(saved.ok, qPrintable(saved.error));

            for (PurchaseLine &l : note.lines)
                l.qty += Decimal(1);
            for (PurchaseLine &l : note.returned)
                l.qty += Decimal(1);
            note.recompute();
            timer.start();
            const PurchaseStore::Result corrected = PurchaseCorrection::correct(Session::db(), saved.idPembelian, note);
            const double correctionMs = msSince(timer);
            QVERIFY2(corrected.ok, qPrintable(corrected.error));
            if (round >= kWarmUp) {
                m_fresh << freshMs;
                m_correction << correctionMs;
            }
        }
    }

    // 200,000 notes over two years (the notes so far and plain headers),
    // then one day's notes listed by the picker's statement and by the
    // window itself, day after day.
    void pickerListsADay()
    {
        const int stored = TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM HPembelian")).toInt();
        QString error;
        QVERIFY2(execSql(Session::db(), QStringLiteral(
            "INSERT INTO HPembelian (IDPembelian, IDUser, IDSupplier, Tanggal, NoBuktiToko, NoBuktiSupplier, BayarKredit) "
            "SELECT CONCAT('PK', LPAD(seq, 8, '0')), '1', :supplier, DATE_SUB(:day, INTERVAL seq % :days DAY), "
            "CONCAT('PB', LPAD(seq % 9999, 4, '0'), '/', DATE_FORMAT(DATE_SUB(:day, INTERVAL seq % :days DAY), '%m/%y')), "
            "CONCAT('SJ-', seq), '0' FROM seq_1_to_200000 WHERE seq <= :count"),
                     {{QStringLiteral("supplier"), m_suppliers.first()},
                      {QStringLiteral("day"), m_day},
                      {QStringLiteral("days"), kPickerDays},
                      {QStringLiteral("count"), kPickerNotes - stored}},
                     &error),
                 qPrintable(error));
        QVERIFY(m_db.runSql("ANALYZE TABLE HPembelian"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM HPembelian")).toInt(), kPickerNotes);

        const NotePicker::Definition definition = TFormPilihNotaPembelian::definition();
        TFormPilihNotaPembelian picker;
        picker.show();
        for (int round = 0; round < kWarmUp + kSaves; ++round) {
            NotePicker::Filter filter;
            filter.date = m_day.addDays(-1 - round * 7);
            filter.searches = {QString(), QString()};
            const auto [sql, params] = NotePicker::listStatement(definition, filter);
            QElapsedTimer timer;
            timer.start();
            SqlStatement list(Session::db(), sql);
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                list.bind(it.key(), it.value());
            QVERIFY2(list.exec(), qPrintable(list.errorText()));
            int rows = 0;
            while (list.query().next())
                ++rows;
            const double sqlMs = msSince(timer);

            picker.findChild<QDateEdit *>(QStringLiteral("EditTanggal"))->setDate(filter.date);
            timer.start();
            QVERIFY(picker.showList());
            const int shown = picker.list()->rowCountAll();
            const double windowMs = msSince(timer);
            QCOMPARE(shown, rows);
            if (round >= kWarmUp) {
                m_pickerSql << sqlMs;
                m_pickerWindow << windowMs;
                m_pickerRows = std::max(m_pickerRows, rows);
            }
        }
    }

    void cleanupTestCase()
    {
        const Figures store = figures(m_store);
        const Figures plain = figures(m_plain);
        const double ratio = plain.median > 0 ? store.median / plain.median : 0;
        std::printf("\nPurchase notes of %d lines over %d items (%d units each), %d suppliers and %d stored notes of "
                    "%d lines.\nCatalogue written in %.1f s; the history through the store in %.1f s (%.0f notes a "
                    "second).\n%d rounds (after %d unmeasured); ms per note.\n\n",
                    kLines, kItems, kUnitsPerItem, kSuppliers, kHistoryNotes, kLines, m_catalogueSeconds,
                    m_historySeconds, m_historySeconds > 0 ? kHistoryNotes / m_historySeconds : 0, kSaves, kWarmUp);
        std::printf("%-66s %8s %8s %8s\n", "case", "median", "p90", "max");
        const auto line = [](const char *name, const Figures &f) {
            std::printf("%-66s %8.1f %8.1f %8.1f\n", name, f.median, f.p90, f.max);
        };
        line("PurchaseStore::save (triggers on)", store);
        line("baseline: header and lines (one INSERT) into trigger-free copies", plain);
        std::printf("\nratio of the medians: %.2f (target: store median <= %.0f ms: %s; ratio <= %.0f: %s)\n\n", ratio,
                    kTargetMs, store.median <= kTargetMs ? "met" : "NOT met", kTargetRatio,
                    ratio <= kTargetRatio ? "met" : "NOT met");

        std::printf("Where a save's time goes: the store's statements kind by kind, each note's total per kind:\n\n");
        QList<double> sums(m_profile.at(0).size());
        const auto kind = [&](const char *name, Kind k, bool ofTheSave) {
            line(name, figures(m_profile.at(k)));
            if (ofTheSave)
                for (qsizetype i = 0; i < sums.size(); ++i)
                    sums[i] += m_profile.at(k).at(i);
        };
        kind("SELECT the supplier (name, credit check)", Supplier, true);
        kind("SELECT BuatNotaBeli()", Number, true);
        kind("INSERT the header", Header, true);
        kind("INSERT the lines at once (trigger per line: CatatGerakStok, report)", Lines, true);
        kind("SELECT GetHargaBeli of the note's lines, once", Prices, true);
        kind("COMMIT", Commit, true);
        line("all of them", figures(sums));
        kind("  not in a save: the same lines into the trigger-free copy", PlainLines, false);
        const Figures oneByOne = figures(m_oneByOne);
        std::printf("\n");
        line("earlier baseline: the lines one INSERT each, trigger-free copies", oneByOne);
        std::printf("ratio of the store's median to it: %.2f\n\n", oneByOne.median > 0 ? store.median / oneByOne.median : 0);

        const Figures fresh = figures(m_fresh);
        const Figures correction = figures(m_correction);
        std::printf("Correcting a note of %d lines, %d of them returned goods (%d rounds):\n\n", kLines, kReturnedLines,
                    int(m_correction.size()));
        line("PurchaseStore::save of the note", fresh);
        line("PurchaseCorrection::correct of the same note", correction);
        std::printf("\nratio of the medians: %.2f (target: correction median <= %.0f ms: %s)\n\n",
                    fresh.median > 0 ? correction.median / fresh.median : 0, kCorrectionTargetMs,
                    correction.median <= kCorrectionTargetMs ? "met" : "NOT met");

        const Figures pickerSql = figures(m_pickerSql);
        std::printf("The purchase-note picker, one day among %d notes (up to %d rows):\n\n", kPickerNotes, m_pickerRows);
        line("the picker's statement, every row read", pickerSql);
        line("TFormPilihNotaPembelian::showList (grid filled)", figures(m_pickerWindow));
        std::printf("\ntarget: under %.0f ms: %s\n\n", kPickerTargetMs,
                    figures(m_pickerWindow).max < kPickerTargetMs ? "met" : "NOT met");
        std::fflush(stdout);
    }
};

QTEST_MAIN(BenchPurchases)
#include "bench_purchases.moc"
