#include "purchasedeletion.h"

#include "payables.h"
#include "purchasetables.h"
#include "sqlstatement.h"

namespace PurchaseStore {

qint64 deleteRange(RangeDeletion &steps, bool takeBackReturned)
{
    const TradeTables &t = purchaseTables();
    const PaymentSide &p = payablesSide();
    const QString noun = QStringLiteral("nota pembelian");
    if (!TradeRangeDeletion::listNotes(steps, t.header.name, t.key, noun)
        || !TradeRangeDeletion::removeDependents(steps, t, {p.lineTable, p.paymentKey, p.headerTable}))
        return -1;
    // The returned goods are the program's own movements, which no line
    // trigger reverses.
    if (takeBackReturned
        && steps.run(QStringLiteral("Mengembalikan barang kembali"), QStringLiteral("CALL BatalkanBarangKembaliHapus()")) < 0)
        return -1;
    // Every deleted line would set its unit's purchase price again from the
    // lines left (GetHargaBeli reads every line of the unit with its note):
    // the units are noted, and their prices set after all the lines are
    // gone, in one statement over the lines left.
    if (steps.run(QString(), QStringLiteral("CREATE TEMPORARY TABLE HargaBeliUlang (IDTypeBarang INT NOT NULL, "
                                            "IDSatuan INT NOT NULL, PRIMARY KEY (IDTypeBarang, IDSatuan)) ENGINE=MEMORY "
                                            "SELECT DISTINCT d.IDTypeBarang, d.IDSatuan FROM %1 d "
                                            "JOIN HapusNota n ON n.ID = d.%2 WHERE d.FlagBonus = '0'")
                                 .arg(t.lines.name, t.key))
        < 0)
        return -1;
    qint64 notes = 0;
    {
        const SessionSwitch pricesLater(steps.db(), QStringLiteral("TanpaHargaBeli"), true);
        if (!pricesLater.ok()) {
            steps.fail(pricesLater.error());
            return -1;
        }
        if ((notes = TradeRangeDeletion::removeNotes(steps, t.header.name, t.key, noun)) < 0)
            return -1;
    }
    if (steps.run(QStringLiteral("Menghitung harga beli"), QStringLiteral("CALL HitungUlangHargaBeli()")) < 0)
        return -1;
    return notes;
}

bool deleteAll(const QSqlDatabase &db, QString *error)
{
    return execSql(db, QStringLiteral("DELETE FROM %1").arg(purchaseTables().header.name), {}, error);
}

} // namespace PurchaseStore
