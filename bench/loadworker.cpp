/*
 * Drives one simulated workstation against the database and logs each action it takes. start logs
 * in, reads the customer, supplier, agent, unit and split-pair lists that every action draws from,
 * and only then opens the log. run draws kinds by weight from mix(), calls act, appends and
 * flushes one line per action, and ends with the "#connection" and "#span" trailer lines that
 * readLoadLog expects. Each action builds a document from the lists, restarts m_saveTimer just
 * before its store call, and records the outcome. Sales and purchases saved by this worker are
 * kept in m_sales and m_purchases so that later corrections and deletions target only this
 * worker's own notes.
 */
#include "loadworker.h"

#include "consignmentstore.h"
#include "dbconnection.h"
#include "login.h"
#include "payables.h"
#include "paymentstore.h"
#include "pricetable.h"
#include "purchasecorrection.h"
#include "purchasestore.h"
#include "receivables.h"
#include "salescorrection.h"
#include "salesstore.h"
#include "splitstore.h"
#include "sqlstatement.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <array>

namespace {

// Saves the shared saving path ran again after a lock conflict, in this
// process: the difference around one action is that action's retries.
int retriesSoFar()
{
    // A process-wide counter cast to int; act reads it before and after an action, and the
    // difference is that action's retries.
    return int(DbConnection::retries());
}

// How often each kind is drawn: sales first, then purchases, payments,
// corrections, deletions, splits, consignment and the price table.
struct Weighted {
    // A reference to one of LoadKind's namespace-scope constants, which live for the whole
    // program.
    const QString &kind;
    int weight;
};
// The weights sum to 91, so a sale is drawn about 30 times in 91 and a purchase deletion about 2
// times in 91.
const std::array<Weighted, 13> &mix()
{
    static const std::array<Weighted, 13> weights{{
        {LoadKind::kSale, 30},
        {LoadKind::kPurchase, 12},
        {LoadKind::kReceivable, 8},
        {LoadKind::kPayable, 5},
        {LoadKind::kSaleCorrection, 6},
        {LoadKind::kPurchaseCorrection, 4},
        {LoadKind::kSaleDeletion, 3},
        {LoadKind::kPurchaseDeletion, 2},
        {LoadKind::kSplit, 5},
        {LoadKind::kDelivery, 6},
        {LoadKind::kSold, 4},
        {LoadKind::kReturned, 3},
        {LoadKind::kPriceTable, 3},
    }};
    return weights;
}

// Appends the first column of each row; on a failed statement nothing is appended and `error` gets
// the statement's text.
bool readList(const QSqlDatabase &db, const QString &sql, QStringList *list, QString *error)
{
    SqlStatement st(db, sql);
    if (!st.exec()) {
        *error = st.errorText();
        return false;
    }
    while (st.query().next())
        list->append(st.query().value(0).toString());
    return true;
}

// The discount percent given to about one line in ten by the fill helpers.
const Decimal kLineDiscount(5);

} // namespace

// The seed is multiplied by 7919 and the index added, with quint32 wrap-around, so workers sharing
// a seed still draw different streams. For example, seed 1 with index 2 gives 7921.
LoadWorker::LoadWorker(const QSqlDatabase &db, const Options &options)
    : m_db(db), m_options(options), m_rng(options.seed * 7919u + quint32(options.index))
{
}

bool LoadWorker::start(QString *error)
{
    // A missing row means the login failed; a fixed message stands in when the check gives no
    // error text.
    const LoginCheck login = CekLogin(m_db, m_options.user, m_options.password);
    if (!login.row) {
        *error = login.error.isEmpty() ? QStringLiteral("Login gagal: user atau password salah") : login.error;
        return false;
    }
    m_user = login.row->idUser;
    // The '00000' partner is left out of the lists; sale() uses it for cash notes that name no
    // customer.
    if (!readList(m_db, QStringLiteral("SELECT IDCustomer FROM MasterCustomer WHERE IDCustomer <> '00000' ORDER BY IDCustomer"),
                  &m_customers, error)
        || !readList(m_db, QStringLiteral("SELECT IDSupplier FROM MasterSupplier WHERE IDSupplier <> '00000' ORDER BY IDSupplier"),
                     &m_suppliers, error)
        || !readList(m_db, QStringLiteral("SELECT IDAgen FROM MasterAgen WHERE IDAgen <> '00000' ORDER BY IDAgen"), &m_agents,
                     error))
        return false;

    // Only units with a retail price above zero are taken. The zero fallbacks below give every
    // line a purchase and a wholesale price.
    SqlStatement units(m_db, QStringLiteral("SELECT s.IDTypeBarang, s.IDSatuan, s.HargaBeli, s.Harga, s.HargaGrosir, "
                                            "b.KodeBarang FROM DSatuan s JOIN MasterTypeBarang b ON b.IDTypeBarang = "
                                            "s.IDTypeBarang WHERE s.Harga > 0 ORDER BY s.IDTypeBarang, s.IDSatuan"));
    if (!units.exec()) {
        *error = units.errorText();
        return false;
    }
    while (units.query().next()) {
        const QSqlQuery &q = units.query();
        UnitRow u;
        u.item = q.value(0).toInt();
        u.unit = q.value(1).toInt();
        u.hargaBeli = Decimal::fromDb(q.value(2));
        u.harga = Decimal::fromDb(q.value(3));
        u.hargaGrosir = Decimal::fromDb(q.value(4));
        if (u.hargaGrosir.isZero())
            u.hargaGrosir = u.harga;
        if (u.hargaBeli.isZero())
            u.hargaBeli = u.harga;
        u.kode = q.value(5).toString();
        m_units.append(u);
    }
    // A larger unit of an item that also has the smaller one: what a split
    // note takes apart.
    SqlStatement pairs(m_db, QStringLiteral("SELECT b.IDTypeBarang, r.IDSatuanBesar, r.IDSatuanKecil, r.Konversi "
                                            "FROM RelasiSatuan r JOIN DSatuan b ON b.IDSatuan = r.IDSatuanBesar "
                                            "JOIN DSatuan k ON k.IDTypeBarang = b.IDTypeBarang AND k.IDSatuan = "
                                            "r.IDSatuanKecil ORDER BY b.IDTypeBarang, r.IDRelasiSatuan"));
    // Each row becomes a SplitPair; split() draws from these and fails without a store call when
    // there are none.
    if (!pairs.exec()) {
        *error = pairs.errorText();
        return false;
    }
    while (pairs.query().next()) {
        const QSqlQuery &q = pairs.query();
        m_splits.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), Decimal::fromDb(q.value(3))});
    }
    // At least 20 units are needed; with fewer, distinctUnits would often find too few distinct
    // picks.
    if (m_customers.isEmpty() || m_suppliers.isEmpty() || m_agents.isEmpty() || m_units.size() < 20) {
        *error = QStringLiteral("Data dasar belum lengkap (customer, supplier, agen, barang): jalankan dengan --prepare");
        return false;
    }
    // The log is truncated only after every read succeeded, so a failed start leaves any earlier
    // log file as it was.
    m_log.setFileName(m_options.logPath);
    if (!m_log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(m_options.logPath, m_log.errorString());
        return false;
    }
    return true;
}

bool LoadWorker::run(QString *error)
{
    int total = 0;
    for (const Weighted &w : mix())
        total += w.weight;
    QElapsedTimer span;
    span.start();
    int done = 0;
    // A positive count runs exactly that many actions; otherwise the run lasts `seconds` of wall
    // time, checked before each action.
    while ((m_options.count > 0 && done < m_options.count)
           || (m_options.count <= 0 && double(span.elapsed()) < m_options.seconds * 1000)) {
        // Walks the weights subtracting each one. For example, a draw of 45 passes sale (45 - 30 =
        // 15) and purchase (15 - 12 = 3), then 3 < 8 picks kReceivable.
        int draw = bounded(total);
        QString kind;
        for (const Weighted &w : mix()) {
            if (draw < w.weight) {
                kind = w.kind;
                break;
            }
            draw -= w.weight;
        }
        const LoadAction action = act(kind);
        // Each line is flushed as soon as it is written, so a worker that is stopped mid-run still
        // leaves every finished action in its log.
        if (m_log.write((action.toLine() + QLatin1Char('\n')).toUtf8()) < 0 || !m_log.flush()) {
            *error = QStringLiteral("%1: %2").arg(m_options.logPath, m_log.errorString());
            return false;
        }
        ++done;
        // With its server gone every action fails at once; a user would
        // wait a moment before trying again, and so does the workstation,
        // instead of filling its log while the node is down.
        if (failureOf(action) == LoadFailure::ServerLost)
            QThread::msleep(250);
    }
    // The trailer writes the process-wide retry and reconnect totals first, then the span in
    // milliseconds with three decimals; only the flush after them is checked.
    m_log.write(QStringLiteral("#connection %1 %2\n").arg(DbConnection::retries()).arg(DbConnection::reconnects()).toUtf8());
    m_log.write(QStringLiteral("#span %1\n").arg(double(span.nsecsElapsed()) / 1e6, 0, 'f', 3).toUtf8());
    if (!m_log.flush()) {
        *error = m_log.errorString();
        return false;
    }
    m_log.close();
    return true;
}

// Runs one action. Its time is the store call's, to its answer: the reads
// that choose what to save (open notes, holdings, the price list) are not
// part of it.
LoadAction LoadWorker::act(const QString &kind)
{
    // The timer also starts here so that an action which returns before its own restart, for
    // example on a failed read, still gets a time, one that then includes its reads.
    const int retriesBefore = retriesSoFar();
    m_saveTimer.start(); // each action starts it again right before its store call
    LoadAction a;
    if (kind == LoadKind::kSale)
        a = sale();
    else if (kind == LoadKind::kPurchase)
        a = purchase();
    else if (kind == LoadKind::kReceivable)
        a = payment(receivablesSide(), kind);
    else if (kind == LoadKind::kPayable)
        a = payment(payablesSide(), kind);
    else if (kind == LoadKind::kSaleCorrection)
        a = correctSale();
    else if (kind == LoadKind::kPurchaseCorrection)
        a = correctPurchase();
    else if (kind == LoadKind::kSaleDeletion)
        a = deleteSale();
    else if (kind == LoadKind::kPurchaseDeletion)
        a = deletePurchase();
    else if (kind == LoadKind::kSplit)
        a = split();
    else if (kind == LoadKind::kDelivery)
        a = delivery();
    else if (kind == LoadKind::kSold)
        a = fromHolding(true);
    else if (kind == LoadKind::kReturned)
        a = fromHolding(false);
    else
        a = priceTable();
    // When an action falls back to another, as payment does to sale, the fallback's own restart
    // sets the start, and the logged kind is the fallback's.
    a.ms = double(m_saveTimer.nsecsElapsed()) / 1e6;
    a.retries = retriesSoFar() - retriesBefore;
    return a;
}

// The run's mark, the workstation and its count: unique across runs and
// drivers sharing a database, so each run checks only its own documents.
QString LoadWorker::nextRef()
{
    // The sequence is zero-padded to six digits and taken even when the save fails. For example,
    // mark "R1", index 3 and seventh call give "R1-3-000007".
    return QStringLiteral("%1-%2-%3").arg(m_options.runMark).arg(m_options.index).arg(++m_seq, 6, 10, QLatin1Char('0'));
}

QList<int> LoadWorker::distinctUnits(int count, QSet<int> *taken)
{
    QList<int> picked;
    // Gives up after count × 20 draws, so it may return fewer than asked. Every pick goes into
    // `taken`, so later calls with the same set avoid it.
    for (int tries = 0; picked.size() < count && tries < count * 20; ++tries) {
        const int k = bounded(int(m_units.size()));
        if (taken->contains(k))
            continue;
        taken->insert(k);
        picked.append(k);
    }
    return picked;
}

void LoadWorker::fillSaleLine(SalesLine *line, const UnitRow &u, int qtyHigh)
{
    line->idTypeBarang = u.item;
    line->idSatuan = u.unit;
    line->kode = u.kode;
    line->hargaSat = u.harga;
    // One line in ten, on the draw, gets kLineDiscount; the others get a zero Decimal.
    line->qty = Decimal(1 + bounded(qtyHigh));
    line->diskonPersen = bounded(10) == 0 ? kLineDiscount : Decimal();
}

void LoadWorker::fillPurchaseLine(PurchaseLine *line, const UnitRow &u)
{
    line->idTypeBarang = u.item;
    line->idSatuan = u.unit;
    line->kode = u.kode;
    line->hargaSat = u.hargaBeli;
    // Purchase quantities start at 5, and each line is priced at the unit's purchase price rather
    // than its retail price.
    line->qty = Decimal(5 + bounded(46));
    line->diskonPersen = bounded(10) == 0 ? kLineDiscount : Decimal();
}

LoadAction LoadWorker::sale()
{
    LoadAction a;
    a.kind = LoadKind::kSale;
    a.ref = nextRef();
    SalesNote note;
    note.idUser = m_user;
    note.tanggal = QDateTime::currentDateTime();
    note.noBuktiToko = a.ref;
    QSet<int> taken;
    Decimal worth;
    for (const int k : distinctUnits(3 + bounded(13), &taken)) {
        SalesLine line;
        fillSaleLine(&line, m_units.at(k), 10);
        // The worth is price times quantity before discounts; it caps the value of the returned
        // goods below.
        worth += line.hargaSat * line.qty;
        note.lines.append(line);
    }
    // One note in four also takes goods back (FlagBonus '1'), worth less
    // than half of what it sells.
    if (bounded(4) == 0)
        for (const int k : distinctUnits(1 + bounded(2), &taken)) {
            SalesLine line;
            fillSaleLine(&line, m_units.at(k), 2);
            // A returned line is kept only if twice its value stays below the remaining worth, and
            // the worth then shrinks. For example, with worth 100000 a 30000 line passes (60000 <
            // 100000) and the worth becomes 70000; a next line of 40000 fails (80000 ≥ 70000).
            if (line.hargaSat * line.qty * Decimal(2) < worth) {
                worth -= line.hargaSat * line.qty;
                note.returned.append(line);
            }
        }
    // The totals must be computed before the down payment, which is taken from grandTotal.
    note.recompute();
    const bool credit = bounded(10) < 3;
    // A credit note always names a real customer; a cash note does so on half the draws and
    // otherwise uses '00000'.
    note.idCustomer = credit || bounded(2) ? m_customers.at(bounded(int(m_customers.size()))) : QStringLiteral("00000");
    if (credit) {
        note.kredit = true;
        note.uangMuka = NoteMath::money(note.grandTotal * Decimal(bounded(51)) / Decimal(100));
        note.batasTanggal = note.tanggal.date().addDays(30);
        note.keterangan = QStringLiteral("Tempo 30 hari");
    }
    m_saveTimer.start();
    const SalesStore::Result saved = SalesStore::save(m_db, note);
    a.ok = saved.ok;
    a.id = saved.idPenjualan;
    a.error = saved.error;
    a.lines = int(note.lines.size() + note.returned.size());
    // Only a saved note is remembered, keyed by the id the store returned and holding the note as
    // sent, so corrections start from it.
    if (saved.ok)
        m_sales.insert(saved.idPenjualan, note);
    return a;
}

LoadAction LoadWorker::purchase()
{
    LoadAction a;
    a.kind = LoadKind::kPurchase;
    a.ref = nextRef();
    PurchaseNote note;
    note.idUser = m_user;
    note.idSupplier = m_suppliers.at(bounded(int(m_suppliers.size())));
    note.tanggal = QDate::currentDate();
    note.noBuktiToko = a.ref;
    QSet<int> taken;
    for (const int k : distinctUnits(3 + bounded(13), &taken)) {
        PurchaseLine line;
        fillPurchaseLine(&line, m_units.at(k));
        note.lines.append(line);
    }
    // One note in five also carries goods the supplier owed (returned-goods
    // lines, FlagBonus '1').
    if (bounded(5) == 0)
        for (const int k : distinctUnits(1 + bounded(2), &taken)) {
            PurchaseLine line;
            fillPurchaseLine(&line, m_units.at(k));
            // Returned lines keep the purchase price but get a small quantity in place of the
            // usual 5 and up.
            line.qty = Decimal(1 + bounded(3));
            note.returned.append(line);
        }
    note.recompute();
    if (bounded(10) < 3) {
        note.kredit = true;
        // The down payment on a credit purchase starts at 10 percent of the grand total, rounded
        // by NoteMath::money.
        note.uangMuka = NoteMath::money(note.grandTotal * Decimal(10 + bounded(41)) / Decimal(100));
        note.batasTanggal = note.tanggal.addDays(30);
        note.keterangan = QStringLiteral("Tempo 30 hari");
    }
    m_saveTimer.start();
    const PurchaseStore::Result saved = PurchaseStore::save(m_db, note);
    a.ok = saved.ok;
    a.id = saved.idPembelian;
    a.error = saved.error;
    a.lines = int(note.lines.size() + note.returned.size());
    if (saved.ok)
        m_purchases.insert(saved.idPembelian, note);
    return a;
}

// A payment of one partner over up to three of its open credit notes, each
// paid 30% to 100% of what it owed when read. Another workstation may pay
// the same note meanwhile: the server then refuses the line above the open
// amount and the payment fails whole.
LoadAction LoadWorker::payment(const PaymentSide &side, const QString &kind)
{
    LoadAction a;
    a.kind = kind;
    a.ref = nextRef();
    SqlStatement partner(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE BayarKredit = '1' AND Sisa > 0 ORDER BY RAND() LIMIT 1")
                                   .arg(side.partnerKey, side.noteTable));
    if (!partner.exec()) {
        a.error = partner.errorText();
        return a;
    }
    // With no open credit note on either side yet, a sale or purchase is done in its place, and
    // that action's kind is the one logged.
    if (!partner.query().next())
        return kind == LoadKind::kReceivable ? sale() : purchase(); // nothing open yet
    Payment p;
    p.idPartner = partner.query().value(0).toString();
    p.idUser = m_user;
    p.tanggal = QDate::currentDate();
    p.keterangan = a.ref;
    // Re-filters on the chosen partner. Another workstation may have settled its notes since the
    // first read, so this list can come back shorter or empty.
    SqlStatement open(m_db, QStringLiteral("SELECT %1, Sisa FROM %2 WHERE %3 = :Mitra AND BayarKredit = '1' AND Sisa > 0 "
                                           "ORDER BY RAND() LIMIT 3")
                                .arg(side.noteKey, side.noteTable, side.partnerKey));
    open.bind(QStringLiteral("Mitra"), p.idPartner);
    if (!open.exec()) {
        a.error = open.errorText();
        return a;
    }
    while (open.query().next()) {
        const Decimal sisa = Decimal::fromDb(open.query().value(1));
        // One line in three, on the draw, pays the whole open amount; the others pay a rounded
        // share starting at 30 percent. A share that rounds to zero is dropped.
        const Decimal uang = bounded(3) == 0 ? sisa : NoteMath::money(sisa * Decimal(30 + bounded(71)) / Decimal(100));
        if (uang > Decimal())
            p.lines.append({open.query().value(0).toString(), uang});
    }
    m_saveTimer.start();
    const PaymentStore::Result saved = PaymentStore::save(m_db, side, p);
    a.ok = saved.ok;
    a.id = saved.id;
    a.error = saved.error;
    a.lines = int(p.lines.size());
    return a;
}

LoadAction LoadWorker::correctSale()
{
    // Nothing of this worker's to correct yet, so a sale is made and logged instead.
    if (m_sales.isEmpty())
        return sale();
    LoadAction a;
    a.kind = LoadKind::kSaleCorrection;
    const QStringList ids = m_sales.keys();
    a.id = ids.at(bounded(int(ids.size())));
    SalesNote note = m_sales.value(a.id);
    // The changed quantity never falls below 1. A line may then be removed, possibly the changed
    // one, so that reference is not used again afterwards.
    SalesLine &changed = note.lines[bounded(int(note.lines.size()))];
    changed.qty = std::max(Decimal(1), changed.qty + Decimal(bounded(5) - 1));
    if (note.lines.size() > 1 && bounded(3) == 0)
        note.lines.removeAt(bounded(int(note.lines.size())));
    if (bounded(3) == 0) {
        QSet<int> taken;
        // Marks every unit already on the note, sold or returned, so the one added line is a unit
        // the note does not yet hold.
        for (int k = 0; k < m_units.size(); ++k)
            for (const QVector<SalesLine> *list : {&note.lines, &note.returned})
                for (const SalesLine &l : *list)
                    if (m_units.at(k).item == l.idTypeBarang && m_units.at(k).unit == l.idSatuan)
                        taken.insert(k);
        for (const int k : distinctUnits(1, &taken)) {
            SalesLine line;
            fillSaleLine(&line, m_units.at(k), 10);
            note.lines.append(line);
        }
    }
    note.recompute();
    // On a credit note the down payment is cut back to a grand total that the correction lowered.
    if (note.kredit && note.uangMuka > note.grandTotal)
        note.uangMuka = note.grandTotal;
    m_saveTimer.start();
    const SalesStore::Result saved = SalesCorrection::correct(m_db, a.id, note);
    a.ok = saved.ok;
    a.error = saved.error;
    a.lines = int(note.lines.size() + note.returned.size());
    // Only an accepted correction replaces the remembered note; a refused one leaves the old
    // version for later actions.
    if (saved.ok)
        m_sales.insert(a.id, note);
    return a;
}

LoadAction LoadWorker::correctPurchase()
{
    if (m_purchases.isEmpty())
        return purchase();
    LoadAction a;
    a.kind = LoadKind::kPurchaseCorrection;
    const QStringList ids = m_purchases.keys();
    a.id = ids.at(bounded(int(ids.size())));
    PurchaseNote note = m_purchases.value(a.id);
    PurchaseLine &changed = note.lines[bounded(int(note.lines.size()))];
    changed.qty = std::max(Decimal(1), changed.qty + Decimal(bounded(7) - 2));
    if (note.lines.size() > 1 && bounded(3) == 0)
        note.lines.removeAt(bounded(int(note.lines.size())));
    // A returned line may be dropped as well, always the last one.
    if (!note.returned.isEmpty() && bounded(3) == 0)
        note.returned.removeLast();
    note.recompute(); // a down payment now above the grand total is the store's to refuse
    m_saveTimer.start();
    const PurchaseStore::Result saved = PurchaseCorrection::correct(m_db, a.id, note);
    a.ok = saved.ok;
    a.error = saved.error;
    a.lines = int(note.lines.size() + note.returned.size());
    if (saved.ok)
        m_purchases.insert(a.id, note);
    return a;
}

LoadAction LoadWorker::deleteSale()
{
    if (m_sales.isEmpty())
        return sale();
    LoadAction a;
    a.kind = LoadKind::kSaleDeletion;
    const QStringList ids = m_sales.keys();
    a.id = ids.at(bounded(int(ids.size())));
    m_saveTimer.start();
    const SalesStore::Result removed = SalesCorrection::remove(m_db, a.id);
    a.ok = removed.ok;
    a.error = removed.error;
    // A deleted note leaves the map so later actions no longer pick it; a refused deletion keeps
    // it and it may be drawn again.
    if (removed.ok)
        m_sales.remove(a.id);
    return a;
}

LoadAction LoadWorker::deletePurchase()
{
    if (m_purchases.isEmpty())
        return purchase();
    LoadAction a;
    a.kind = LoadKind::kPurchaseDeletion;
    const QStringList ids = m_purchases.keys();
    a.id = ids.at(bounded(int(ids.size())));
    m_saveTimer.start();
    const PurchaseStore::Result removed = PurchaseCorrection::remove(m_db, a.id);
    a.ok = removed.ok;
    a.error = removed.error;
    if (removed.ok)
        m_purchases.remove(a.id);
    return a;
}

LoadAction LoadWorker::split()
{
    LoadAction a;
    a.kind = LoadKind::kSplit;
    // Without split pairs the action fails with this message and makes no store call.
    if (m_splits.isEmpty()) {
        a.error = QStringLiteral("Tidak ada barang yang dapat dipecah");
        return a;
    }
    SplitNote note;
    QSet<int> taken;
    const int count = 1 + bounded(3);
    // Draws distinct pairs for up to 20 tries, so a note can end up with fewer lines than `count`.
    for (int tries = 0; note.count() < count && tries < 20; ++tries) {
        const int k = bounded(int(m_splits.size()));
        if (taken.contains(k))
            continue;
        taken.insert(k);
        const SplitPair &p = m_splits.at(k);
        SplitLine line;
        line.idTypeBarang = p.item;
        line.idSatuan = p.besar;
        line.idSatuanPecah = p.kecil;
        line.jumlah = Decimal(1 + bounded(3));
        // The quantity in the smaller unit is worked out from the pair's conversion by
        // SplitNote::jumlahPecah.
        line.jumlahPecah = SplitNote::jumlahPecah(line.jumlah, p.konversi);
        note.append(line);
    }
    m_saveTimer.start();
    const SplitStore::Result saved = SplitStore::save(m_db, note);
    a.ok = saved.ok;
    a.id = saved.idPecahStok;
    a.error = saved.error;
    a.lines = note.count();
    return a;
}

LoadAction LoadWorker::delivery()
{
    LoadAction a;
    a.kind = LoadKind::kDelivery;
    a.ref = nextRef();
    ConsignmentNote note;
    note.idUser = m_user;
    note.idAgen = m_agents.at(bounded(int(m_agents.size())));
    // The date is set at midnight of today, with no time of day.
    note.tanggal = QDateTime(QDate::currentDate(), QTime(0, 0));
    note.noBuktiToko = a.ref;
    static const std::array<Decimal, 3> shares{Decimal(5), Decimal(10), Decimal(15)};
    QSet<int> taken;
    for (const int k : distinctUnits(2 + bounded(9), &taken)) {
        const UnitRow &u = m_units.at(k);
        ConsignmentLine line;
        line.idTypeBarang = u.item;
        line.idSatuan = u.unit;
        line.kode = u.kode;
        // Consigned goods are priced at the wholesale price; each line's share is drawn from 5, 10
        // and 15.
        line.hargaSat = u.hargaGrosir;
        line.qty = Decimal(1 + bounded(20));
        line.persenBagi = shares.at(bounded(int(shares.size())));
        note.lines.append(line);
    }
    m_saveTimer.start();
    const ConsignmentStore::Result saved = ConsignmentStore::save(m_db, ConsignmentKind::delivery(), note);
    a.ok = saved.ok;
    a.id = saved.id;
    a.error = saved.error;
    a.lines = int(note.lines.size());
    return a;
}

// A sold or returned note over part of one agent's holding as read now.
LoadAction LoadWorker::fromHolding(bool sold)
{
    LoadAction a;
    a.kind = sold ? LoadKind::kSold : LoadKind::kReturned;
    SqlStatement agent(m_db, QStringLiteral("SELECT IDAgen FROM DSatuanAgen WHERE Stok >= 1 ORDER BY RAND() LIMIT 1"));
    if (!agent.exec()) {
        a.error = agent.errorText();
        return a;
    }
    // No agent holds stock yet, so a delivery is made and logged instead.
    if (!agent.query().next())
        return delivery(); // no agent holds anything yet
    a.ref = nextRef();
    ConsignmentNote note;
    note.idUser = m_user;
    note.idAgen = agent.query().value(0).toString();
    note.tanggal = QDateTime(QDate::currentDate(), QTime(0, 0));
    note.noBuktiToko = a.ref;
    SqlStatement held(m_db, QStringLiteral("SELECT IDTypeBarang, IDSatuan, Stok, Harga, PersenBagi FROM DSatuanAgen "
                                           "WHERE IDAgen = :Agen AND Stok >= 1 ORDER BY RAND() LIMIT %1")
                                .arg(1 + bounded(5)));
    held.bind(QStringLiteral("Agen"), note.idAgen);
    if (!held.exec()) {
        a.error = held.errorText();
        return a;
    }
    while (held.query().next()) {
        const QSqlQuery &q = held.query();
        ConsignmentLine line;
        line.idTypeBarang = q.value(0).toInt();
        line.idSatuan = q.value(1).toInt();
        // Held stock is rounded to whole units. Taking the lesser of it and the draw keeps each
        // line within what the agent held when read.
        const Decimal stok = Decimal::fromDb(q.value(2)).rounded(0);
        line.hargaSat = Decimal::fromDb(q.value(3));
        line.persenBagi = Decimal::fromDb(q.value(4));
        line.qty = std::min(stok, Decimal(1 + bounded(5)));
        note.lines.append(line);
    }
    m_saveTimer.start();
    const ConsignmentStore::Result saved =
        ConsignmentStore::save(m_db, sold ? ConsignmentKind::sold() : ConsignmentKind::returned(), note);
    a.ok = saved.ok;
    a.id = saved.id;
    a.error = saved.error;
    a.lines = int(note.lines.size());
    return a;
}

// The price and stock table filtered by one item's code: one listed row
// gets a new stock figure, one in three also a new retail price.
LoadAction LoadWorker::priceTable()
{
    LoadAction a;
    a.kind = LoadKind::kPriceTable;
    QString code;
    // Tries up to 20 units for a non-empty code; an empty one after that goes to the read as it
    // is.
    for (int tries = 0; code.isEmpty() && tries < 20; ++tries)
        code = anyUnit().kode;
    const PriceTable::Listing listing = PriceTable::read(m_db, code, std::nullopt, PriceTable::Order::KodeBarang);
    if (!listing.error.isEmpty() || listing.rows.isEmpty()) {
        a.error = listing.error.isEmpty() ? QStringLiteral("Daftar harga kosong untuk kode %1").arg(code) : listing.error;
        return a;
    }
    QList<std::array<QString, PriceTable::FigureCount>> cells;
    // Every listed row is rendered as the table shows its cells, so only the one changed row
    // differs from the listing when it is saved.
    for (const PriceTable::Row &row : listing.rows) {
        std::array<QString, PriceTable::FigureCount> shown;
        for (int f = 0; f < PriceTable::FigureCount; ++f)
            shown[f] = PriceTable::cellText(PriceTable::Figure(f), row.figures[f]);
        cells.append(shown);
    }
    const int r = bounded(int(listing.rows.size()));
    // An unreadable stock figure is taken as zero. On the draw it then either grows by 1 to 5 or
    // shrinks by 1 to 3.
    const Decimal stok = Decimal::fromDbText(listing.rows.at(r).figures[PriceTable::Stok]).value_or(Decimal());
    const Decimal changed = stok + Decimal(bounded(2) ? 1 + bounded(5) : -(1 + bounded(3)));
    cells[r][PriceTable::Stok] = PriceTable::cellText(PriceTable::Stok, changed.toDbText());
    if (bounded(3) == 0) {
        const Decimal harga = Decimal::fromDbText(listing.rows.at(r).figures[PriceTable::Harga]).value_or(Decimal());
        // On one draw in three the retail price also goes up by 100.
        cells[r][PriceTable::Harga] = PriceTable::cellText(PriceTable::Harga, (harga + Decimal(100)).toDbText());
    }
    m_saveTimer.start();
    const PriceTable::Result saved = PriceTable::save(m_db, listing.rows, cells);
    a.ok = saved.ok;
    a.error = saved.error;
    // The count of rows the save wrote, in place of note lines.
    a.lines = saved.written;
    return a;
}
