#pragma once

#include "decimal.h"

#include <QList>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

// Rows of one table written many at a time: a multi-row INSERT with bound
// values, kRows rows per statement (one prepared statement reused for every
// full batch). The caller owns the transaction around it.
class BatchInsert
{
public:
    static constexpr int kRows = 1000;

    BatchInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns);

    // Adds one row (a value per column, in the columns' order); writes the
    // batch when it is full. False on a server error (errorText()).
    bool add(std::initializer_list<QVariant> row);
    // Writes the rows still waiting.
    bool flush();

    qint64 written() const { return m_written; }
    QString errorText() const { return m_error; }

private:
    QString statement(int rows) const;
    bool write(QSqlQuery &query, int rows);

    QSqlDatabase m_db;
    QString m_table;
    QStringList m_columns;
    QSqlQuery m_full;
    bool m_fullPrepared = false;
    QVariantList m_values;
    qint64 m_written = 0;
    QString m_error;
};

// Fills a database of this system with data for the benchmarks, fast and
// the same on every run: the rows depend only on the seed and on the keys
// the tables already hold, so two runs of a benchmark compare.
//
// Each step writes its rows in one transaction, BatchInsert::kRows rows per
// INSERT (the documents of the transaction steps through their own stores,
// so that the server's triggers write what they write for a user; history()
// writes the triggers' rows itself, for speed), and adds to what the tables
// hold: keys continue after the largest stored one. A step that fails
// returns false with errorText() and leaves none of its rows. Steps depend
// on earlier ones only through what this object recorded (units before
// items, categories and suppliers before items), so call them in the order
// they are declared.
//
// Growing the generator: the transaction steps to come (payments(n), ...)
// are added as further member functions beside these, drawing suppliers,
// customers and item units from the lists below.
// They never change the signature of a step above, nor the rows it writes
// (each step has a random stream of its own, seeded by the seed, the step
// and its first key), so a benchmark written against these calls keeps its
// data when steps are added.
class BenchData
{
public:
    // The first day of the generated history: opening stock is dated here;
    // documents of later steps are dated from here on.
    static constexpr const char *kStartDate = "2024-01-01 08:00:00";

    struct Unit {
        int id = 0;
        QString name;
        int pieces = 1; // how many of the family's smallest unit one holds
    };
    struct ItemUnit {
        int item = 0;       // IDTypeBarang
        int unit = 0;       // IDSatuan
        Decimal hargaBeli;  // buying price of one unit, Rupiah
        Decimal harga;      // retail price of one unit, Rupiah
    };

    explicit BenchData(const QSqlDatabase &db, quint32 seed = 20240101);

    // The units PCS, LUSIN, DUS, KARTON, PAK, BAL, KG and SAK with their
    // conversions (LUSIN = 12 PCS, DUS = 24 PCS, KARTON = 4 DUS, PAK = 10 PCS,
    // BAL = 20 PAK, SAK = 25 KG). Units already stored under these names are
    // used as they are; a pair already related keeps its relation.
    bool units();
    // `count` categories with names of the trade ("MINUMAN GROSIR", ...).
    bool categories(int count);
    // `count` suppliers and customers with five-digit keys after the largest
    // stored; the partner-key counters are raised past them.
    bool suppliers(int count);
    bool customers(int count);
    // `count` items, each in `unitsPerItem` units (1 to the number of units)
    // of one family (PCS-LUSIN-DUS-KARTON, PCS-PAK-BAL, KG-SAK, padded with
    // other units), with prices, weights and stock per unit; an opening
    // stock-card row (adjustment, at kStartDate) for every unit in stock, so
    // the stock equals the card's last balance. Names combine a kind of goods,
    // a brand, a variant and a size ("KOPI BUBUK SARI MURNI MOCCA 200GR");
    // 70% have the brand as Merk, codes are 13-digit barcodes of which one in
    // 40 repeats an earlier item's and one in 50 is empty. Needs units() and
    // categories(); suppliers() is optional (most items then name one).
    bool items(int count, int unitsPerItem);
    // `notes` purchase notes of `linesPerNote` regular lines each, written by
    // the purchase store itself (PurchaseStore::write, the body of save(),
    // inside this step's one transaction), so the server's triggers move the
    // stock, write the kind-1 card rows and the daily report rows, and
    // GetHargaBeli sets each unit's HargaBeli, as a save from the window
    // would. Each note is from one of supplierIds() (any, evenly), entered by
    // the first user; its lines are distinct units of itemUnits() at their
    // generated buying price, as many (1 to 200) as make the line worth
    // about 50,000 to 2,000,000 Rupiah, one line in ten with a discount of
    // 2.5% or 5%. One note in ten has a note discount of 1% or 2%, one in
    // five 11% tax; one in eight is a credit note with a down payment of 10%
    // to 50% of its grand total, due in 30 days. Notes are dated in order,
    // about ten a day, from the day of the latest stored note (with none,
    // the day after kStartDate, so that the opening stock comes first on
    // every card); "No. SPB" numbers run on per month after the largest
    // stored. Keys are the store's own (BuatNotaBeli); the stream's first key
    // is the next of them. Needs suppliers() and items(). The store writes a
    // note statement by statement: about 35 notes of 30 lines a second on a
    // local server.
    bool purchases(int notes, int linesPerNote);
    // `notes` sales notes of `linesPerNote` sold lines each, written by the
    // sales store itself (SalesStore::write inside this step's one
    // transaction), so the server's triggers move the stock and write the
    // kind-2 and kind-4 card rows and the daily report rows, as a save from
    // the window would. Each note is for one of customerIds() (any, evenly),
    // entered by the first user, at the price level of the note (the retail
    // price seven notes in ten, the wholesale price two, the third price one)
    // of each unit; its lines are distinct units of itemUnits(), the units of
    // popular items far more often than the rest (the items ranked once by
    // the seed for every sales step, rank r drawn with a share about
    // 1/sqrt(r); within an item the first unit twice as often as the second,
    // and so on), each worth about 20,000 to 500,000 Rupiah (1 to 100 of the
    // unit) and no more than the stock holds while it holds one; a unit out
    // of stock is passed over nineteen times in twenty and otherwise sold
    // below zero. One line
    // in ten has a discount of 2.5% or 5%, one note in ten a note discount of
    // 1% or 2%; one note in twelve also takes back one or two units (1 to 3
    // each, FlagBonus '1', kind 4). One note in five is a credit note with a
    // down payment of 0% to 50% of its grand total, due in 30 days. Notes are
    // three to ten minutes apart from 08:00 to 17:00, starting after the
    // latest stored sales note and card row (with none, the day after
    // kStartDate); "PJB" numbers run on per month after the largest stored.
    // Keys are the store's own (BuatNotaJual). Needs customers() and items().
    // About 30 notes of 30 lines a second on a local server.
    bool sales(int notes, int linesPerNote);
    // A period of trade written in bulk, for tables of a realistic size
    // without the hours the stores would take: `salesNotes` sales notes like
    // sales() writes and `purchaseNotes` purchase notes, spread evenly over
    // `days` days that start the day after the latest stored card row or
    // note (at the earliest the day after kStartDate). Each day's purchases
    // (dated that day, like purchases() writes them) come first, then its
    // sales from 08:00 to 17:00. A purchase note buys first the units that
    // sales took to their minimum stock (stokminimal, at least 1) or below,
    // in the order they got there, enough to lift them above it, and fills
    // its other lines with units drawn evenly; every line at the unit's
    // stored HargaBeli without discount, so that GetHargaBeli keeps it.
    // Header terms as in purchases(). The rows go in with BatchInsert,
    // HPenjualan, DPenjualan, HPembelian and DPembelian under
    // `SET @TanpaGerakStok = 1` (their triggers then write nothing), and the
    // step writes what the triggers would have written itself, in the same
    // order: a card row per line (kind 1, 2 or 4, dated by its note, remark
    // the supplier's or customer's name, "Cash" for a customer without one)
    // carrying the stock after it, and the daily report rows; DSatuan.Stok
    // ends at each unit's last balance, so the stock equals the card as the
    // triggers keep it. System numbers are taken from the counters
    // (NomorDokumen) as one block per kind. Nothing is added to the lists
    // below. Needs suppliers(), customers() and items(); about 30,000 lines
    // a second on a local server.
    bool history(int days, int salesNotes, int purchaseNotes, int linesPerNote);
    // `notes` credit sales notes of customerIds() (any, evenly) with the
    // customers' payments, for the receivables: headers only (HPenjualan,
    // no lines, so no stock moves), BayarKredit "1", JenisNota 0 to 4,
    // grand totals of 100,000 to 10,000,000 Rupiah, one in four with a down
    // payment of 10% to 30%, due in 30 days, entered by the first user.
    // About a hundred a day, dated in order from the day after the latest
    // stored sales note (with none, the day after kStartDate); the shop's
    // numbers "PJB" + four digits + "/MM/yy" run per month. Exactly `open`
    // of them, drawn from the newest 2 x `open`, still have something open
    // (one in three of those after a partial payment); every other note is
    // paid off by one payment, or by two (one in three), 1 to 45 days after
    // its date. Each payment is one HBayarPiutang with one DBayarPiutang
    // line, so the server's triggers take every amount off its note's Sisa
    // as a saved payment would. Keys "PJ" and "BP" continue after the
    // largest stored and the document counters are raised past them.
    // Needs customers().
    bool creditSales(int notes, int open);
    // `count` agents (MasterAgen, Flag "0") with five-digit keys after the
    // largest stored, named "Agen " + a person + a city, one in five with a
    // markup of 2.5% or 5%; the agents' key counter is raised past them.
    bool agents(int count);
    // `notes` delivery notes (HTitipan, DTitipan) of `linesPerNote` lines
    // each to agentIds(), written in bulk like history(): the lines go in
    // under `SET @TanpaGerakStok = 1` (their trigger then only checks the
    // note) and the step writes what CatatGerakTitipan would have written
    // itself, in order: a kind-99 card row per line (dated by its note,
    // Keluar the quantity, remark the agent's name) carrying the stock after
    // it, DSatuan.Stok at each unit's last balance (deliveries only take
    // stock out, so it may end below zero), and each agent's holding
    // (DSatuanAgen: Stok plus the quantities, Harga and PersenBagi those of
    // its latest line). Each agent carries an assortment of distinct units
    // drawn by popularity as sales() draws them: 5,000 for the first agent
    // and one in forty after it, 200 to 500 for the rest (never fewer than
    // `linesPerNote`, never more than the units there are); a note goes to
    // an agent with a chance in proportion to its assortment, and its lines
    // first run through the assortment in order (so every unit of it is
    // delivered before any twice, and the agent comes to hold all of it),
    // then are drawn from it evenly. A line costs the unit's wholesale price
    // (HargaGrosir; one in eight 2% below to 5% above it, whole Rupiah),
    // worth about 100,000 to 1,000,000 Rupiah (1 to 50 of the unit), at the
    // agent's share (5%, 7.5%, 10% or 15%, fixed per agent). One note in ten
    // has a discount of 1% or 2%. Notes are dated by the day alone (as a
    // plain save stores them), about forty a day from the day after the
    // latest stored card row or delivery note (at the earliest the day
    // after kStartDate); "TTP" numbers run on per month after the largest
    // stored; system numbers are taken from the counter (NomorDokumen
    // 'Titipan') as one block. Needs agents() and items(); about 1,000,000
    // lines in under two minutes on a local server.
    bool deliveries(int notes, int linesPerNote);
    // What the agents report back from the stored deliveries, in bulk after
    // them: for the first `soldNotes` delivery notes (by key) a sold note
    // (HTitipanTerjual) whose lines sell half of each delivered line
    // (rounded up), for the next `returnNotes` a return note
    // (HKembaliTitipan) giving one of each line back; each note under its
    // delivery's agent and user, forty a day from the day after the latest
    // card row, sold notes first. Then what the line triggers would have
    // written: the holdings lowered, the returns back in shop stock, a card
    // row per line (kind 95 without a movement, kind 97 `Masuk`, the stock
    // after it), the document counters raised. Needs deliveries().
    // A later call answers the delivery notes after those already answered
    // (one sold or return note each so far), with keys after the largest
    // stored, and writes the rows above for its own notes only; a first call
    // writes what it always wrote.
    bool settlements(int soldNotes, int returnNotes);
    // The suppliers' side of creditSales(): `notes` credit purchase notes of
    // supplierIds() (any, evenly) with the payments to the suppliers, for
    // the payables: headers only (HPembelian, no lines, so no stock moves),
    // BayarKredit "1", the supplier's invoice number ("INV/" + year + five
    // digits), grand totals of 1,000,000 to 50,000,000 Rupiah in whole
    // thousands, one in four with a down payment of 10% to 30%, due in 30
    // days, entered by the first user. About a hundred a day, dated in order
    // from the day after the latest stored purchase note (with none, the day
    // after kStartDate); "PB" numbers run on per month after the largest
    // stored. Exactly `open` of them, drawn from the newest 2 x `open`, still
    // have something open (one in three of those after a partial payment);
    // every other note is paid off by one payment, or by two (one in three),
    // 1 to 45 days after its date. Each payment is one HBayarHutang with one
    // DBayarHutang line, so the server's triggers take every amount off its
    // note's Sisa as a saved payment would. Keys "PB" and "BH" continue after
    // the counters and the largest stored, and the counters are raised past
    // them. Needs suppliers().
    bool payables(int notes, int open);
    // The hand-kept monthly books of `months` months from the month after
    // the latest stored profit-and-loss month (with none, the month of
    // kStartDate). First, when it has none of them, a chart of accounts:
    // seven balance-sheet groups (IndukNeraca) with their accounts, the
    // capital, nine expense accounts (TermasukBiaya "1") and two revenue
    // accounts. Then per month, from the stored trade where there is some:
    // the cash book (Kas: the month's opening balance, a cash takings row a
    // working day, the expenses, numbered in order), the expense book and
    // the journal (Biaya, Jurnal: entries of two lines, debit then credit),
    // the general ledger rows of the cash and bank accounts (BukuBesar), the
    // payables and receivables books (BukuHutang, BukuPiutang: the month's
    // credit purchase and sales notes with their supplier's or customer's
    // name and open amount), the profit and loss (LabaRugi: stock at the
    // start from the month before, or the stored stock's worth at buying
    // price (DSatuan) for the first; net purchases and sales the month's notes' grand totals, stock
    // at the end what is left after about 85% of the sales at cost, never
    // below a tenth of the start; the expenses those of the cash book) and
    // the balance sheet (Neraca: every line of the chart, the capital line
    // making both sides equal). Reads the trade stored before it, so it
    // comes after the transaction steps; about a second for sixty months.
    bool books(int months);
    QString errorText() const { return m_error; }

    // What this object has written (or, for units, found), in key order.
    const QList<Unit> &unitList() const { return m_units; }
    const QList<int> &categoryIds() const { return m_categories; }
    const QStringList &supplierIds() const { return m_suppliers; }
    const QStringList &customerIds() const { return m_customers; }
    const QStringList &agentIds() const { return m_agents; }
    // Buying prices as items() wrote them; purchases() moves the stored
    // HargaBeli of the units it buys but not these.
    const QList<ItemUnit> &itemUnits() const { return m_itemUnits; }
    // The system numbers (IDPembelian) purchases() saved, in order.
    const QStringList &purchaseIds() const { return m_purchases; }
    // The system numbers (IDPenjualan) sales() saved, in order.
    const QStringList &salesIds() const { return m_sales; }

private:
    // The random streams; Popularity is no step but the one ranking of the
    // items that the sales steps draw from.
    enum class Step { Units = 1, Categories, Suppliers, Customers, Items, Purchases, CreditSales, Sales, History, Popularity,
                      Agents, Deliveries, Payables, Books };
    QRandomGenerator stream(Step step, qint64 firstKey) const;
    // The first key after the largest one `sql` gives (0 for none).
    bool nextKey(const QString &sql, qint64 *key);
    // The first key of a document kind: past its counter (NomorDokumen
    // `jenis`) and past every stored key of two letters and eight digits.
    bool nextDocumentKey(const char *jenis, const char *table, const char *column, qint64 *key);
    bool fail(const QString &error);
    // The first user (the one the transaction steps enter their notes as).
    bool firstUser(const QString &step, QString *user);
    bool partners(Step step, int count);

    QSqlDatabase m_db;
    quint32 m_seed;
    QString m_error;
    QList<Unit> m_units;
    QList<int> m_categories;
    QStringList m_suppliers;
    QStringList m_customers;
    QStringList m_agents;
    QList<ItemUnit> m_itemUnits;
    QStringList m_purchases;
    QStringList m_sales;
};
