#include "transactiondeletion.h"

#include "payables.h"
#include "purchasetables.h"
#include "receivables.h"
#include "salestables.h"
#include "sqlstatement.h"

#include <QDateTime>
#include <QLocale>

namespace TransactionDeletion {

namespace {

// The tables of one kind of note, read from the owning side's description.
// Names come from code only, never from a user.
struct Tables {
    QString header, key;            // the note header and its key
    QString noun;                   // for the busy window
    QString returns;                // returns naming the note (its key column), or empty
    QString invoices;               // tax invoices keyed by the note, or empty
    QString paymentLines, paymentKey, payments; // payment lines (the note's key column), their header
};

// A sales or purchase side: its notes, their returns and tax invoices, and
// the payments made against them.
Tables tradeSide(const TradeTables &notes, const PaymentSide &payments, const QString &noun)
{
    return {notes.header.name,  notes.key,           noun, notes.returns.name, notes.taxInvoices.name,
            payments.lineTable, payments.paymentKey, payments.headerTable};
}

Tables tablesOf(Kind kind)
{
    switch (kind) {
    case Kind::Pembelian:
        return tradeSide(purchaseTables(), payablesSide(), QStringLiteral("nota pembelian"));
    case Kind::Penjualan:
        return tradeSide(salesTables(), receivablesSide(), QStringLiteral("nota penjualan"));
    case Kind::Titipan:
        break;
    }
    return {QStringLiteral("HTitipan"), QStringLiteral("IDTitipan"), QStringLiteral("nota titipan"), {}, {}, {}, {}, {}};
}

QString count(qint64 n) { return QLocale(QLocale::Indonesian).toString(n); }

// Runs the steps of one deletion inside the caller's transaction.
class Steps
{
public:
    Steps(const QSqlDatabase &db, const Range &range, const Progress &progress)
        : m_db(db), m_progress(progress), m_t1(range.from.startOfDay()), m_t2(range.to.addDays(1).startOfDay())
    {
    }

    // Runs `sql` (with :t1 and :t2 bound where it names them) after telling
    // the busy window `step`; the rows it touched, or -1 with error().
    qint64 run(const QString &step, const QString &sql)
    {
        if (m_progress && !step.isEmpty())
            m_progress(QStringLiteral("%1... (%2 baris terhapus)").arg(step, count(m_removed)));
        SqlStatement st(m_db, sql);
        st.bind({{QStringLiteral("t1"), m_t1}, {QStringLiteral("t2"), m_t2}});
        if (!st.exec()) {
            m_error = st.errorText();
            return -1;
        }
        return std::max(0, st.query().numRowsAffected());
    }
    qint64 remove(const QString &step, const QString &sql)
    {
        const qint64 n = run(step, sql);
        if (n > 0)
            m_removed += n;
        return n;
    }
    QString error() const { return m_error; }

private:
    QSqlDatabase m_db;
    Progress m_progress;
    QDateTime m_t1, m_t2;
    qint64 m_removed = 0;
    QString m_error;
};

const QString kCardDelete = QStringLiteral("DELETE FROM KartuStok WHERE Tanggal >= :t1 AND Tanggal < :t2");

// Sets a session switch the line triggers obey (@TanpaGerakStok,
// @TanpaHargaBeli), and clears it when the deletion ends, committed or not
// (the session lives on after it).
class TriggerSwitch
{
public:
    TriggerSwitch(const QSqlDatabase &db, const QString &name, bool on) : m_db(db), m_name(name)
    {
        m_ok = execSql(db, QStringLiteral("SET @%1 = %2").arg(name, on ? QStringLiteral("1") : QStringLiteral("NULL")), {},
                       &m_error);
    }
    ~TriggerSwitch() { execSql(m_db, QStringLiteral("SET @%1 = NULL").arg(m_name)); }
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    QSqlDatabase m_db;
    QString m_name;
    bool m_ok = false;
    QString m_error;
};

// The scratch tables of a deletion live in the session; they are dropped
// before and after, so a failed run leaves none behind.
void dropScratch(const QSqlDatabase &db)
{
    execSql(db, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS HapusNota"));
    execSql(db, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS HapusBayar"));
    execSql(db, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS HargaBeliUlang"));
}

Result deleteIn(const QSqlDatabase &db, Kind kind, const Range &range, StockOption option, bool withCard,
                const Progress &progress)
{
    Result result;
    const Tables t = tablesOf(kind);
    Steps steps(db, range, progress);
    auto fail = [&]() {
        result.error = steps.error();
        return result;
    };
    // The range's card rows go first: the rows this deletion writes (the
    // triggers' reversals, the kind-11 rows) are dated now and stay.
    if (withCard && (result.cardRows = steps.remove(QStringLiteral("Menghapus kartu stok"), kCardDelete)) < 0)
        return fail();
    // The notes of the range, locked (with the gaps of the range, so no note
    // is added to it meanwhile); every later step works on exactly these.
    if (steps.run(QStringLiteral("Membaca ") + t.noun,
                  QStringLiteral("CREATE TEMPORARY TABLE HapusNota (ID VARCHAR(10) NOT NULL PRIMARY KEY) ENGINE=MEMORY "
                                 "SELECT %1 AS ID FROM %2 WHERE Tanggal >= :t1 AND Tanggal < :t2 FOR UPDATE")
                      .arg(t.key, t.header))
        < 0)
        return fail();
    if (!t.returns.isEmpty()
        && steps.remove(QStringLiteral("Menghapus retur"),
                        QStringLiteral("DELETE r FROM %1 r JOIN HapusNota n ON n.ID = r.%2").arg(t.returns, t.key))
               < 0)
        return fail();
    if (!t.invoices.isEmpty()
        && steps.remove(QStringLiteral("Menghapus faktur pajak"),
                        QStringLiteral("DELETE f FROM %1 f JOIN HapusNota n ON n.ID = f.%2").arg(t.invoices, t.key))
               < 0)
        return fail();
    if (!t.paymentLines.isEmpty()) {
        // The payments that pay a deleted note; those left without lines go.
        if (steps.run(QStringLiteral("Menghapus pembayaran"),
                      QStringLiteral("CREATE TEMPORARY TABLE HapusBayar (ID VARCHAR(10) NOT NULL PRIMARY KEY) "
                                     "ENGINE=MEMORY SELECT DISTINCT d.%1 AS ID FROM %2 d JOIN HapusNota n ON n.ID = d.%3")
                          .arg(t.paymentKey, t.paymentLines, t.key))
                < 0
            || steps.remove(QString(), QStringLiteral("DELETE d FROM %1 d JOIN HapusNota n ON n.ID = d.%2")
                                           .arg(t.paymentLines, t.key))
                   < 0
            || steps.run(QString(), QStringLiteral("DELETE FROM HapusBayar WHERE EXISTS "
                                                   "(SELECT 1 FROM %1 d WHERE d.%2 = HapusBayar.ID)")
                                        .arg(t.paymentLines, t.paymentKey))
                   < 0
            || steps.remove(QString(), QStringLiteral("DELETE h FROM %1 h JOIN HapusBayar b ON b.ID = h.%2")
                                           .arg(t.payments, t.paymentKey))
                   < 0)
            return fail();
    }
    // The purchases' returned goods are the program's own movements, which
    // no line trigger reverses: taken back here as F8 takes them back.
    if (kind == Kind::Pembelian && option == StockOption::SesuaiTransaksi
        && steps.run(QStringLiteral("Mengembalikan barang kembali"), QStringLiteral("CALL BatalkanBarangKembaliHapus()")) < 0)
        return fail();
    // Every deleted purchase line would set its unit's purchase price again
    // from the lines left (GetHargaBeli reads every line of the unit with
    // its note): the units are noted, and their prices set after all the
    // lines are gone, in one statement over the lines left.
    const bool purchasePrices = kind == Kind::Pembelian;
    if (purchasePrices
        && steps.run(QString(), QStringLiteral("CREATE TEMPORARY TABLE HargaBeliUlang (IDTypeBarang INT NOT NULL, "
                                               "IDSatuan INT NOT NULL, PRIMARY KEY (IDTypeBarang, IDSatuan)) ENGINE=MEMORY "
                                               "SELECT DISTINCT d.IDTypeBarang, d.IDSatuan FROM DPembelian d "
                                               "JOIN HapusNota n ON n.ID = d.IDPembelian WHERE d.FlagBonus = '0'"))
               < 0)
        return fail();
    {
        // The headers' BEFORE DELETE triggers delete the lines and report rows.
        const TriggerSwitch pricesLater(db, QStringLiteral("TanpaHargaBeli"), purchasePrices);
        if (!pricesLater.ok()) {
            result.error = pricesLater.error();
            return result;
        }
        if ((result.notes = steps.remove(QStringLiteral("Menghapus ") + t.noun,
                                         QStringLiteral("DELETE h FROM %1 h JOIN HapusNota n ON n.ID = h.%2")
                                             .arg(t.header, t.key)))
            < 0)
            return fail();
    }
    if (purchasePrices
        && steps.run(QStringLiteral("Menghitung harga beli"),
                     QStringLiteral("CALL HitungUlangHargaBeli()"))
               < 0)
        return fail();
    if (option == StockOption::Dinolkan && steps.run(QStringLiteral("Menolkan stok"), QStringLiteral("CALL NolkanSemuaStok()")) < 0)
        return fail();
    result.ok = true;
    return result;
}

} // namespace

Result deleteNotes(const QSqlDatabase &db, Kind kind, const Range &range, StockOption option, bool withCard,
                   const Progress &progress)
{
    if (range.isEmpty())
        return Result{.ok = true, .error = {}, .notes = 0, .cardRows = 0};
    return inOneTransaction<Result>(db, [&]() {
        const TriggerSwitch stockSwitch(db, QStringLiteral("TanpaGerakStok"), option != StockOption::SesuaiTransaksi);
        if (!stockSwitch.ok())
            return Result{.ok = false, .error = stockSwitch.error(), .notes = 0, .cardRows = 0};
        dropScratch(db);
        Result result = deleteIn(db, kind, range, option, withCard, progress);
        dropScratch(db);
        return result;
    });
}

Result deleteCard(const QSqlDatabase &db, const Range &range, const Progress &progress)
{
    if (range.isEmpty())
        return Result{.ok = true, .error = {}, .notes = 0, .cardRows = 0};
    return inOneTransaction<Result>(db, [&]() {
        Result result;
        Steps steps(db, range, progress);
        result.cardRows = steps.remove(QStringLiteral("Menghapus kartu stok"), kCardDelete);
        if (result.cardRows < 0) {
            result.error = steps.error();
            return result;
        }
        result.ok = true;
        return result;
    });
}

} // namespace TransactionDeletion
