#include "stockcardquery.h"

#include "stockkind.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace StockCardQuery {

namespace {

// The period as a half-open range of moments, [first day 00:00, the day
// after the last 00:00): every moment of the last day counts, and the
// card's index (item, unit, Tanggal) serves the range as it stands.
const QString kPeriod = QStringLiteral("%1 >= :Dari AND %1 < :SetelahSampai");

std::optional<QVector<StockCardLine>> read(const QSqlDatabase &db, const QString &sql, const StockCardFilter &filter,
                                           QString *error)
{
    SqlStatement st(db, sql);
    bind(st, filter);
    if (!st.exec()) {
        if (error)
            *error = st.errorText();
        return std::nullopt;
    }
    QVector<StockCardLine> lines;
    QSqlQuery &q = st.query();
    // The columns' positions once: a year of a busy unit is thousands of rows.
    const QSqlRecord record = q.record();
    const int id = record.indexOf(QStringLiteral("IDKartuStok")), tanggal = record.indexOf(QStringLiteral("Tanggal")),
              jenis = record.indexOf(QStringLiteral("Jenis")), jenisName = record.indexOf(QStringLiteral("_Jenis")),
              noNota = record.indexOf(QStringLiteral("NoNota")), keterangan = record.indexOf(QStringLiteral("Keterangan")),
              masuk = record.indexOf(QStringLiteral("Masuk")), keluar = record.indexOf(QStringLiteral("Keluar")),
              sisaStok = record.indexOf(QStringLiteral("SisaStok"));
    if (q.size() > 0)
        lines.reserve(q.size());
    while (q.next()) {
        StockCardLine line;
        line.idKartuStok = q.value(id).toInt();
        line.tanggal = q.value(tanggal).toDateTime();
        line.jenis = q.value(jenis).toInt();
        line.jenisName = q.value(jenisName).toString();
        line.noNota = q.value(noNota).toString();
        line.keterangan = q.value(keterangan).toString();
        line.masuk = Decimal::fromDb(q.value(masuk));
        line.keluar = Decimal::fromDb(q.value(keluar));
        line.sisaStok = Decimal::fromDb(q.value(sisaStok));
        lines << line;
    }
    return lines;
}

// A moment as text: the date ("dd-mm-yy" on screen, "dd/mm/yyyy" in
// print), followed by the time where there is one (not 00:00).
QString dateTextSql(const QString &column, bool printed)
{
    const QString date = printed ? QStringLiteral("%d/%m/%Y") : QStringLiteral("%d-%m-%y");
    return QStringLiteral("DATE_FORMAT(%1, IF(TIME(%1) = '00:00:00', '%2', '%2 %H:%i'))").arg(column, date);
}

} // namespace

QString cardSql()
{
    // Shown by day and, within a day, in the order written (Urut, the
    // unit's own count kept under its row lock; IDKartuStok only breaks
    // ties among rows written outside the movement procedure). A purchase
    // dated 00:00 of its day and a sale stamped with its time thus stand as
    // they were saved, and a note dated back stands on its own day. The
    // remaining stock is worked out in that order, back from the stock now
    // over every row from the period's start on: each row follows from the
    // one above, and the last one ever written shows the stock now (the
    // stored SisaStok follows the order written, which a note dated back
    // leaves). A moment at 00:00 is a note's date alone and shows no time.
    return QStringLiteral("SELECT k.IDKartuStok, k.Tanggal, ") + dateTextSql(QStringLiteral("k.Tanggal"), false)
        + QStringLiteral(" AS _Tanggal2, ") + dateTextSql(QStringLiteral("k.Tanggal"), true)
        + QStringLiteral(" AS _TanggalCetak, k.Jenis, ") + StockKind::nameSql(QStringLiteral("k.Jenis"))
        + QStringLiteral(" AS _Jenis, k.NoNota, k.Keterangan, k.Masuk, k.Keluar, k.SisaStok FROM ("
                         "SELECT c.IDKartuStok, c.Tanggal, c.Jenis, c.NoNota, c.Keterangan, c.Masuk, c.Keluar, c.Urut, "
                         "s.Stok - IFNULL(SUM(c.Masuk - c.Keluar) OVER (ORDER BY DATE(c.Tanggal) DESC, c.Urut DESC, "
                         "c.IDKartuStok DESC ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS SisaStok "
                         "FROM KartuStok c CROSS JOIN (SELECT IFNULL(MAX(Stok), 0) AS Stok FROM DSatuan "
                         "WHERE IDTypeBarang = :IDTypeBarang AND IDSatuan = :IDSatuan) s "
                         "WHERE c.IDTypeBarang = :IDTypeBarang AND c.IDSatuan = :IDSatuan AND c.Tanggal >= :Dari) k "
                         "WHERE k.Tanggal < :SetelahSampai AND (:Jenis = 0 OR k.Jenis = :Jenis) "
                         "ORDER BY DATE(k.Tanggal), k.Urut, k.IDKartuStok");
}

QString movementsSql()
{
    // A note may hold several lines of the same item and unit: each note
    // gives one line with the sum of them all, never one line's quantity.
    // A tax note's (flag '1') FlagBonus lines are free goods going out.
    return QStringLiteral(
               "SELECT 0 AS IDKartuStok, m.Tanggal, ") + dateTextSql(QStringLiteral("m.Tanggal"), false)
        + QStringLiteral(" AS _Tanggal2, ") + dateTextSql(QStringLiteral("m.Tanggal"), true)
        + QStringLiteral(" AS _TanggalCetak, 0 AS Jenis, "
               "m._Jenis, m.NoNota, m.Keterangan, IF(m.Qty > 0, m.Qty, 0) AS Masuk, IF(m.Qty > 0, 0, -m.Qty) AS Keluar, "
               "SUM(m.Qty) OVER (ORDER BY m.Tanggal, m.Urutan, m.NoNota ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) "
               "AS SisaStok FROM ("
               "SELECT h.Tanggal, 1 AS Urutan, h.IDPenjualan AS NoNota, 'Penjualan' AS _Jenis, "
               "IFNULL(c.NamaLengkap, '') AS Keterangan, SUM(IF(d.FlagBonus = '0' OR h.flag = '1', -d.Qty, d.Qty)) AS Qty "
               "FROM HPenjualan h JOIN DPenjualan d ON d.IDPenjualan = h.IDPenjualan "
               "LEFT JOIN MasterCustomer c ON c.IDCustomer = h.IDCustomer "
               "WHERE d.IDTypeBarang = :IDTypeBarang AND d.IDSatuan = :IDSatuan AND ")
        + kPeriod.arg(QStringLiteral("h.Tanggal"))
        + QStringLiteral(
               " GROUP BY h.IDPenjualan, h.Tanggal, c.NamaLengkap "
               "UNION ALL "
               "SELECT CAST(h.Tanggal AS DATETIME), 0, h.IDPembelian, 'Pembelian', IFNULL(s.NamaLengkap, ''), SUM(d.Qty) "
               "FROM HPembelian h JOIN DPembelian d ON d.IDPembelian = h.IDPembelian "
               "LEFT JOIN MasterSupplier s ON s.IDSupplier = h.IDSupplier "
               "WHERE d.IDTypeBarang = :IDTypeBarang AND d.IDSatuan = :IDSatuan AND ")
        + kPeriod.arg(QStringLiteral("h.Tanggal"))
        + QStringLiteral(" GROUP BY h.IDPembelian, h.Tanggal, s.NamaLengkap"
                         ") m ORDER BY m.Tanggal, m.Urutan, m.NoNota");
}

QVariantHash params(const StockCardFilter &filter)
{
    return {{QStringLiteral("IDTypeBarang"), filter.idTypeBarang},
            {QStringLiteral("IDSatuan"), filter.idSatuan},
            {QStringLiteral("Dari"), filter.from.isValid() ? QVariant(filter.from) : QVariant()},
            {QStringLiteral("SetelahSampai"), filter.to.isValid() ? QVariant(filter.to.addDays(1)) : QVariant()},
            {QStringLiteral("Jenis"), filter.jenis}};
}

void bind(SqlStatement &statement, const StockCardFilter &filter)
{
    const QVariantHash values = params(filter);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        statement.bind(it.key(), it.value());
}

std::optional<QVector<StockCardLine>> readCard(const QSqlDatabase &db, const StockCardFilter &filter, QString *error)
{
    return read(db, cardSql(), filter, error);
}

std::optional<QVector<StockCardLine>> readMovements(const QSqlDatabase &db, const StockCardFilter &filter,
                                                    QString *error)
{
    return read(db, movementsSql(), filter, error);
}

} // namespace StockCardQuery
