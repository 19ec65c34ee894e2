#include "pricetable.h"

#include "numbertext.h"
#include "sqlstatement.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace PriceTable {

namespace {

const char *const kColumns[FigureCount] = {"HargaBeli", "Harga", "Stok", "Diskon", "HargaGrosir", "Harga3", "Gantung",
                                           "stokminimal"};
const char *const kTitles[FigureCount] = {"Harga Beli", "Harga Jual", "Stok", "Disc", "Harga 2", "Harga 3", "Gantung",
                                          "Min Stok"};

QString rowName(const Row &row, int number)
{
    return QStringLiteral("baris %1 (%2 [%3])").arg(number).arg(row.namaBarang, row.satuan);
}

} // namespace

QString column(Figure figure) { return QString::fromLatin1(kColumns[figure]); }

bool isMoney(Figure figure)
{
    return figure == HargaBeli || figure == Harga || figure == HargaGrosir || figure == Harga3;
}

QString listSql(bool byCategory, Order order)
{
    QString sql = QStringLiteral(
        "Select T.IDTypeBarang,T.IDKategori,D.IDSatuan,s.Satuan,t.Merk,K.Kategori,T.TypeBarang as NamaBarang, "
        "ConCat(T.TypeBarang,' [',S.Satuan,']') as TypeBarang, D.HargaBeli ,D.Harga, D.Stok, d.Diskon, d.HargaGrosir, "
        "d.gantung , T.KodeBarang, (d.stok*d.hargabeli) subtotal, "
        "concat(ifnull(t.typebarang,''),' (',ifnull(t.merk,''),' )') mybrg, d.harga3, d.stokminimal "
        "From MasterTypeBarang T,MasterKategori K, DSatuan D, MasterSatuan S "
        "Where T.IDKategori=K.IDKategori AND T.IDTypeBarang=D.IDTypeBarang AND S.IDSatuan=D.IDSatuan "
        "AND (T.TYPEBARANG LIKE :katakunci or T.KODEBARANG LIKE :katakunci)");
    if (byCategory)
        sql += QStringLiteral(" And T.IDKategori=:idkategori");
    switch (order) {
    case Order::Kategori:
        sql += QStringLiteral(" Order By K.Kategori asc, T.TypeBarang asc, S.Satuan asc");
        break;
    case Order::NamaBarang:
        sql += QStringLiteral(" Order By T.TypeBarang asc, K.Kategori asc, S.Satuan asc");
        break;
    case Order::KodeBarang:
        sql += QStringLiteral(" Order By T.kodebarang asc, T.TypeBarang asc, S.Satuan asc, K.Kategori asc ");
        break;
    }
    return sql;
}

Listing read(const QSqlDatabase &db, const QString &filter, std::optional<int> category, Order order)
{
    Listing listing;
    SqlStatement st(db, listSql(category.has_value(), order));
    st.bind(QStringLiteral("katakunci"), filter + QLatin1Char('%'));
    if (category)
        st.bind(QStringLiteral("idkategori"), *category);
    st.query().setForwardOnly(true);
    if (!st.exec()) {
        listing.error = st.errorText();
        return listing;
    }
    QSqlQuery &q = st.query();
    const int fig[FigureCount] = {q.record().indexOf(QStringLiteral("HargaBeli")), q.record().indexOf(QStringLiteral("Harga")),
                                  q.record().indexOf(QStringLiteral("Stok")), q.record().indexOf(QStringLiteral("Diskon")),
                                  q.record().indexOf(QStringLiteral("HargaGrosir")), q.record().indexOf(QStringLiteral("harga3")),
                                  q.record().indexOf(QStringLiteral("gantung")), q.record().indexOf(QStringLiteral("stokminimal"))};
    const int item = q.record().indexOf(QStringLiteral("IDTypeBarang"));
    const int unit = q.record().indexOf(QStringLiteral("IDSatuan"));
    const int kategori = q.record().indexOf(QStringLiteral("Kategori"));
    const int kode = q.record().indexOf(QStringLiteral("KodeBarang"));
    const int nama = q.record().indexOf(QStringLiteral("NamaBarang"));
    const int merk = q.record().indexOf(QStringLiteral("Merk"));
    const int satuan = q.record().indexOf(QStringLiteral("Satuan"));
    while (q.next()) {
        Row row;
        row.idTypeBarang = q.value(item).toInt();
        row.idSatuan = q.value(unit).toInt();
        row.kategori = q.value(kategori).toString();
        row.kodeBarang = q.value(kode).toString();
        row.namaBarang = q.value(nama).toString();
        row.merk = q.value(merk).toString();
        row.satuan = q.value(satuan).toString();
        for (int f = 0; f < FigureCount; ++f)
            row.figures[f] = q.value(fig[f]).toString();
        listing.rows << row;
    }
    return listing;
}

QString cellText(Figure figure, const QString &dbText)
{
    // "1234.50" to plain number text "1234,5" by a string walk.
    QString plain = dbText.isEmpty() ? QStringLiteral("0") : dbText;
    if (plain.contains(QLatin1Char('.'))) {
        while (plain.endsWith(QLatin1Char('0')))
            plain.chop(1);
        if (plain.endsWith(QLatin1Char('.')))
            plain.chop(1);
        plain.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return isMoney(figure) ? NumberText::FormatUang(plain) : NumberText::FormatAngka(plain);
}

Result save(const QSqlDatabase &db, const QList<Row> &rows, const QList<std::array<QString, FigureCount>> &cells)
{
    Result result;
    if (cells.size() != rows.size()) {
        result.error = QStringLiteral("Isi tabel tidak sesuai dengan daftar, silakan baca ulang daftar");
        return result;
    }
    // Every cell is read before anything is written.
    struct Change {
        int row;
        std::array<std::optional<Decimal>, FigureCount> figures; // set where the cell differs from the listing
    };
    QList<Change> changes;
    for (int i = 0; i < rows.size(); ++i) {
        Change change{i, {}};
        bool changed = false;
        for (int f = 0; f < FigureCount; ++f) {
            const QString text = cells[i][f].trimmed();
            Decimal value;
            if (text.isEmpty()) {
                if (f == Stok) {
                    result.error = QStringLiteral("Stok %1 kosong").arg(rowName(rows[i], i + 1));
                    return result;
                }
            } else if (const std::optional<Decimal> parsed = NumberText::parse(text)) {
                value = *parsed;
            } else {
                result.error = QStringLiteral("%1 '%2' pada %3 bukan angka")
                                   .arg(QString::fromLatin1(kTitles[f]), text, rowName(rows[i], i + 1));
                return result;
            }
            if (!(value == Decimal::fromDbText(rows[i].figures[f]).value_or(Decimal()))) {
                change.figures[f] = value;
                changed = true;
            }
        }
        if (changed)
            changes << change;
    }
    return inOneTransaction<Result>(db, [&]() {
        Result r;
        for (const Change &change : std::as_const(changes)) {
            const Row &row = rows[change.row];
            SqlStatement lock(db, QStringLiteral("SELECT HargaBeli, Harga, Stok, Diskon, HargaGrosir, Harga3, Gantung, "
                                                 "stokminimal FROM DSatuan WHERE IDTypeBarang=:IDTypeBarang "
                                                 "AND IDSatuan=:IDSatuan FOR UPDATE"));
            lock.bind({{QStringLiteral("IDTypeBarang"), row.idTypeBarang}, {QStringLiteral("IDSatuan"), row.idSatuan}});
            if (!lock.execFirst()) {
                r.error = lock.errorText().isEmpty()
                              ? QStringLiteral("%1 sudah tidak ada").arg(rowName(row, change.row + 1))
                              : lock.errorText();
                return r;
            }
            QStringList sets;
            for (int f = 0; f < FigureCount; ++f)
                if (f != Stok && change.figures[f])
                    sets << QStringLiteral("%1=:%1").arg(column(Figure(f)));
            if (!sets.isEmpty()) {
                SqlStatement update(db, QStringLiteral("UPDATE DSatuan SET %1 WHERE IDTypeBarang=:IDTypeBarang "
                                                       "AND IDSatuan=:IDSatuan")
                                            .arg(sets.join(QStringLiteral(", "))));
                update.bind({{QStringLiteral("IDTypeBarang"), row.idTypeBarang}, {QStringLiteral("IDSatuan"), row.idSatuan}});
                for (int f = 0; f < FigureCount; ++f)
                    if (f != Stok && change.figures[f])
                        update.bind(column(Figure(f)), change.figures[f]->toDb());
                if (!update.exec()) {
                    r.error = update.errorText();
                    return r;
                }
            }
            if (change.figures[Stok]) {
                SqlStatement adjust(db, QStringLiteral("CALL SesuaikanStok(:IDTypeBarang, :IDSatuan, :Stok)"));
                adjust.bind({{QStringLiteral("IDTypeBarang"), row.idTypeBarang},
                             {QStringLiteral("IDSatuan"), row.idSatuan},
                             {QStringLiteral("Stok"), change.figures[Stok]->toDb()}});
                if (!adjust.exec()) {
                    r.error = adjust.errorText();
                    return r;
                }
                ++r.adjusted;
            }
            ++r.written;
        }
        r.ok = true;
        return r;
    });
}

Result setAll(const QSqlDatabase &db, const QList<Row> &rows, const Decimal &fb, const Decimal &fj)
{
    return inOneTransaction<Result>(db, [&]() {
        Result r;
        SqlStatement update(db, QStringLiteral(" update dsatuan set hargabeli=round(hargabeli*CAST(:hargabeli AS DECIMAL(30,10)),2), "
                                               "harga=round(harga*CAST(:hargajual AS DECIMAL(30,10)),2)  where idtypebarang=:idtypebarang "
                                               "and idsatuan=:idsatuan"));
        for (const Row &row : rows) {
            update.bind({{QStringLiteral("hargabeli"), fb.toDb()},
                         {QStringLiteral("hargajual"), fj.toDb()},
                         {QStringLiteral("idtypebarang"), row.idTypeBarang},
                         {QStringLiteral("idsatuan"), row.idSatuan}});
            if (!update.exec()) {
                r.error = update.errorText();
                return r;
            }
            ++r.written;
        }
        r.ok = true;
        return r;
    });
}

} // namespace PriceTable
