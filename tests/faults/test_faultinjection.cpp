// A server error forced on the last row a saving action writes: every
// action must leave the database exactly as it found it (no header, no
// line, no stock, card, daily-report or payment row, no document number
// used up) and hand back the server's text. The error comes from a trigger
// the test puts on a table the action writes, firing for the row it writes
// last (or in its last step); every table of the database is checksummed
// before and after, and no transaction may be left open.

#include "balancesheet.h"
#include "bookmonthstore.h"
#include "consignmentstore.h"
#include "numbertext.h"
#include "payables.h"
#include "paymentstore.h"
#include "pricetable.h"
#include "profitloss.h"
#include "purchasecorrection.h"
#include "purchaseimport.h"
#include "purchasenoteside.h"
#include "purchasestore.h"
#include "receivables.h"
#include "returnstore.h"
#include "salescorrection.h"
#include "salesimport.h"
#include "salesnoteside.h"
#include "salesstore.h"
#include "session.h"
#include "splitstore.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "transactiondeletion.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <functional>

namespace {

// The text every injected trigger raises; each action's answer must contain it, which shows the
// server's own message reaches the caller. It is placed inside single quotes in the trigger's SQL,
// so it must hold no quote.
const QString kFault = QStringLiteral("gagal uji");

Decimal num(const char *text) { return *NumberText::parse(QString::fromLatin1(text)); }

// What a saving action answered: empty when it reported success.
using Outcome = QString;
// Writes what the action needs beforehand (a note to correct, ...) and
// returns its key; *error is set when it could not.
using Setup = std::function<QString(QString *error)>;
using Action = std::function<Outcome(const QString &key)>;

// The setup runs before the trigger exists, so what it writes is never hit by the fault; the key
// it returns is handed to the action.
struct FaultCase {
    Setup setup;
    QString on;        // the trigger's event and table: "INSERT ON DPenjualan"
    QString condition; // on NEW (OLD for a deletion): true for the row written last
    Action action;
};

// Turns any result with ok and error members into an Outcome. A failure with no text becomes "?",
// so a failure can never read as the empty answer that means success.
template <typename R>
Outcome outcome(const R &r) { return r.ok ? QString() : (r.error.isEmpty() ? QStringLiteral("?") : r.error); }

// ---- sales -----------------------------------------------------------------

SalesLine salesLine(int item, int unit, const char *price, const char *qty)
{
    // Sets only item, unit, price and quantity; the note's recompute derives the rest.
    SalesLine l;
    l.idTypeBarang = item;
    l.idSatuan = unit;
    l.hargaSat = num(price);
    l.qty = num(qty);
    return l;
}

// Every sales note shares one customer, user, timestamp and store number; the due date matters
// only when credit is set.
SalesNote salesNote(QVector<SalesLine> lines, QVector<SalesLine> returned = {}, bool credit = false)
{
    SalesNote n;
    n.idUser = QStringLiteral("1");
    n.idCustomer = QStringLiteral("00001");
    n.tanggal = QDateTime(QDate(2026, 12, 10), QTime(14, 30, 5));
    n.noBuktiToko = QStringLiteral("PJB0001/12/26");
    n.kaliExpedisi = 1;
    n.kredit = credit;
    n.batasTanggal = QDate(2026, 12, 24);
    n.lines = std::move(lines);
    n.returned = std::move(returned);
    // Runs after lines and returned lines are in place, so the totals cover both.
    n.recompute();
    return n;
}

// Returns the new note's key and reports a failure through *error, which the test checks right
// after setup; on failure the returned key is whatever the result carries.
QString savedSale(const SalesNote &n, QString *error)
{
    const SalesStore::Result r = SalesStore::save(Session::db(), n);
    if (!r.ok)
        *error = r.error;
    return r.idPenjualan;
}

// ---- purchases -------------------------------------------------------------

PurchaseLine purchaseLine(int item, int unit, const char *price, const char *qty)
{
    PurchaseLine l;
    l.idTypeBarang = item;
    l.idSatuan = unit;
    l.hargaSat = num(price);
    l.qty = num(qty);
    return l;
}

PurchaseNote purchaseNote(QVector<PurchaseLine> lines, QVector<PurchaseLine> returned = {}, bool credit = false)
{
    // Same fixed partner, user, date and store number on every purchase note; the caller's lines
    // and returned lines go in before recompute.
    PurchaseNote n;
    n.idUser = QStringLiteral("1");
    n.idSupplier = QStringLiteral("00001");
    n.tanggal = QDate(2026, 12, 10);
    n.noBuktiToko = QStringLiteral("PB0001/12/26");
    n.kredit = credit;
    n.batasTanggal = QDate(2026, 12, 24);
    n.lines = std::move(lines);
    n.returned = std::move(returned);
    n.recompute();
    return n;
}

// Purchase counterpart of savedSale: the key on success, the store's error text in *error on
// failure.
QString savedPurchase(const PurchaseNote &n, QString *error)
{
    const PurchaseStore::Result r = PurchaseStore::save(Session::db(), n);
    if (!r.ok)
        *error = r.error;
    return r.idPembelian;
}

// ---- payments --------------------------------------------------------------

// Two open credit notes of partner 00001 on the side; their keys joined by '|'.
QString twoOpenNotes(bool receivables, QString *error)
{
    // The loop stops once *error is set, so a failed first note is not followed by a second. Each
    // note is one credit line of item 8, unit 1, 50.000 (50000).
    QStringList keys;
    for (int i = 0; i < 2 && error->isEmpty(); ++i)
        keys << (receivables ? savedSale(salesNote({salesLine(8, 1, "50.000", "1")}, {}, true), error)
                             : savedPurchase(purchaseNote({purchaseLine(8, 1, "50.000", "1")}, {}, true), error));
    // payment() splits this back on '|'; the payment-correction case appends a third field, the
    // payment's id.
    return keys.join(QLatin1Char('|'));
}

// Pays both notes; the second line (the last written) pays 3.333.
Payment payment(const QString &keys, const QString &id = QString())
{
    // value() gives an empty key where fewer than two notes came back, instead of reading out of
    // range.
    const QStringList notes = keys.split(QLatin1Char('|'));
    Payment p;
    p.id = id;
    p.idPartner = QStringLiteral("00001");
    p.idUser = QStringLiteral("1");
    p.tanggal = QDate(2026, 12, 11);
    // The first line pays 10000 and the second 3.333, i.e. 3333; the trigger condition NEW.Uang =
    // 3333 matches only the second, the last row written.
    p.lines = {{notes.value(0), Decimal(10000)}, {notes.value(1), num("3.333")}};
    return p;
}

// ---- returns and splits ----------------------------------------------------

NoteReturn salesReturn(const QString &note)
{
    // Returns 3,33 of item 8, unit 1, all of it in good condition; NEW.Jumlah = 3.33 picks out
    // this row.
    NoteReturn r;
    r.idNota = note;
    r.idTypeBarang = 8;
    r.idSatuan = 1;
    r.idUser = QStringLiteral("1");
    r.tanggal = QDate(2026, 12, 12);
    r.pembawa = QStringLiteral("BUDI");
    r.jumlah = num("3,33");
    r.jumlahBaik = num("3,33");
    return r;
}

NoteReturn purchaseReturn(const QString &note)
{
    // Same item, unit and 3,33 quantity as the sales return, without a carrier or good-quantity
    // figure.
    NoteReturn r;
    r.idUser = QStringLiteral("1");
    r.idNota = note;
    r.idTypeBarang = 8;
    r.idSatuan = 1;
    r.tanggal = QDate(2026, 12, 12);
    r.jumlah = num("3,33");
    return r;
}

SplitLine splitLine(int item, int from, int to, int jumlah)
{
    // The quantity in the smaller unit comes from SplitNote::jumlahPecah with 12, the figure
    // seeded in RelasiSatuan for units 2 and 3.
    SplitLine l;
    l.idTypeBarang = item;
    l.idSatuan = from;
    l.idSatuanPecah = to;
    l.jumlah = jumlah;
    l.jumlahPecah = SplitNote::jumlahPecah(jumlah, 12);
    return l;
}

SplitNote splitNote(const QList<SplitLine> &lines)
{
    // Lines go through append rather than straight into a list, so whatever append keeps per line
    // is kept.
    SplitNote n;
    for (const SplitLine &l : lines)
        n.append(l);
    return n;
}

// ---- consignment -----------------------------------------------------------

ConsignmentNote consignment(QVector<QPair<int, const char *>> itemsAndQty)
{
    // Every line is unit 1 at 1000 for agent A0001; only item and quantity vary, and the quantity
    // goes through num, so "3,33" is 3.33.
    ConsignmentNote n;
    n.idUser = QStringLiteral("1");
    n.idAgen = QStringLiteral("A0001");
    n.tanggal = QDateTime(QDate(2026, 12, 10), QTime(0, 0));
    n.noBuktiToko = QStringLiteral("NT-1");
    for (const auto &[item, qty] : itemsAndQty) {
        ConsignmentLine l;
        l.idTypeBarang = item;
        l.idSatuan = 1;
        l.hargaSat = Decimal(1000);
        l.qty = num(qty);
        n.lines << l;
    }
    return n;
}

// Ten of each item delivered to the agent: what it can sell or bring back.
QString delivered(QString *error)
{
    // Ten of items 7 and 8 delivered first: the stock the sold, returned, replace and remove cases
    // work against. The delivery's id is the key.
    const ConsignmentStore::Result r =
        ConsignmentStore::save(Session::db(), ConsignmentKind::delivery(), consignment({{7, "10"}, {8, "10"}}));
    if (!r.ok)
        *error = r.error;
    return r.id;
}

// ---- transfer files --------------------------------------------------------

SalesFileNote fileSale(const QString &id, QVector<QPair<QString, const char *>> codesAndQty)
{
    // The note's id is also its store number, so a trigger condition on NotaImport.NoBuktiToko
    // picks out one note by id. Lines carry only unit, code and quantity.
    SalesFileNote n;
    n.idPenjualan = id;
    n.idUser = QStringLiteral("1");
    n.idCustomer = QStringLiteral("00001");
    n.tanggal = QDate(2026, 12, 9);
    n.noBuktiToko = id;
    for (const auto &[code, qty] : codesAndQty) {
        SalesFileLine l;
        l.idSatuan = 1;
        l.kodeBarang = code;
        l.qty = num(qty);
        n.lines << l;
    }
    return n;
}

PurchaseFile filePurchase()
{
    // The purchase the import test reads: three lines, the last with quantity 3,33, which the
    // DPembelian trigger matches.
    PurchaseFile f;
    f.tanggal = QDate(2026, 12, 9);
    f.noBuktiToko = QStringLiteral("PB0077/12/26");
    f.noBuktiSupplier = QStringLiteral("SJ-7");
    f.idSupplier = QStringLiteral("00001");
    // A new item (created by the import), a known one renamed and priced,
    // and the line that fails.
    f.lines << PurchaseFileLine{1, "N01", "BARANG BARU", 1, "PCS", num("3.000"), num("5"), {}, {}, num("3.000"),
                                num("15.000"), 1, num("4.500"), 9}
            << PurchaseFileLine{2, "A001", "AQUA BARU", 1, "PCS", num("900"), num("2"), {}, {}, num("900"),
                                num("1.800"), 1, num("1.600"), 22}
            << PurchaseFileLine{3, "T001", "TEH BOTOL", 1, "PCS", num("500"), num("3,33"), {}, {}, num("500"),
                                num("1.665"), 1, num("800"), 35};
    return f;
}

BookTable debtBook()
{
    // The debt book's table, its four columns and its row order ("Tanggal, NoNota"), as
    // BookMonthStore takes them.
    return {QStringLiteral("BukuHutang"),
            {QStringLiteral("NoNota"), QStringLiteral("Tanggal"), QStringLiteral("NamaSupplier"), QStringLiteral("JumlahHutang")},
            QString(), QStringLiteral("Tanggal, NoNota")};
}

// ---- the whole database, compared -----------------------------------------

// Table name -> CHECKSUM TABLE of every table of the test database.
QMap<QString, QString> checksums(QString *error)
{
    // Lists only base tables of the current database (views left out), quotes each name in
    // backquotes, and checksums them all in one CHECKSUM TABLE statement.
    QSqlQuery names(Session::db());
    QStringList tables;
    if (!names.exec(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES "
                                   "WHERE TABLE_SCHEMA=DATABASE() AND TABLE_TYPE='BASE TABLE' ORDER BY TABLE_NAME"))) {
        *error = names.lastError().text();
        // An empty map together with the error; the caller stops on the error before comparing.
        return {};
    }
    while (names.next())
        tables << QLatin1Char('`') + names.value(0).toString() + QLatin1Char('`');
    QSqlQuery sums(Session::db());
    if (!sums.exec(QStringLiteral("CHECKSUM TABLE ") + tables.join(QLatin1Char(',')))) {
        *error = sums.lastError().text();
        return {};
    }
    QMap<QString, QString> result;
    while (sums.next())
        result.insert(sums.value(0).toString().section(QLatin1Char('.'), -1), sums.value(1).toString());
    return result;
}

// The tables whose checksum differs.
QStringList changedTables(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    // Walks the tables of before only; a table is listed when its checksum after differs,
    // including one that is absent after.
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key()) != it.value())
            changed << it.key();
    return changed;
}

} // namespace

// Lets QTest carry a FaultCase as a data column, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(FaultCase)

class TestFaultInjection : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("faultinjection")};

    // IF EXISTS lets this run after a row that failed before its trigger was created; the name
    // matches the CREATE TRIGGER in the test.
    void dropTrigger() { execSql(Session::db(), QStringLiteral("DROP TRIGGER IF EXISTS uji_gagal")); }

private Q_SLOTS:
    // Seeds the masters once for all rows: customer and supplier 00001, agent A0001, items 7 and 8
    // with codes A001 and T001 (the codes the transfer files use), and 500 in stock for each unit.
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        QVERIFY2(m_db.runSql(
            "INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'PCS'),(2,'DUS'),(3,'LUSIN');"
            "INSERT INTO RelasiSatuan VALUES (0,2,1,12),(0,3,1,12);"
            "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
            "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Alamat, BatasPelunasan, Flag) "
            "  VALUES ('00001','TOKO BERKAH','Jl. Pasar 3',14,'0');"
            "INSERT INTO MasterAgen (IDAgen, NamaLengkap, Flag) VALUES ('A0001','AGEN SATU','0');"
            "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap, Flag) VALUES ('00001','PT SUMBER','0');"
            "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
            "  VALUES (7,1,'AQUA 600','A001'),(8,1,'TEH BOTOL','T001');"
            "INSERT INTO DSatuan (idtypebarang, idsatuan, ket, berat, stok, hargabeli, harga, diskon, "
            "  hargagrosir, gantung, harga3, stokminimal) VALUES "
            "  (7,1,'',0,500,900,1500,0,1400,0,0,0),(7,2,'',0,500,20000,36000,0,33000,0,0,0),"
            "  (7,3,'',0,500,9000,16000,0,15000,0,0,0),"
            "  (8,1,'',0,500,500,800,0,750,0,0,0),(8,2,'',0,500,5000,8000,0,7500,0,0,0);",
            &error), qPrintable(error));
    }
    // Runs after every row, failed ones too, so no trigger lingers into the next row's setup.
    // Nothing is deleted between rows: each row's data stays, and only before-and-after within a
    // row is compared.
    void cleanup() { dropTrigger(); }

    void lastRowFailsNothingRemains_data()
    {
        QTest::addColumn<FaultCase>("fault");
        // Setup for actions that need nothing stored beforehand; the key is then a null string.
        const Setup nothing = [](QString *) { return QString(); };

        // The returned line of 3,33 is the only row with that quantity, so the fault falls on the
        // returned line.
        QTest::newRow("nota jual") << FaultCase{
            nothing, "INSERT ON DPenjualan", "NEW.Qty = 3.33",
            [](const QString &) {
                return outcome(SalesStore::save(Session::db(),
                    salesNote({salesLine(7, 1, "1.500", "2"), salesLine(7, 2, "36.000", "1")}, {salesLine(8, 1, "800", "3,33")})));
            }};
        // A tax note's invoice row is written after its lines.
        QTest::newRow("nota jual pajak") << FaultCase{
            nothing, "INSERT ON FakturPajak", "TRUE",
            [](const QString &) {
                // The tax flag and 10% are set after salesNote's recompute, so recompute runs
                // again to take the tax in.
                SalesNote n = salesNote({salesLine(7, 1, "1.500", "2"), salesLine(8, 1, "800", "1")});
                n.taxNote = true;
                n.pajakPersen = num("10");
                n.recompute();
                return outcome(SalesStore::save(Session::db(), n,
                    SalesStore::Invoice{QDate(2026, 12, 11), "010.000-26.00000001", "01.234.567.8-901.000", "1"}));
            }};
        // A credit note of four units is stored first; the correction rewrites it as one unit of
        // item 7 plus 3,33 of item 8, and that line fails.
        QTest::newRow("koreksi nota jual") << FaultCase{
            [](QString *error) { return savedSale(salesNote({salesLine(7, 1, "1.500", "4")}, {}, true), error); },
            "INSERT ON DPenjualan", "NEW.Qty = 3.33",
            [](const QString &id) {
                return outcome(SalesCorrection::correct(Session::db(), id,
                    salesNote({salesLine(7, 1, "1.500", "1"), salesLine(8, 1, "800", "3,33")}, {}, true)));
            }};
        // A note of five units of item 8 is stored first, so the 3,33 returned is within what it
        // sold.
        QTest::newRow("retur jual") << FaultCase{
            [](QString *error) { return savedSale(salesNote({salesLine(8, 1, "800", "5")}), error); },
            "INSERT ON ReturJual", "NEW.Jumlah = 3.33",
            [](const QString &id) { return outcome(ReturnStore::save(Session::db(), salesNoteSide(), salesReturn(id))); }};
        // Two regular lines; the second, 3,33 of item 8, is the one the trigger matches.
        QTest::newRow("nota beli") << FaultCase{
            nothing, "INSERT ON DPembelian", "NEW.Qty = 3.33",
            [](const QString &) {
                return outcome(PurchaseStore::save(Session::db(),
                    purchaseNote({purchaseLine(7, 1, "900", "2"), purchaseLine(8, 1, "500", "3,33")})));
            }};
        // The returned-goods lines are written after the regular ones.
        QTest::newRow("nota beli dengan barang retur") << FaultCase{
            nothing, "INSERT ON DPembelian", "NEW.Qty = 3.33",
            [](const QString &) {
                // The only 3,33 line is a returned one, so the fault falls after the regular line
                // is written.
                return outcome(PurchaseStore::save(Session::db(),
                    purchaseNote({purchaseLine(7, 1, "900", "2")}, {purchaseLine(8, 1, "500", "3,33")})));
            }};
        // The returned-goods line's daily report row is the program's, and
        // the last row the save writes.
        QTest::newRow("nota beli dengan barang retur, laporan harian") << FaultCase{
            nothing, "INSERT ON LaporanPembelianHarian", "NEW.KodeTypeBarang = 8",
            [](const QString &) {
                // The returned quantity is 1, so the DPembelian rows pass, and only the report row
                // of item 8 matches.
                return outcome(PurchaseStore::save(Session::db(),
                    purchaseNote({purchaseLine(7, 1, "900", "2")}, {purchaseLine(8, 1, "500", "1")})));
            }};
        QTest::newRow("koreksi nota beli") << FaultCase{
            [](QString *error) {
                // The original credit note has a returned line in unit 2 that the correction
                // leaves out.
                return savedPurchase(purchaseNote({purchaseLine(7, 1, "900", "4")}, {purchaseLine(8, 2, "500", "1")}, true), error);
            },
            "INSERT ON DPembelian", "NEW.Qty = 3.33",
            [](const QString &id) {
                return outcome(PurchaseCorrection::correct(Session::db(), id,
                    purchaseNote({purchaseLine(7, 1, "900", "1"), purchaseLine(8, 1, "500", "3,33")}, {}, true)));
            }};
        QTest::newRow("retur beli") << FaultCase{
            [](QString *error) { return savedPurchase(purchaseNote({purchaseLine(8, 1, "500", "5")}), error); },
            "INSERT ON ReturBeli", "NEW.Jumlah = 3.33",
            [](const QString &id) { return outcome(ReturnStore::save(Session::db(), purchaseNoteSide(), purchaseReturn(id))); }};
        // Two open sales notes are paid; the 3333 line fails.
        QTest::newRow("bayar piutang") << FaultCase{
            [](QString *error) { return twoOpenNotes(true, error); }, "INSERT ON DBayarPiutang", "NEW.Uang = 3333",
            [](const QString &keys) { return outcome(PaymentStore::save(Session::db(), receivablesSide(), payment(keys))); }};
        // The same payment on the purchase side.
        QTest::newRow("bayar hutang") << FaultCase{
            [](QString *error) { return twoOpenNotes(false, error); }, "INSERT ON DBayarHutang", "NEW.Uang = 3333",
            [](const QString &keys) { return outcome(PaymentStore::save(Session::db(), payablesSide(), payment(keys))); }};
        // A payment corrected: its old lines are deleted (the notes get the
        // amounts back) before the new ones fail.
        QTest::newRow("koreksi bayar piutang") << FaultCase{
            [](QString *error) {
                // The stored payment holds only the first line (10000); the key becomes the two
                // note keys plus the payment's id, which section 2 takes out for the correction.
                const QString keys = twoOpenNotes(true, error);
                Payment p = payment(keys);
                p.lines.removeLast();
                const PaymentStore::Result r = PaymentStore::save(Session::db(), receivablesSide(), p);
                if (!r.ok)
                    *error = r.error;
                return keys + QLatin1Char('|') + r.id;
            },
            "INSERT ON DBayarPiutang", "NEW.Uang = 3333",
            [](const QString &keys) {
                // The correction pays both notes again, so the 3333 line is the one that fails.
                return outcome(PaymentStore::correct(Session::db(), receivablesSide(), payment(keys, keys.section('|', 2))));
            }};
        // The server deletes a payment's lines (giving the notes their
        // amounts back) before its header, which fails.
        QTest::newRow("hapus bayar hutang") << FaultCase{
            [](QString *error) {
                // twoOpenNotes may already have set *error; the save's error is copied only when
                // it did not, so the first failure is the one reported.
                const PaymentStore::Result r =
                    PaymentStore::save(Session::db(), payablesSide(), payment(twoOpenNotes(false, error)));
                if (error->isEmpty())
                    *error = r.error;
                return r.id;
            },
            "DELETE ON HBayarHutang", "TRUE",
            [](const QString &id) { return outcome(PaymentStore::remove(Session::db(), payablesSide(), id)); }};
        // Two of unit 2 and then three of unit 3 of item 7 into unit 1; NEW.JumlahBesar = 3
        // matches the second line only.
        QTest::newRow("pecah barang") << FaultCase{
            nothing, "INSERT ON DPecahStok", "NEW.JumlahBesar = 3",
            [](const QString &) {
                return outcome(SplitStore::save(Session::db(), splitNote({splitLine(7, 2, 1, 2), splitLine(7, 3, 1, 3)})));
            }};
        QTest::newRow("koreksi pecah barang") << FaultCase{
            [](QString *error) {
                // *error takes the result's error whether or not the save worked, so an empty text
                // means success here.
                const SplitStore::Result r = SplitStore::save(Session::db(), splitNote({splitLine(7, 2, 1, 1)}));
                *error = r.error;
                return r.idPecahStok;
            },
            "INSERT ON DPecahStok", "NEW.JumlahBesar = 3",
            [](const QString &id) {
                // The rewrite replaces the one-line split with the two-line one; the second line
                // fails.
                return outcome(SplitStore::rewrite(Session::db(), id, splitNote({splitLine(7, 2, 1, 2), splitLine(7, 3, 1, 3)})));
            }};
        // Deleting a note reverses its lines from the header's deletion;
        // the last line's reversal fails, after the first line's.
        QTest::newRow("hapus nota jual") << FaultCase{
            [](QString *error) {
                // The EXISTS clause lets the trigger fire only once item 7's card row of the same
                // kind is written, so item 8's reversal fails after item 7's.
                return savedSale(salesNote({salesLine(7, 1, "1.500", "2"), salesLine(8, 1, "800", "3")}), error);
            },
            "INSERT ON KartuStok",
            "NEW.Jenis = 7 AND NEW.IDTypeBarang = 8 AND EXISTS (SELECT 1 FROM KartuStok WHERE Jenis = 7 AND IDTypeBarang = 7)",
            [](const QString &id) { return outcome(SalesCorrection::remove(Session::db(), id)); }};
        // The purchase prices are recomputed last (a price-only update,
        // after the lines' reversals).
        QTest::newRow("hapus nota beli") << FaultCase{
            [](QString *error) {
                // An earlier note of the same units: the price to go back to.
                savedPurchase(purchaseNote({purchaseLine(7, 1, "900", "1"), purchaseLine(8, 1, "500", "1")}), error);
                // The first call keeps its error if the second succeeds, since savedPurchase
                // writes *error only on failure. NEW.Stok = OLD.Stok matches a price-only update,
                // and EXISTS waits until item 8's card row of kind 6 is written.
                return savedPurchase(purchaseNote({purchaseLine(7, 1, "950", "2"), purchaseLine(8, 1, "550", "3")}), error);
            },
            "UPDATE ON DSatuan",
            "NEW.IDTypeBarang = 8 AND NEW.Stok = OLD.Stok AND EXISTS (SELECT 1 FROM KartuStok WHERE Jenis = 6 AND IDTypeBarang = 8)",
            [](const QString &id) { return outcome(PurchaseCorrection::remove(Session::db(), id)); }};
        // A credit note of one item 8 at 7.000; settling it sets the remaining amount to 0, the
        // update that fails.
        QTest::newRow("lunasi nota jual") << FaultCase{
            [](QString *error) { return savedSale(salesNote({salesLine(8, 1, "7.000", "1")}, {}, true), error); },
            "UPDATE ON HPenjualan", "NEW.Sisa = 0",
            [](const QString &id) { return outcome(PaymentStore::settle(Session::db(), receivablesSide(), id, "1")); }};
        // The second line's 3,33 is the failing delivery row.
        QTest::newRow("titipan kirim") << FaultCase{
            nothing, "INSERT ON DTitipan", "NEW.Qty = 3.33",
            [](const QString &) {
                return outcome(ConsignmentStore::save(Session::db(), ConsignmentKind::delivery(),
                                                      consignment({{7, "2"}, {8, "3,33"}})));
            }};
        // Sells from the ten delivered in setup; the 3,33 line fails.
        QTest::newRow("titipan terjual") << FaultCase{
            delivered, "INSERT ON DTitipanTerjual", "NEW.Qty = 3.33",
            [](const QString &) {
                return outcome(ConsignmentStore::save(Session::db(), ConsignmentKind::sold(),
                                                      consignment({{7, "2"}, {8, "3,33"}})));
            }};
        // Brings back from the ten delivered; the 3,33 line fails.
        QTest::newRow("titipan kembali") << FaultCase{
            delivered, "INSERT ON DKembaliTitipan", "NEW.Qty = 3.33",
            [](const QString &) {
                return outcome(ConsignmentStore::save(Session::db(), ConsignmentKind::returned(),
                                                      consignment({{7, "2"}, {8, "3,33"}})));
            }};
        // Replaces the setup's delivery, keyed by its id, with 4 and 3,33; the 3,33 line fails.
        QTest::newRow("koreksi titipan kirim") << FaultCase{
            delivered, "INSERT ON DTitipan", "NEW.Qty = 3.33",
            [](const QString &id) {
                return outcome(ConsignmentStore::replace(Session::db(), ConsignmentKind::delivery(), id,
                                                         consignment({{7, "4"}, {8, "3,33"}})));
            }};
        // Every listed unit gets a new price and a new stock; the stock
        // adjustments of the last item fail.
        QTest::newRow("hapus titipan kirim") << FaultCase{
            delivered, "DELETE ON HTitipan", "TRUE",
            [](const QString &id) { return outcome(ConsignmentStore::remove(Session::db(), ConsignmentKind::delivery(), id)); }};
        // Reads the whole price table, keeps every cell's current text but sets each row's Harga
        // to "2.345" and Stok to "321"; saving writes a stock card row per unit, and item 8's
        // fails.
        QTest::newRow("tabel harga") << FaultCase{
            nothing, "INSERT ON KartuStok", "NEW.Jenis = 11 AND NEW.IDTypeBarang = 8",
            [](const QString &) {
                const PriceTable::Listing listing = PriceTable::read(Session::db(), QString(), std::nullopt,
                                                                     PriceTable::Order::NamaBarang);
                if (!listing.error.isEmpty())
                    return QStringLiteral("daftar: ") + listing.error;
                // One array of cell texts per listed row, in the listing's order, which save pairs
                // with listing.rows.
                QList<std::array<QString, PriceTable::FigureCount>> cells;
                for (const PriceTable::Row &row : listing.rows) {
                    std::array<QString, PriceTable::FigureCount> c;
                    for (int f = 0; f < PriceTable::FigureCount; ++f)
                        c[f] = PriceTable::cellText(PriceTable::Figure(f), row.figures[f]);
                    c[PriceTable::Harga] = QStringLiteral("2.345");
                    c[PriceTable::Stok] = QStringLiteral("321");
                    cells << c;
                }
                return outcome(PriceTable::save(Session::db(), listing.rows, cells));
            }};
        // "Stok Dinolkan Juga": setting every stock to 0 is the last step.
        QTest::newRow("hapus transaksi jual, stok dinolkan") << FaultCase{
            [](QString *error) { return savedSale(salesNote({salesLine(7, 1, "1.500", "2")}), error); },
            "INSERT ON KartuStok", "NEW.Jenis = 11",
            [](const QString &) {
                // Deletes the December sales with the Dinolkan option; the card rows with Jenis =
                // 11 it writes are what fail.
                return outcome(TransactionDeletion::deleteNotes(Session::db(), TransactionDeletion::Kind::Penjualan,
                                                                {QDate(2026, 12, 1), QDate(2026, 12, 31)},
                                                                TransactionDeletion::StockOption::Dinolkan, true));
            }};
        // The headers go last; their lines reverse the stock meanwhile.
        QTest::newRow("hapus transaksi beli, stok sesuai transaksi") << FaultCase{
            [](QString *error) { return savedPurchase(purchaseNote({purchaseLine(7, 1, "900", "2")}), error); },
            "DELETE ON HPembelian", "TRUE",
            [](const QString &) {
                // Deletes December purchases with SesuaiTransaksi; the header deletion fails after
                // the lines reversed stock.
                return outcome(TransactionDeletion::deleteNotes(Session::db(), TransactionDeletion::Kind::Pembelian,
                                                                {QDate(2026, 12, 1), QDate(2026, 12, 31)},
                                                                TransactionDeletion::StockOption::SesuaiTransaksi, false));
            }};
        // Two notes in one file: the second one's last line fails, so the
        // first one goes too.
        QTest::newRow("impor penjualan") << FaultCase{
            nothing, "INSERT ON DPenjualan", "NEW.Qty = 3.33",
            [](const QString &) {
                // TransferOutcome reports failure through ok() and its message; the message is the
                // answer checked for the server's text.
                const TransferOutcome r = SalesImport::importNotes(Session::db(),
                    {fileSale("IMP1", {{"A001", "1"}}), fileSale("IMP2", {{"A001", "2"}, {"T001", "3,33"}})});
                return r.ok() ? QString() : r.message;
            }};
        // The record of an imported note is written after it.
        QTest::newRow("impor penjualan, catatan impor") << FaultCase{
            nothing, "UPDATE ON NotaImport", "NEW.NoBuktiToko = 'IMP4'",
            [](const QString &) {
                // The NotaImport update for IMP4 fails after IMP3 and IMP4 are stored; both must
                // be gone.
                const TransferOutcome r = SalesImport::importNotes(Session::db(),
                    {fileSale("IMP3", {{"A001", "1"}}), fileSale("IMP4", {{"T001", "2"}})});
                return r.ok() ? QString() : r.message;
            }};
        // The claim on a note (INSERT IGNORE) must not swallow the server's error.
        QTest::newRow("impor penjualan, klaim") << FaultCase{
            nothing, "INSERT ON NotaImport", "NEW.NoBuktiToko = 'IMP6'",
            [](const QString &) {
                // The INSERT for IMP6's claim is refused by the trigger; the error must surface
                // and take IMP5 with it.
                const TransferOutcome r = SalesImport::importNotes(Session::db(),
                    {fileSale("IMP5", {{"A001", "1"}}), fileSale("IMP6", {{"T001", "2"}})});
                return r.ok() ? QString() : r.message;
            }};
        QTest::newRow("impor pembelian") << FaultCase{
            nothing, "INSERT ON DPembelian", "NEW.Qty = 3.33",
            [](const QString &) {
                // One file of three lines, imported with user "1" and the given date; the 3,33
                // line fails after a new item and a renamed one are written.
                const TransferOutcome r = PurchaseImport::importFile(Session::db(), filePurchase(), "1", QDate(2026, 12, 13));
                return r.ok() ? QString() : r.message;
            }};
        // A month of a book replaced: its old rows stay when a new one fails.
        QTest::newRow("buku hutang") << FaultCase{
            [](QString *error) {
                // December holds row H-1 before the fault; replacing it with H-2 and H-3 fails on
                // H-3, and H-1 must still be there.
                const auto r = BookMonthStore::replace(Session::db(), debtBook(), 2026, 12, {},
                                                       {{"H-1", QDate(2026, 12, 3), "PT SUMBER", "1000"}});
                *error = r.error;
                return QString();
            },
            "INSERT ON BukuHutang", "NEW.NoNota = 'H-3'",
            [](const QString &) {
                return outcome(BookMonthStore::replace(Session::db(), debtBook(), 2026, 12, {},
                                                       {{"H-2", QDate(2026, 12, 4), "PT SUMBER", "2000"},
                                                        {"H-3", QDate(2026, 12, 5), "PT SUMBER", "3000"}}));
            }};
        QTest::newRow("neraca") << FaultCase{
            [](QString *error) {
                // December's sheet holds KAS 1.000 first; the new sheet's MODAL 3.333 (3333) is
                // the row that fails.
                BalanceSheet::Sheet sheet;
                sheet.assets << BalanceSheet::Row{false, {false, "1", "KAS", "1"}, "1.000"};
                *error = BalanceSheet::save(Session::db(), 2026, 12, sheet).error;
                return QString();
            },
            "INSERT ON Neraca", "NEW.Jumlah = 3333",
            [](const QString &) {
                BalanceSheet::Sheet sheet;
                sheet.assets << BalanceSheet::Row{true, {false, "", "Aktiva Lancar", ""}, ""}
                             << BalanceSheet::Row{false, {false, "1", "KAS", "1"}, "2.000"};
                sheet.liabilities << BalanceSheet::Row{false, {false, "2", "MODAL", "2"}, "3.333"};
                return outcome(BalanceSheet::save(Session::db(), 2026, 12, sheet));
            }};
        QTest::newRow("laba rugi") << FaultCase{
            [](QString *error) {
                *error = ProfitLoss::save(Session::db(), 2026, 12, {"1.000", "2.000", "500", "4.000", "100"}).error;
                return QString();
            },
            "INSERT ON LabaRugi", "TRUE",
            [](const QString &) {
                return outcome(ProfitLoss::save(Session::db(), 2026, 12, {"9.000", "2.000", "500", "4.000", "100"}));
            }};
    }
    void lastRowFailsNothingRemains()
    {
        QFETCH(FaultCase, fault);
        QString error;
        // Setup runs before the trigger exists, so its own writes cannot trip the fault.
        const QString key = fault.setup(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A BEFORE trigger raises SQLSTATE 45000 with kFault as its text when the condition holds,
        // so the matching row is never written and the action sees a server error.
        QVERIFY2(execSql(Session::db(),
                         QStringLiteral("CREATE TRIGGER uji_gagal BEFORE %1 FOR EACH ROW "
                                        "IF %2 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '%3'; END IF")
                             .arg(fault.on, fault.condition, kFault),
                         {}, &error),
                 qPrintable(error));
        // Taken after the trigger is created and before the action, so only the action's writes
        // can change a checksum.
        const QMap<QString, QString> before = checksums(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // The action's answer is empty only when it reported success.
        const Outcome answer = fault.action(key);

        QVERIFY2(!answer.isEmpty(), "the save reported success");
        QVERIFY2(answer.contains(kFault), qPrintable(answer));
        const QMap<QString, QString> after = checksums(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Joined names of changed tables; an empty string means every table is as it was.
        QCOMPARE(changedTables(before, after).join(QStringLiteral(", ")), QString());
        // No transaction left open, and the deletion's stock switch cleared.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT CONCAT(@@in_transaction, '|', @TanpaGerakStok IS NULL)")),
                 QStringLiteral("0|1"));
    }
};

// Runs without a GUI application; these actions call stores directly, with no windows.
QTEST_GUILESS_MAIN(TestFaultInjection)
#include "test_faultinjection.moc"
