#include "datareset.h"

#include "messages.h"
#include "sqlstatement.h"

const QList<DataResetStep> &dataResetSteps()
{
    static const QList<DataResetStep> steps = {
        {QStringLiteral("hapus semua transaksi jual?"), {QStringLiteral("delete from hpenjualan")},
         QStringLiteral("semua transaksi jual")},
        {QStringLiteral("hapus semua transaksi beli?"), {QStringLiteral("delete from hpembelian")},
         QStringLiteral("semua transaksi beli")},
        // Each stock that is not 0 goes to 0 by a kind-11 card row, so the
        // card still ends at the stock.
        {QStringLiteral("nol kan semua stok?"), {QStringLiteral("CALL NolkanSemuaStok()")},
         QStringLiteral("semua stok")},
        // Every unit goes, and with it every card row: first, since the
        // server keeps an item that a card row, a note or a holding still
        // names (a note left makes the whole reset roll back, with why).
        {QStringLiteral("Hapus semua tipe barang?"),
         {QStringLiteral("delete from kartustok"), QStringLiteral("delete from mastertypebarang"),
          QStringLiteral("delete from dsatuan")},
         QStringLiteral("semua tipe barang")},
    };
    return steps;
}

DataResetResult runDataReset(const QSqlDatabase &db, Messages &messages)
{
    QList<const DataResetStep *> confirmed;
    for (const DataResetStep &step : dataResetSteps())
        if (messages.askYesNo(step.question))
            confirmed << &step;
    DataResetResult result;
    if (confirmed.isEmpty()) {
        result.summary = QStringLiteral("Tidak ada data yang dihapus.");
        return result;
    }
    // One try of the deletions (inOneTransaction may run it again).
    struct Deleted {
        bool ok = false;
        QString error;
        QStringList removed;
    };
    const Deleted deleted = inOneTransaction<Deleted>(db, [&] {
        Deleted r;
        for (const DataResetStep *step : std::as_const(confirmed)) {
            for (const QString &sql : step->statements) {
                SqlStatement st(db, sql);
                if (!st.exec()) {
                    r.error = st.errorText();
                    return r; // the transaction rolls back
                }
            }
            r.removed << step->removed;
        }
        r.ok = true;
        return r;
    });
    if (!deleted.ok) {
        result.error = QStringLiteral("Data tidak dihapus, terdapat kesalahan!!! ") + deleted.error;
        return result;
    }
    result.summary = QStringLiteral("Data telah dihapus: %1.").arg(deleted.removed.join(QStringLiteral(", ")));
    return result;
}
