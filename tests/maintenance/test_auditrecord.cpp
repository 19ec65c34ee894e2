// The audit record on a real server: every kind of note deleted or
// corrected through its store leaves one row naming the user, the
// workstation and the figures before; a change that rolls back leaves
// none; a deletion by date range leaves one summary row and none per note;
// the rows themselves cannot be changed.

#include "auditkind.h"
#include "consignmentstore.h"
#include "payables.h"
#include "paymentstore.h"
#include "purchasecorrection.h"
#include "purchasefixture.h"
#include "purchasenoteside.h"
#include "receivables.h"
#include "returnstore.h"
#include "salescorrection.h"
#include "salesfixture.h"
#include "salesnoteside.h"
#include "secondconnection.h"
#include "session.h"
#include "sessionsetup.h"
#include "splitstore.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "testvalues.h"
#include "transactiondeletion.h"

#include <QSysInfo>
#include <QTest>

#include <functional>

namespace {

// Checks the audit record that the server keeps in LogAudit, on a real database. Each entry in
// kinds() makes one note through its store, then deletes or corrects it. The test takes the
// highest IDAudit as a mark between those steps and compares every row written after it with an
// expected '|'-joined string. initTestCase seeds the master data and hands user 5 SITI to the
// shared Session::db() connection, and who() depends on that. Later cases add date-range
// deletions, session variables set by hand, and the rule that no row can be changed. The last case
// relies on the rows that the earlier cases leave behind.
QString scalar(const QString &sql) { return TestDatabase::scalar(sql); }

// IFNULL turns an empty LogAudit into 0, so a mark taken before any row exists still selects every
// row written after it.
QString lastAudit() { return scalar("SELECT IFNULL(MAX(IDAudit), 0) FROM LogAudit"); }

// The rows written since `mark`: kind, table, key, figures before, who and where.
QStringList rowsSince(const QString &mark)
{
    // IFNULL writes '-' for an empty figure, which matches the '-' in Kind::figures. Only the
    // columns listed here are compared, so Keterangan and the timestamps are left out of the
    // expected strings.
    return TestDatabase::rows("SELECT Jenis, NamaTabel, Kunci, IFNULL(GrandTotal, '-'), IFNULL(Sisa, '-'), "
                              "IFNULL(Jumlah, '-'), IDUser, NamaUser, Workstation "
                              "FROM LogAudit WHERE IDAudit > :m ORDER BY IDAudit",
                              {{"m", mark}});
}

// Who the rows name: the user the session handed over at login.
QString who() { return QStringLiteral("5|SITI|") + QSysInfo::machineHostName(); }

// A cash note keeps the fixture's terms. A credit note gets 500 down and a due date 30 days after
// the note, and recompute runs only after those fields are set.
SalesNote salesNote(const QDateTime &when, QVector<SalesLine> lines, bool credit)
{
    SalesNote n = SalesFixture::note(when, "PJ-1", std::move(lines));
    if (credit) {
        n.kredit = true;
        n.uangMuka = num("500");
        n.batasTanggal = when.date().addDays(30);
        n.recompute();
    }
    return n;
}

// 3 DUS at 1.500 and 2 PCS at 1.000: 6.500, on credit 500 down, 6.000 open.
QString sale(bool credit = true, const QDateTime &when = QDateTime(QDate(2026, 3, 10), QTime(9, 0)))
{
    // Jumlah in the expected figures is the quantities added up across units, 3 + 2 = 5.0000, and
    // the open 6.000 is Sisa.
    return SalesFixture::saved(salesNote(when, {SalesFixture::line(7, 1, "1.500", "3"), SalesFixture::line(7, 3, "1.000", "2")},
                                         credit));
}

PurchaseNote purchaseNote(const QDate &date, bool credit)
{
    // A cash purchase owes nothing, so its expected figures are 3600.00|0.00|4.0000. The credit
    // form is used where a payable payment needs a balance to pay.
    PurchaseNote n = PurchaseFixture::note(date, "PB-1", {PurchaseFixture::line(7, 1, "900", "4")});
    if (credit) {
        n.kredit = true;
        n.batasTanggal = date.addDays(30);
        n.recompute();
    }
    return n;
}

// 4 DUS at 900: 3.600.
QString purchase(bool credit = false, const QDate &date = QDate(2026, 3, 10))
{
    return PurchaseFixture::saved(purchaseNote(date, credit));
}

// An empty id saves a new payment, and passing an existing id corrects that payment. The date is
// set two days after the notes being paid.
Payment payment(const QString &partner, const QString &note, const char *amount, const QString &id = {})
{
    Payment p;
    p.id = id;
    p.idPartner = partner;
    p.idUser = QStringLiteral("1");
    p.tanggal = QDate(2026, 3, 12);
    p.lines = {PaymentLine{note, num(amount)}};
    return p;
}

// One line of item 7 in unit 1 at 1.000 each, so qty "3" gives the 3000.00|-|3.0000 that the
// titipan kind expects.
ConsignmentNote consignment(const char *qty, const QDateTime &when = QDateTime(QDate(2026, 3, 10), QTime(0, 0)))
{
    ConsignmentNote n;
    n.idUser = QStringLiteral("1");
    n.idAgen = QStringLiteral("A0001");
    n.tanggal = when;
    ConsignmentLine l;
    l.idTypeBarang = 7;
    l.idSatuan = 1;
    l.hargaSat = num("1.000");
    l.qty = num(qty);
    n.lines = {l};
    return n;
}

// A failed save prints its error but still returns r.id. Callers catch the failure when they check
// that the id is not empty.
QString consigned(const ConsignmentKind &kind, const char *qty)
{
    const ConsignmentStore::Result r = ConsignmentStore::save(Session::db(), kind, consignment(qty));
    if (!r.ok)
        qWarning("%s", qPrintable(r.error));
    return r.id;
}

// The factor 12 matches the RelasiSatuan row seeded in initTestCase between unit 1 and unit 3.
// split(2) gives the Jumlah 2.0000 that the pecah stok kind expects.
SplitNote split(int cartons)
{
    SplitLine l;
    l.idTypeBarang = 7;
    l.idSatuan = 1;
    l.idSatuanPecah = 3;
    l.jumlah = cartons;
    l.jumlahPecah = SplitNote::jumlahPecah(cartons, 12);
    SplitNote n;
    n.append(l);
    return n;
}

// nomor 0 saves a new return, and a given nomor saves over that return again. The 1.200 paid in
// money becomes GrandTotal 1200.00 in the return kinds' figures.
NoteReturn returnOn(const QString &note, const char *qty, int nomor = 0)
{
    NoteReturn r;
    r.nomor = nomor;
    r.idNota = note;
    r.idTypeBarang = 7;
    r.idSatuan = 1;
    r.idUser = QStringLiteral("1");
    r.tanggal = QDate(2026, 3, 20);
    r.jumlah = num(qty);
    r.jumlahBaik = num(qty);
    r.jenisGanti = NoteReturn::Money;
    r.uang = num("1.200");
    return r;
}

// A return's key as the cases pass it: "note/number".
QString saveReturn(const NoteSide &side, const QString &note)
{
    // The return is saved with nomor 0, so the number inside the key is whatever the store
    // assigned, read back from r.nomor.
    const ReturnStore::Result r = ReturnStore::save(Session::db(), side, returnOn(note, "1"));
    if (!r.ok)
        qWarning("%s", qPrintable(r.error));
    return note + QLatin1Char('/') + QString::number(r.nomor);
}

NoteReturn returnKey(const QString &key, const char *qty = "1")
{
    // Splits "note/number" back into its two parts so that remove or a second save reaches the
    // same return. A different qty turns that save into a correction.
    return returnOn(key.section(QLatin1Char('/'), 0, 0), qty, key.section(QLatin1Char('/'), 1).toInt());
}

// A failure that carries no error text still gives "gagal", so it can never look like the empty
// text that marks success.
QString errorOf(bool ok, const QString &error) { return ok ? QString() : error.isEmpty() ? QStringLiteral("gagal") : error; }

// One kind of note: how a test makes one, deletes it and corrects it through
// its store (an error text, empty when done), and the row it leaves:
// table, figures before (GrandTotal|Sisa|Jumlah, "-" for none), the key the
// row names.
struct Kind {
    // Also the data row's name in kindRows.
    const char *name;
    // Returns the new note's key, which is empty when the save failed.
    std::function<QString()> make;
    std::function<QString(const QString &id)> remove;
    std::function<QString(const QString &id)> correct;
    // Expected NamaTabel of the row.
    QString table;
    // Figures the note held before the change, because the row records what was lost.
    QString figures;
    // Identity for most kinds. The return kinds replace it with nomor, because their row's Kunci
    // holds only the return number.
    std::function<QString(const QString &id)> key = [](const QString &id) { return id; };
};

const QList<Kind> &kinds()
{
    // Takes the part after '/', so "PJ-9/2" gives "2".
    const auto nomor = [](const QString &id) { return id.section(QLatin1Char('/'), 1); };
    // Built once on the first call, so the indexes that kindRows stores stay valid for every later
    // fetch.
    static const QList<Kind> all = {
        {"penjualan", [] { return sale(); },
         [](const QString &id) {
             const auto r = SalesCorrection::remove(Session::db(), id);
             return errorOf(r.ok, r.error);
         },
         [](const QString &id) {
             // Corrects the note down to one DUS. The expected row still shows the 6500 and 5
             // units it had before.
             const auto r = SalesCorrection::correct(Session::db(), id,
                                                     salesNote(QDateTime(QDate(2026, 3, 10), QTime(9, 0)),
                                                               {SalesFixture::line(7, 1, "1.500", "1")}, true),
                                                     std::nullopt);
             return errorOf(r.ok, r.error);
         },
         "HPenjualan", "6500.00|6000.00|5.0000"},
        {"pembelian", [] { return purchase(); },
         [](const QString &id) {
             const auto r = PurchaseCorrection::remove(Session::db(), id);
             return errorOf(r.ok, r.error);
         },
         [](const QString &id) {
             // Turns the cash purchase into a credit one. The row keeps the cash figures from
             // before.
             const auto r = PurchaseCorrection::correct(Session::db(), id, purchaseNote(QDate(2026, 3, 10), true));
             return errorOf(r.ok, r.error);
         },
         "HPembelian", "3600.00|0.00|4.0000"},
        {"bayar piutang",
         [] { return PaymentStore::save(Session::db(), receivablesSide(), payment("00001", sale(), "1.000")).id; },
         [](const QString &id) {
             const auto r = PaymentStore::remove(Session::db(), receivablesSide(), id);
             return errorOf(r.ok, r.error);
         },
         [](const QString &id) {
             // A correction must name the paid note again, so it is read back from the detail
             // table by payment id.
             const QString note = scalar("SELECT IDPenjualan FROM DBayarPiutang WHERE IDBayarPiutang='" + id + "'");
             const auto r = PaymentStore::correct(Session::db(), receivablesSide(), payment("00001", note, "700", id));
             return errorOf(r.ok, r.error);
         },
         "HBayarPiutang", "1000.00|-|-"},
        {"bayar hutang",
         [] { return PaymentStore::save(Session::db(), payablesSide(), payment("00001", purchase(true), "1.000")).id; },
         [](const QString &id) {
             const auto r = PaymentStore::remove(Session::db(), payablesSide(), id);
             return errorOf(r.ok, r.error);
         },
         [](const QString &id) {
             const QString note = scalar("SELECT IDPembelian FROM DBayarHutang WHERE IDBayarHutang='" + id + "'");
             const auto r = PaymentStore::correct(Session::db(), payablesSide(), payment("00001", note, "700", id));
             return errorOf(r.ok, r.error);
         },
         "HBayarHutang", "1000.00|-|-"},
        {"titipan", [] { return consigned(ConsignmentKind::delivery(), "3"); },
         [](const QString &id) {
             const auto r = ConsignmentStore::remove(Session::db(), ConsignmentKind::delivery(), id);
             return errorOf(r.ok, r.error);
         },
         [](const QString &id) {
             // Replaces qty 3 with 2. The row shows the 3 from before.
             const auto r = ConsignmentStore::replace(Session::db(), ConsignmentKind::delivery(), id, consignment("2"));
             return errorOf(r.ok, r.error);
         },
         "HTitipan", "3000.00|-|3.0000"},
        {"titipan terjual",
         [] {
             // A delivery of 5 is saved first, and only the sold note's id comes back. The
             // delivery's own rows fall before the mark, which is taken after make().
             consigned(ConsignmentKind::delivery(), "5");
             return consigned(ConsignmentKind::sold(), "2");
         },
         [](const QString &id) {
             const auto r = ConsignmentStore::remove(Session::db(), ConsignmentKind::sold(), id);
             return errorOf(r.ok, r.error);
         },
         [](const QString &id) {
             const auto r = ConsignmentStore::replace(Session::db(), ConsignmentKind::sold(), id, consignment("1"));
             return errorOf(r.ok, r.error);
         },
         "HTitipanTerjual", "2000.00|-|2.0000"},
        {"kembali titipan",
         [] {
             consigned(ConsignmentKind::delivery(), "5");
             return consigned(ConsignmentKind::returned(), "1");
         },
         [](const QString &id) {
             const auto r = ConsignmentStore::remove(Session::db(), ConsignmentKind::returned(), id);
             return errorOf(r.ok, r.error);
         },
         [](const QString &id) {
             const auto r = ConsignmentStore::replace(Session::db(), ConsignmentKind::returned(), id, consignment("2"));
             return errorOf(r.ok, r.error);
         },
         "HKembaliTitipan", "1000.00|-|1.0000"},
        {"pecah stok", [] { return SplitStore::save(Session::db(), split(2)).idPecahStok; },
         [](const QString &id) {
             const auto r = SplitStore::remove(Session::db(), id);
             return errorOf(r.ok, r.error);
         },
         [](const QString &id) {
             // Rewrites 2 cartons as 1. The row keeps 2.0000.
             const auto r = SplitStore::rewrite(Session::db(), id, split(1));
             return errorOf(r.ok, r.error);
         },
         "HPecahStok", "-|-|2.0000"},
        {"retur jual", [] { return saveReturn(salesNoteSide(), sale(false)); },
         [](const QString &id) {
             const auto r = ReturnStore::remove(Session::db(), salesNoteSide(), returnKey(id));
             return errorOf(r.ok, r.error);
         },
         [](const QString &id) {
             // Saving the same number again with qty 2 is this kind's correction, and no separate
             // correct call exists for it.
             const auto r = ReturnStore::save(Session::db(), salesNoteSide(), returnKey(id, "2"));
             return errorOf(r.ok, r.error);
         },
         "ReturJual", "1200.00|-|1.0000", nomor},
        {"retur beli", [] { return saveReturn(purchaseNoteSide(), purchase()); },
         [](const QString &id) {
             const auto r = ReturnStore::remove(Session::db(), purchaseNoteSide(), returnKey(id));
             return errorOf(r.ok, r.error);
         },
         [](const QString &id) {
             const auto r = ReturnStore::save(Session::db(), purchaseNoteSide(), returnKey(id, "2"));
             return errorOf(r.ok, r.error);
         },
         "ReturBeli", "1200.00|-|1.0000", nomor},
    };
    return all;
}

} // namespace

// Each TestDatabase is named per test, and REQUIRE_DATABASE in initTestCase depends on it.
class TestAuditRecord : public QObject
{
    Q_OBJECT
    TestDatabase m_db{QStringLiteral("auditrecord")};

    // One data row per kind, carrying its position in kinds() rather than the Kind itself.
    void kindRows()
    {
        QTest::addColumn<int>("kind");
        for (int i = 0; i < kinds().size(); ++i)
            QTest::newRow(kinds()[i].name) << i;
    }

private Q_SLOTS:
    void initTestCase()
    {
        REQUIRE_DATABASE(m_db);
        QString error;
        // Units 1 and 3, item 7 with stock in both, and partners '00001' and 'A0001' are the ids
        // that every helper above hard-codes.
        QVERIFY2(m_db.runSql("INSERT INTO MasterSatuan (IDSatuan, Satuan) VALUES (1,'DUS'),(3,'PCS');"
                             "INSERT INTO RelasiSatuan VALUES (0,1,3,12);"
                             "INSERT INTO MasterKategori (IDKategori, Kategori) VALUES (1,'MINUMAN');"
                             "INSERT INTO MasterTypeBarang (IDTypeBarang, IDKategori, TypeBarang, KodeBarang) "
                             "  VALUES (7,1,'AQUA 600','A001');"
                             "INSERT INTO DSatuan (IDTypeBarang, IDSatuan, Stok, HargaBeli, Harga) "
                             "  VALUES (7,1,1000,900,1500),(7,3,1000,80,1000);"
                             "INSERT INTO MasterCustomer (IDCustomer, NamaLengkap, Flag) VALUES ('00001','TOKO BERKAH','0');"
                             "INSERT INTO MasterSupplier (IDSupplier, NamaLengkap) VALUES ('00001','PT SUMBER');"
                             "INSERT INTO MasterAgen (IDAgen, NamaLengkap, Flag) VALUES ('A0001','AGEN SATU','0');",
                             &error),
                 qPrintable(error));
        // As the login hands the user over.
        QVERIFY2(SessionSetup::setUser(Session::db(), QStringLiteral("5"), QStringLiteral("SITI"), &error), qPrintable(error));
    }

    // Each kind deleted through its store: exactly one HAPUS row with the
    // figures the note had, the user and the workstation.
    void deletionLeavesOneRow_data() { kindRows(); }
    // The note is made before the mark, so only the rows from the deletion are compared.
    void deletionLeavesOneRow()
    {
        QFETCH(int, kind);
        const Kind &k = kinds()[kind];
        const QString id = k.make();
        QVERIFY(!id.isEmpty());
        const QString mark = lastAudit();
        const QString error = k.remove(id);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A list of exactly one string also fails when a second row appears, for example one per
        // detail line.
        QCOMPARE(rowsSince(mark), QStringList{QStringLiteral("HAPUS|%1|%2|%3|%4").arg(k.table, k.key(id), k.figures, who())});
        // Keterangan is outside rowsSince, so here it is only required to be non-empty on the
        // newest row.
        QVERIFY(!scalar("SELECT Keterangan FROM LogAudit ORDER BY IDAudit DESC LIMIT 1").isEmpty());
    }

    // Each kind corrected through its store: one KOREKSI row with the
    // figures before the correction, and the kind cleared afterwards.
    void correctionLeavesKoreksiRow_data() { kindRows(); }
    void correctionLeavesKoreksiRow()
    {
        QFETCH(int, kind);
        const Kind &k = kinds()[kind];
        const QString id = k.make();
        QVERIFY(!id.isEmpty());
        const QString mark = lastAudit();
        const QString error = k.correct(id);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(rowsSince(mark), QStringList{QStringLiteral("KOREKSI|%1|%2|%3|%4").arg(k.table, k.key(id), k.figures, who())});
        // The session variable must be NULL again after the correction, and IFNULL turns that into
        // the 'kosong' compared here.
        QCOMPARE(scalar("SELECT IFNULL(@AuditJenis, 'kosong')"), QStringLiteral("kosong"));
    }

    // A deletion rolled back leaves no row; a correction the server refuses
    // after its delete leaves none either, and the next deletion is a HAPUS
    // again (the correction's kind did not stay on the session).
    void rolledBackChangesLeaveNoRow()
    {
        const QString id = sale();
        const QString mark = lastAudit();
        // A raw DELETE goes straight to the table, bypassing the store, and then rolls back.
        // Nothing written inside the transaction may stay after the mark.
        QVERIFY(Session::db().transaction());
        QVERIFY(execSql(Session::db(), "DELETE FROM HPenjualan WHERE IDPenjualan = :id", {{"id", id}}));
        QVERIFY(Session::db().rollback());
        QCOMPARE(rowsSince(mark), QStringList());

        // A cash note again would leave the paid note's payment on a note owing nothing.
        QVERIFY(PaymentStore::save(Session::db(), receivablesSide(), payment("00001", id, "100")).ok);
        // The mark comes after the payment, so the payment's own rows are not counted.
        const QString paidMark = lastAudit();
        // Asking to turn the paid note into cash must be refused with a message containing
        // "tunai".
        const auto refused = SalesCorrection::correct(
            Session::db(), id,
            salesNote(QDateTime(QDate(2026, 3, 10), QTime(9, 0)), {SalesFixture::line(7, 1, "1.500", "1")}, false),
            std::nullopt);
        QVERIFY2(refused.error.contains(QStringLiteral("tunai")), qPrintable(refused.error));
        QCOMPARE(rowsSince(paidMark), QStringList());

        const QString other = sale();
        const QString otherMark = lastAudit();
        QVERIFY(SalesCorrection::remove(Session::db(), other).ok);
        // Only kind, table and key of the first row are checked. A KOREKSI here would show that
        // the failed correction's kind stayed on the connection.
        QCOMPARE(rowsSince(otherMark).value(0).section(QLatin1Char('|'), 0, 2), QStringLiteral("HAPUS|HPenjualan|") + other);
    }

    // A deletion by date range writes one summary row first, with the kind,
    // range, option and count, and no row per note, return or payment, on
    // both ways the lines go (the triggers, or by statement).
    void rangeDeletionLeavesOneSummaryRow_data()
    {
        using TransactionDeletion::Kind;
        using TransactionDeletion::StockOption;
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("detail");
        // Each detail string ends in "3 nota", which matches the three notes that the case makes
        // in January 2024.
        QTest::newRow("penjualan, stok tetap") << int(Kind::Penjualan) << int(StockOption::Tetap)
                                               << "Penjualan 01-01-2024 s/d 31-01-2024, Stok Tetap, kartu stok ikut dihapus, 3 nota";
        QTest::newRow("penjualan, sesuai transaksi")
            << int(Kind::Penjualan) << int(StockOption::SesuaiTransaksi)
            << "Penjualan 01-01-2024 s/d 31-01-2024, Stok Dibiarkan sesuai Transaksi, kartu stok ikut dihapus, 3 nota";
        QTest::newRow("pembelian, dinolkan") << int(Kind::Pembelian) << int(StockOption::Dinolkan)
                                             << "Pembelian 01-01-2024 s/d 31-01-2024, Stok Dinolkan Juga, kartu stok ikut dihapus, 3 nota";
        QTest::newRow("titipan, sesuai transaksi")
            << int(Kind::Titipan) << int(StockOption::SesuaiTransaksi)
            << "Titipan 01-01-2024 s/d 31-01-2024, Stok Dibiarkan sesuai Transaksi, kartu stok ikut dihapus, 3 nota";
    }
    void rangeDeletionLeavesOneSummaryRow()
    {
        using TransactionDeletion::Kind;
        QFETCH(int, kind);
        QFETCH(int, option);
        QFETCH(QString, detail);
        QStringList ids;
        // Days 1, 15 and 31 cover both ends of the range and the middle. The sale on the 31st at
        // 23:59 checks that the end date includes its whole day.
        for (int day : {1, 15, 31}) {
            const QDate date(2024, 1, day);
            if (kind == int(Kind::Penjualan))
                ids << sale(true, QDateTime(date, QTime(23, 59)));
            else if (kind == int(Kind::Pembelian))
                ids << purchase(true, date);
            else
                ids << ConsignmentStore::save(Session::db(), ConsignmentKind::delivery(), consignment("1", date.startOfDay())).id;
            QVERIFY(!ids.last().isEmpty());
        }
        // A payment and a return on the range's notes go with them.
        if (kind == int(Kind::Penjualan)) {
            QVERIFY(PaymentStore::save(Session::db(), receivablesSide(), payment("00001", ids[0], "100")).ok);
            QVERIFY(ReturnStore::save(Session::db(), salesNoteSide(), returnOn(ids[1], "1")).ok);
        } else if (kind == int(Kind::Pembelian)) {
            QVERIFY(PaymentStore::save(Session::db(), payablesSide(), payment("00001", ids[0], "100")).ok);
            QVERIFY(ReturnStore::save(Session::db(), purchaseNoteSide(), returnOn(ids[1], "1")).ok);
        }
        const QString mark = lastAudit();
        const auto r = TransactionDeletion::deleteNotes(Session::db(), Kind(kind), {QDate(2024, 1, 1), QDate(2024, 1, 31)},
                                                        TransactionDeletion::StockOption(option), true);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.notes, qint64(3));
        // A single summary row with empty table and key and all three figures '-'. No row per
        // note, return or payment appears.
        QCOMPARE(rowsSince(mark), QStringList{QStringLiteral("HAPUS TRANSAKSI|||-|-|-|") + who()});
        QCOMPARE(scalar("SELECT Keterangan FROM LogAudit ORDER BY IDAudit DESC LIMIT 1"), detail);
        // @AuditRingkas must be cleared again once the bulk deletion is over.
        QCOMPARE(scalar("SELECT IFNULL(@AuditRingkas, 'kosong')"), QStringLiteral("kosong"));

        // The card's own deletion leaves its summary row too.
        const QString cardMark = lastAudit();
        // The stock card has its own range deletion, which writes its own kind and text.
        QVERIFY(TransactionDeletion::deleteCard(Session::db(), {QDate(2024, 1, 1), QDate(2024, 1, 31)}).ok);
        QCOMPARE(scalar("SELECT CONCAT(Jenis, ': ', Keterangan) FROM LogAudit WHERE IDAudit > " + cardMark),
                 QStringLiteral("HAPUS KARTU STOK: Kartu stok 01-01-2024 s/d 31-01-2024"));
    }

    // @AuditRingkas set by hand, to a number no row has or to another
    // connection's summary row, covers nothing, nor do the bulk deletion's
    // own switches: the note's row is written, its quantities counted.
    void summaryByHandCoversNothing_data()
    {
        QTest::addColumn<QString>("switches");
        QTest::addColumn<bool>("othersRow");
        QTest::newRow("tanpa baris") << "@AuditRingkas = 999999999" << false;
        // The %1 is filled in with the other connection's summary IDAudit inside the case.
        QTest::newRow("baris koneksi lain") << "@AuditRingkas = %1" << true;
        QTest::newRow("saklar hapus massal") << "@TanpaHapusBaris = 1, @TanpaGerakStok = 1" << false;
    }
    void summaryByHandCoversNothing()
    {
        QFETCH(QString, switches);
        QFETCH(bool, othersRow);
        if (othersRow) {
            SecondConnection other(m_db.settings(), QStringLiteral("auditlain"));
            QVERIFY2(other.isOpen(), qPrintable(other.error()));
            {
                // The inner block ends the AuditSummary before the largest 'HAPUS TRANSAKSI' id is
                // read.
                const AuditSummary started(other.db(), QStringLiteral("HAPUS TRANSAKSI"), QStringLiteral("lain"));
                QVERIFY2(started.ok(), qPrintable(started.error()));
            }
            switches = switches.arg(scalar("SELECT MAX(IDAudit) FROM LogAudit WHERE Jenis = 'HAPUS TRANSAKSI'"));
        }
        const QString id = sale();
        const QString mark = lastAudit();
        // The switches are set by hand on the test's connection, just before an ordinary store
        // deletion.
        QVERIFY(execSql(Session::db(), "SET " + switches));
        const auto r = SalesCorrection::remove(Session::db(), id);
        // Reset before any check, because a failing QVERIFY returns at once and would leave the
        // switches on the shared connection for later cases.
        execSql(Session::db(), "SET @AuditRingkas = NULL, @TanpaHapusBaris = NULL, @TanpaGerakStok = NULL");
        QVERIFY2(r.ok, qPrintable(r.error));
        // The full ordinary row, figures included, shows that none of the switches covered the
        // deletion.
        QCOMPARE(rowsSince(mark), QStringList{"HAPUS|HPenjualan|" + id + "|6500.00|6000.00|5.0000|" + who()});
    }

    // The record refuses to be changed or emptied, whoever asks.
    void rowsCannotBeChangedOrDeleted()
    {
        // QtTest runs the cases in declaration order, so the earlier cases have already filled the
        // table.
        QVERIFY(scalar("SELECT COUNT(*) FROM LogAudit").toInt() > 0);
        // Row count plus a CRC32 sum over kind, key and text is a fingerprint of the table. A
        // partly applied update or delete would change it.
        const QString before = scalar("SELECT CONCAT(COUNT(*), ':', SUM(CRC32(CONCAT_WS('|', Jenis, Kunci, Keterangan)))) "
                                      "FROM LogAudit");
        // Covers a change to every row, emptying the table, and a targeted change of only the
        // HAPUS rows.
        for (const char *sql : {"UPDATE LogAudit SET Keterangan = 'x'", "DELETE FROM LogAudit",
                                "UPDATE LogAudit SET IDUser = '' WHERE Jenis = 'HAPUS'"}) {
            QString error;
            QVERIFY2(!execSql(Session::db(), QString::fromLatin1(sql), {}, &error), sql);
            // Each statement must fail with the server's own refusal text, not with some other
            // error.
            QVERIFY2(error.contains(QStringLiteral("tidak dapat diubah atau dihapus")), qPrintable(error));
        }
        QCOMPARE(scalar("SELECT CONCAT(COUNT(*), ':', SUM(CRC32(CONCAT_WS('|', Jenis, Kunci, Keterangan)))) FROM LogAudit"),
                 before);
    }
};

// No widget is used, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestAuditRecord)
#include "test_auditrecord.moc"
