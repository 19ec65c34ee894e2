#include "loadchecks.h"

#include "sqlstatement.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace {

// A kind of document as the checks see it: header and line tables, their
// keys, and the header column holding the worker's mark (none for a split
// note, whose header has no free text).
struct NoteTable {
    QString table;
    QString header;
    QString key;
    QString lines;
    QString lineKey;
    QString refColumn;
};

const QList<NoteTable> &noteTables()
{
    static const QList<NoteTable> tables{
        {LoadKind::kSale, QStringLiteral("HPenjualan"), QStringLiteral("IDPenjualan"), QStringLiteral("DPenjualan"),
         QStringLiteral("IDPenjualan"), QStringLiteral("NoBuktiToko")},
        {LoadKind::kPurchase, QStringLiteral("HPembelian"), QStringLiteral("IDPembelian"), QStringLiteral("DPembelian"),
         QStringLiteral("IDPembelian"), QStringLiteral("NoBuktiToko")},
        {LoadKind::kReceivable, QStringLiteral("HBayarPiutang"), QStringLiteral("IDBayarPiutang"),
         QStringLiteral("DBayarPiutang"), QStringLiteral("IDBayarPiutang"), QStringLiteral("Keterangan")},
        {LoadKind::kPayable, QStringLiteral("HBayarHutang"), QStringLiteral("IDBayarHutang"), QStringLiteral("DBayarHutang"),
         QStringLiteral("IDBayarHutang"), QStringLiteral("Keterangan")},
        {LoadKind::kSplit, QStringLiteral("HPecahStok"), QStringLiteral("IDPecahStok"), QStringLiteral("DPecahStok"),
         QStringLiteral("IDPecahStok"), QString()},
        {LoadKind::kDelivery, QStringLiteral("HTitipan"), QStringLiteral("IDTitipan"), QStringLiteral("DTitipan"),
         QStringLiteral("IDTitipan"), QStringLiteral("NoBuktiToko")},
        {LoadKind::kSold, QStringLiteral("HTitipanTerjual"), QStringLiteral("IDTitipanTerjual"),
         QStringLiteral("DTitipanTerjual"), QStringLiteral("IDTitipanTerjual"), QStringLiteral("NoBuktiToko")},
        {LoadKind::kReturned, QStringLiteral("HKembaliTitipan"), QStringLiteral("IDKembaliTitipan"),
         QStringLiteral("DKembaliTitipan"), QStringLiteral("IDKembaliTitipan"), QStringLiteral("NoBuktiToko")},
    };
    return tables;
}

// The document an action concerns: corrections and deletions act on the
// sales and purchase notes; the price table saves none.
QString tableOf(const QString &kind)
{
    if (kind == LoadKind::kSaleCorrection || kind == LoadKind::kSaleDeletion)
        return LoadKind::kSale;
    if (kind == LoadKind::kPurchaseCorrection || kind == LoadKind::kPurchaseDeletion)
        return LoadKind::kPurchase;
    if (kind == LoadKind::kPriceTable)
        return QString();
    return kind;
}

LoadCheck count(const QSqlDatabase &db, const QString &name, const QString &sql, SqlStatement::Params params = {})
{
    LoadCheck check;
    check.name = name;
    SqlStatement st(db, sql);
    st.bind(params);
    if (!st.execFirst())
        check.error = st.errorText().isEmpty() ? QStringLiteral("no row") : st.errorText();
    else
        check.offending = st.query().value(0).toLongLong();
    return check;
}

bool storeExpected(const QSqlDatabase &db, const QList<LoadNote> &notes, QString *error)
{
    if (!execSql(db, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS LoadNota"), {}, error)
        || !execSql(db,
                    QStringLiteral("CREATE TEMPORARY TABLE LoadNota (Tabel VARCHAR(20) NOT NULL, ID VARCHAR(10) NOT NULL, "
                                   "Ref VARCHAR(30) NOT NULL, Tersimpan TINYINT NOT NULL, Dihapus TINYINT NOT NULL, "
                                   "Baris INT NOT NULL, KEY (Tabel, ID), KEY (Ref)) ENGINE=InnoDB DEFAULT "
                                   "CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci"),
                    {}, error))
        return false;
    constexpr int kBatch = 1000;
    for (qsizetype from = 0; from < notes.size(); from += kBatch) {
        RowsInsert rows(db, QStringLiteral("LoadNota"));
        for (qsizetype i = from; i < std::min(notes.size(), from + kBatch); ++i) {
            const LoadNote &n = notes.at(i);
            rows.add({n.table, n.id, n.ref, int(n.saved), int(n.deleted), n.lines});
        }
        if (!rows.exec()) {
            *error = rows.errorText();
            return false;
        }
    }
    return true;
}

} // namespace

QList<LoadNote> expectedNotes(const QList<QList<LoadAction>> &logs)
{
    QList<LoadNote> notes;
    for (const QList<LoadAction> &log : logs) {
        QHash<QString, qsizetype> byKey; // table + id -> index in notes, this worker's saves
        for (const LoadAction &a : log) {
            const QString table = tableOf(a.kind);
            if (table.isEmpty())
                continue;
            if (a.kind == table) {
                // A save cut off at its COMMIT with no way to ask was told
                // to the user as not known ("belum dapat dipastikan"): it
                // is neither a saved note nor a failed one.
                if (!a.ok && a.error.contains(QLatin1String("belum dapat dipastikan")))
                    continue;
                notes.append({table, a.ok ? a.id : QString(), a.ref, a.ok, false, a.lines});
                if (a.ok)
                    byKey.insert(table + QLatin1Char('\t') + a.id, notes.size() - 1);
                continue;
            }
            if (!a.ok)
                continue; // a refused correction or deletion leaves the note as it was
            const auto it = byKey.constFind(table + QLatin1Char('\t') + a.id);
            if (it == byKey.constEnd())
                continue; // not this worker's note: the distinct-number check still sees its save
            LoadNote &n = notes[*it];
            if (a.kind == LoadKind::kSaleDeletion || a.kind == LoadKind::kPurchaseDeletion)
                n.deleted = true;
            else
                n.lines = a.lines;
        }
    }
    return notes;
}

QList<LoadCheck> runLoadChecks(const QSqlDatabase &db, const QList<LoadNote> &notes, const QDateTime &since,
                               const QString &runMark)
{
    QList<LoadCheck> checks;
    QString error;
    if (!storeExpected(db, notes, &error)) {
        checks.append({QStringLiteral("the workers' notes loaded for the checks"), -1, error});
        return checks;
    }

    checks << count(db, QStringLiteral("system numbers given twice (per kind)"),
                    QStringLiteral("SELECT COUNT(*) FROM (SELECT Tabel, ID FROM LoadNota WHERE Tersimpan = 1 "
                                   "GROUP BY Tabel, ID HAVING COUNT(*) > 1) x"));

    // Another driver's sales since this run began (its mark is not ours):
    // its split notes, which carry no mark, are then among those stored.
    const LoadCheck others =
        count(db, QStringLiteral("other drivers' notes since the run began"),
              QStringLiteral("SELECT COUNT(*) FROM HPenjualan WHERE Tanggal >= :Sejak AND NoBuktiToko LIKE 'L%-%-%' "
                             "AND NoBuktiToko NOT LIKE :Tanda"),
              {{QStringLiteral("Sejak"), since}, {QStringLiteral("Tanda"), runMark + QStringLiteral("-%")}});
    const bool alone = others.offending == 0;
    if (!others.error.isEmpty())
        checks << others;

    for (const NoteTable &t : noteTables()) {
        const QString refDiffers =
            t.refColumn.isEmpty() ? QString() : QStringLiteral(" OR h.%1 <> n.Ref").arg(t.refColumn);
        checks << count(db, QStringLiteral("%1: saved notes not stored whole (header, mark, line count)").arg(t.table),
                        QStringLiteral("SELECT COUNT(*) FROM LoadNota n LEFT JOIN %1 h ON h.%2 = n.ID "
                                       "WHERE n.Tabel = '%3' AND n.Tersimpan = 1 AND n.Dihapus = 0 AND "
                                       "(h.%2 IS NULL%4 OR (SELECT COUNT(*) FROM %5 d WHERE d.%6 = n.ID) <> n.Baris)")
                            .arg(t.header, t.key, t.table, refDiffers, t.lines, t.lineKey));
        checks << count(db, QStringLiteral("%1: deleted notes with rows left").arg(t.table),
                        QStringLiteral("SELECT COUNT(*) FROM LoadNota n WHERE n.Tabel = '%1' AND n.Dihapus = 1 AND "
                                       "(EXISTS (SELECT 1 FROM %2 h WHERE h.%3 = n.ID) OR "
                                       "EXISTS (SELECT 1 FROM %4 d WHERE d.%5 = n.ID))")
                            .arg(t.table, t.header, t.key, t.lines, t.lineKey));
        if (t.refColumn.isEmpty() && !alone)
            checks.append({QStringLiteral("%1: notes stored that no save reported (not counted: another driver "
                                          "saved at the same time)").arg(t.table),
                           0, QString()});
        else if (t.refColumn.isEmpty())
            // Without a mark: every note stored since the run began must be
            // one a worker saved (the server stamps the header's moment).
            checks << count(db, QStringLiteral("%1: notes stored that no save reported").arg(t.table),
                            QStringLiteral("SELECT COUNT(*) FROM %1 h WHERE TIMESTAMP(h.Tanggal, h.Jam) >= :Sejak AND "
                                           "h.%2 NOT IN (SELECT ID FROM LoadNota WHERE Tabel = '%3' AND Tersimpan = 1)")
                                .arg(t.header, t.key, t.table),
                            {{QStringLiteral("Sejak"), since}});
        else
            checks << count(db, QStringLiteral("%1: failed saves that left a row").arg(t.table),
                            QStringLiteral("SELECT COUNT(*) FROM LoadNota n JOIN %1 h ON h.%2 = n.Ref "
                                           "WHERE n.Tabel = '%3' AND n.Tersimpan = 0")
                                .arg(t.header, t.refColumn, t.table));
        checks << count(db, QStringLiteral("%1: lines without their header").arg(t.table),
                        QStringLiteral("SELECT COUNT(*) FROM %1 d LEFT JOIN %2 h ON h.%3 = d.%4 WHERE h.%3 IS NULL")
                            .arg(t.lines, t.header, t.key, t.lineKey));
    }

    checks << count(db, QStringLiteral("receivable payment lines whose sales note is gone"),
                    QStringLiteral("SELECT COUNT(*) FROM DBayarPiutang d LEFT JOIN HPenjualan h "
                                   "ON h.IDPenjualan = d.IDPenjualan WHERE h.IDPenjualan IS NULL"));
    checks << count(db, QStringLiteral("payable payment lines whose purchase note is gone"),
                    QStringLiteral("SELECT COUNT(*) FROM DBayarHutang d LEFT JOIN HPembelian h "
                                   "ON h.IDPembelian = d.IDPembelian WHERE h.IDPembelian IS NULL"));

    // The stock invariant: the stock is the last card row's balance (0
    // without card rows), and each row follows from the one before in the
    // order written: Urut, the unit's own count. IDKartuStok is not that
    // order on a cluster, where each node hands out its own numbers; it only
    // breaks ties among rows written outside the movement procedure (the
    // generator's opening rows, Urut 0).
    checks << count(db, QStringLiteral("units whose stock differs from their card's last balance"),
                    QStringLiteral("SELECT COUNT(*) FROM DSatuan s WHERE s.Stok <> IFNULL((SELECT k.SisaStok "
                                   "FROM KartuStok k WHERE k.IDTypeBarang = s.IDTypeBarang AND k.IDSatuan = s.IDSatuan "
                                   "ORDER BY k.Urut DESC, k.IDKartuStok DESC LIMIT 1), 0)"));
    checks << count(db, QStringLiteral("card rows not following from the row before"),
                    QStringLiteral("SELECT COUNT(*) FROM (SELECT Masuk, Keluar, SisaStok, LAG(SisaStok) OVER "
                                   "(PARTITION BY IDTypeBarang, IDSatuan ORDER BY Urut, IDKartuStok) AS Sebelum "
                                   "FROM KartuStok) c "
                                   "WHERE c.Sebelum IS NOT NULL AND c.SisaStok <> c.Sebelum + c.Masuk - c.Keluar"));

    // The agents' holdings: delivered - sold - returned over the stored notes.
    const QString movements = QStringLiteral(
        "SELECT IDAgen, IDTypeBarang, IDSatuan, SUM(Qty) AS Qty FROM ("
        "SELECT h.IDAgen, d.IDTypeBarang, d.IDSatuan, d.Qty FROM DTitipan d JOIN HTitipan h ON h.IDTitipan = d.IDTitipan "
        "UNION ALL SELECT h.IDAgen, d.IDTypeBarang, d.IDSatuan, -d.Qty FROM DTitipanTerjual d JOIN HTitipanTerjual h "
        "ON h.IDTitipanTerjual = d.IDTitipanTerjual "
        "UNION ALL SELECT h.IDAgen, d.IDTypeBarang, d.IDSatuan, -d.Qty FROM DKembaliTitipan d JOIN HKembaliTitipan h "
        "ON h.IDKembaliTitipan = d.IDKembaliTitipan) m GROUP BY IDAgen, IDTypeBarang, IDSatuan");
    checks << count(db, QStringLiteral("agent holdings differing from delivered - sold - returned"),
                    QStringLiteral("SELECT (SELECT COUNT(*) FROM (%1) e LEFT JOIN DSatuanAgen a ON a.IDAgen = e.IDAgen AND "
                                   "a.IDTypeBarang = e.IDTypeBarang AND a.IDSatuan = e.IDSatuan "
                                   "WHERE IFNULL(a.Stok, 0) <> e.Qty) + (SELECT COUNT(*) FROM DSatuanAgen a "
                                   "LEFT JOIN (%1) e ON a.IDAgen = e.IDAgen AND a.IDTypeBarang = e.IDTypeBarang AND "
                                   "a.IDSatuan = e.IDSatuan WHERE e.IDAgen IS NULL AND a.Stok <> 0)")
                        .arg(movements));

    // Open amounts: a credit note owes its grand total less down payment
    // less its payments, never below 0; a cash note owes nothing.
    const struct {
        const char *name, *notes, *key, *payments;
    } sides[] = {{"sales", "HPenjualan", "IDPenjualan", "DBayarPiutang"},
                 {"purchase", "HPembelian", "IDPembelian", "DBayarHutang"}};
    for (const auto &s : sides)
        checks << count(db, QStringLiteral("%1 notes whose Sisa is not grand total - down payment - payments, or below 0")
                                .arg(QLatin1String(s.name)),
                        QStringLiteral("SELECT COUNT(*) FROM %1 h LEFT JOIN (SELECT %2, SUM(Uang) AS Dibayar FROM %3 "
                                       "GROUP BY %2) p ON p.%2 = h.%2 WHERE h.Sisa < 0 OR (h.BayarKredit = '1' AND "
                                       "h.Sisa <> h.GrandTotal - h.UangMuka - IFNULL(p.Dibayar, 0)) OR "
                                       "(h.BayarKredit <> '1' AND h.Sisa <> 0)")
                            .arg(QLatin1String(s.notes), QLatin1String(s.key), QLatin1String(s.payments)));
    return checks;
}
