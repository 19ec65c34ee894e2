/*
 * Reads, formats and writes the price table's units. read() fetches the whole list in one
 * statement. readKeys() fetches only the keys in list order, and readUnits() later fetches named
 * units by key, either in pages or, for large counts, by scanning every unit. Figures travel as
 * exact hundredths (dbText(), hundredthsOf()) or as the server's decimal text, and cellText()
 * turns that text into cell display. save() parses every cell before writing, then, in one
 * transaction, locks, updates, adjusts stock and records an audit entry for each changed unit.
 * setAll() multiplies two prices of many units by factors in one transaction.
 */
#include "pricetable.h"

#include "numbertext.h"
#include "sqlstatement.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace PriceTable {

namespace {

// Both tables are indexed by Figure. kColumns supplies the column names used in UPDATE and as bind
// names, and kTitles the names used in messages and audit text.
const char *const kColumns[FigureCount] = {"HargaBeli", "Harga", "Stok", "Diskon", "HargaGrosir", "Harga3", "Gantung",
                                           "stokminimal"};
const char *const kTitles[FigureCount] = {"Harga Beli", "Harga Jual", "Stok", "Disc", "Harga 2", "Harga 3", "Gantung",
                                          "Min Stok"};

// Number 3 of a row named "Sabun" in unit "pcs" gives "baris 3 (Sabun [pcs])".
QString rowName(const Row &row, int number)
{
    return QStringLiteral("baris %1 (%2 [%3])").arg(number).arg(row.namaBarang, row.satuan);
}

} // namespace

QString column(Figure figure) { return QString::fromLatin1(kColumns[figure]); }

// Money figures are formatted with FormatUang() in cellText(), and every other figure with
// FormatAngka().
bool isMoney(Figure figure)
{
    return figure == HargaBeli || figure == Harga || figure == HargaGrosir || figure == Harga3;
}

namespace {

// The list's tables, conditions and order after its columns.
QString fromWhereOrder(bool byCategory, Order order)
{
    // The name-or-code filter here must match the one readKeys() builds, so that both reading
    // paths list the same units.
    QString sql = QStringLiteral(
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

// An empty filter binds "%" alone, which matches every non-null name or code.
void bindFilter(SqlStatement &st, const QString &filter, std::optional<int> category)
{
    st.bind(QStringLiteral("katakunci"), filter + QLatin1Char('%'));
    if (category)
        st.bind(QStringLiteral("idkategori"), *category);
}

} // namespace

// read() finds these columns by name. The report uses mybrg and subtotal, where subtotal is stock
// times purchase price.
QString listSql(bool byCategory, Order order)
{
    return QStringLiteral(
               "Select T.IDTypeBarang,T.IDKategori,D.IDSatuan,s.Satuan,t.Merk,K.Kategori,T.TypeBarang as NamaBarang, "
               "ConCat(T.TypeBarang,' [',S.Satuan,']') as TypeBarang, D.HargaBeli ,D.Harga, D.Stok, d.Diskon, d.HargaGrosir, "
               "d.gantung , T.KodeBarang, (d.stok*d.hargabeli) subtotal, "
               "concat(ifnull(t.typebarang,''),' (',ifnull(t.merk,''),' )') mybrg, d.harga3, d.stokminimal ")
        + fromWhereOrder(byCategory, order);
}

KeyListing readKeys(const QSqlDatabase &db, const QString &filter, std::optional<int> category, Order order)
{
    // The list's order is put together here from the server's ranks of
    // each item's name, code and category and of each unit's name: a sort
    // of 150,000 units with their names costs the server several times
    // the three short reads, and the ranks keep its comparison of texts.
    KeyListing listing;
    // This duplicates fromWhereOrder()'s filter, so the keys cover the same units the list
    // statement would.
    QString where = QStringLiteral("(T.TYPEBARANG LIKE :katakunci or T.KODEBARANG LIKE :katakunci)");
    if (category)
        where += QStringLiteral(" And T.IDKategori=:idkategori");
    struct ItemRanks {
        int name = 0, kategori = 0, code = 0;
    };
    QHash<int, ItemRanks> items;
    {
        // Dense ranks give equal texts equal ranks: names A, A, B rank 1, 1, 2. The code rank is
        // asked for only when ordering by code.
        const bool byCode = order == Order::KodeBarang;
        SqlStatement st(db, QStringLiteral("Select T.IDTypeBarang, Dense_Rank() Over (Order By T.TypeBarang), "
                                           "Dense_Rank() Over (Order By K.Kategori)%1 "
                                           "From MasterTypeBarang T, MasterKategori K Where T.IDKategori=K.IDKategori AND %2")
                                .arg(byCode ? QStringLiteral(", Dense_Rank() Over (Order By T.KodeBarang)") : QString(), where));
        bindFilter(st, filter, category);
        st.setForwardOnly(true);
        if (!st.exec()) {
            listing.error = st.errorText();
            return listing;
        }
        QSqlQuery &q = st.query();
        // The driver may report -1 for the size, so memory is reserved only for a positive count.
        if (q.size() > 0)
            items.reserve(q.size());
        while (q.next())
            items.insert(q.value(0).toInt(), {q.value(1).toInt(), q.value(2).toInt(), byCode ? q.value(3).toInt() : 0});
    }
    QHash<int, int> units; // IDSatuan -> rank of its name
    {
        SqlStatement st(db, QStringLiteral("Select IDSatuan, Dense_Rank() Over (Order By Satuan) From MasterSatuan"));
        if (!st.exec()) {
            listing.error = st.errorText();
            return listing;
        }
        while (st.query().next())
            units.insert(st.query().value(0).toInt(), st.query().value(1).toInt());
    }
    // The ranks compare as a std::array, element by element. The fourth slot stays 0 except in
    // code order, where category breaks the last tie.
    struct Ordered {
        std::array<int, 4> ranks;
        Key key;
    };
    std::vector<Ordered> ordered;
    {
        SqlStatement st(db, QStringLiteral("Select D.IDTypeBarang, D.IDSatuan From MasterTypeBarang T, DSatuan D "
                                           "Where T.IDTypeBarang=D.IDTypeBarang AND %1")
                                .arg(where));
        bindFilter(st, filter, category);
        st.setForwardOnly(true);
        if (!st.exec()) {
            listing.error = st.errorText();
            return listing;
        }
        QSqlQuery &q = st.query();
        if (q.size() > 0)
            ordered.reserve(size_t(q.size()));
        while (q.next()) {
            const Key key{q.value(0).toInt(), q.value(1).toInt()};
            const auto item = items.constFind(key.idTypeBarang);
            const auto unit = units.constFind(key.idSatuan);
            if (item == items.cend() || unit == units.cend())
                continue; // the list joins its category and unit name
            switch (order) {
            case Order::Kategori:
                ordered.push_back({{item->kategori, item->name, *unit, 0}, key});
                break;
            case Order::NamaBarang:
                ordered.push_back({{item->name, item->kategori, *unit, 0}, key});
                break;
            case Order::KodeBarang:
                ordered.push_back({{item->code, item->name, *unit, item->kategori}, key});
                break;
            }
        }
    }
    // Equal names keep one order from one reading to the next.
    std::sort(ordered.begin(), ordered.end(), [](const Ordered &a, const Ordered &b) {
        if (a.ranks != b.ranks)
            return a.ranks < b.ranks;
        if (a.key.idTypeBarang != b.key.idTypeBarang)
            return a.key.idTypeBarang < b.key.idTypeBarang;
        return a.key.idSatuan < b.key.idSatuan;
    });
    listing.keys.reserve(ordered.size());
    for (const Ordered &o : ordered)
        listing.keys.push_back(o.key);
    return listing;
}

// 123456 gives "1234.56", 5 gives "0.05" and -50 gives "-0.50". The magnitude is negated in
// unsigned arithmetic, which stays defined even for the lowest qint64.
QString dbText(qint64 hundredths)
{
    // Of the magnitude, so that -0.50 keeps its sign.
    const quint64 magnitude = hundredths < 0 ? quint64(0) - quint64(hundredths) : quint64(hundredths);
    QString text = hundredths < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / 100) + QLatin1Char('.');
    text += QString::number(magnitude % 100).rightJustified(2, QLatin1Char('0'));
    return text;
}

// "1234.500" trims to fraction "50" and gives 123450. ".5" gives 50, "12" gives 1200, and "1.234"
// is refused because three fraction digits remain. Only ASCII digits are accepted, after an
// optional sign. At most 16 whole digits keep the value times 100 under 10^18, inside qint64.
std::optional<qint64> hundredthsOf(const QString &dbText)
{
    const QString t = dbText.trimmed();
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? t : t.left(dot);
    QString fraction = dot < 0 ? QString() : t.mid(dot + 1);
    while (fraction.size() > 2 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (fraction.size() > 2 || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    for (QChar c : fraction)
        if (!c.isDigit() || c.unicode() >= 128)
            return std::nullopt;
    const bool negative = whole.startsWith(QLatin1Char('-'));
    const QString digits = (negative || whole.startsWith(QLatin1Char('+'))) ? whole.mid(1) : whole;
    for (QChar c : digits)
        if (!c.isDigit() || c.unicode() >= 128)
            return std::nullopt;
    if (digits.size() > 16)
        return std::nullopt;
    // A one-digit fraction is padded on the right, so "5" counts as 50 hundredths.
    const qint64 value = (digits.isEmpty() ? 0 : digits.toLongLong()) * 100
        + (fraction.isEmpty() ? 0 : fraction.leftJustified(2, QLatin1Char('0')).toLongLong());
    return negative ? -value : value;
}

namespace {

// The unit's row first, by its primary key where keys are given (the
// server would otherwise start from a small table and read every unit).
const QString kUnitsSql = QStringLiteral(
    "Select STRAIGHT_JOIN D.IDTypeBarang, D.IDSatuan, K.Kategori, T.KodeBarang, T.TypeBarang, T.Merk, S.Satuan, "
    "D.HargaBeli, D.Harga, D.Stok, D.Diskon, D.HargaGrosir, D.Harga3, D.Gantung, D.stokminimal "
    "From DSatuan D Join MasterTypeBarang T On T.IDTypeBarang=D.IDTypeBarang "
    "Join MasterKategori K On K.IDKategori=T.IDKategori Join MasterSatuan S On S.IDSatuan=D.IDSatuan");

// Above this many keys every unit is read in one statement and the wanted
// ones picked: one reading of 150,000 units costs less than 300 pages.
constexpr int kAllFrom = 8 * kMaxPage;

// Casting to quint32 keeps a negative id from sign-extending into the other half. keyOf(3, 7) is 3
// shifted left by 32, OR 7.
quint64 keyOf(int item, int unit) { return quint64(quint32(item)) << 32 | quint32(unit); }

// The value positions follow kUnitsSql's select list: 0 and 1 are the keys, 2 to 6 the names and 7
// to 14 the figures. An empty or NULL figure reads as 0. A figure that cannot be read fails the
// whole read, with its title in the message.
bool unitOf(const QSqlQuery &q, Unit *unit, QString *error)
{
    // The figure columns in the order of Figure.
    constexpr int kFigureColumn[FigureCount] = {7, 8, 9, 10, 11, 12, 13, 14};
    static_assert(HargaBeli == 0 && Harga == 1 && Stok == 2 && Diskon == 3 && HargaGrosir == 4 && Harga3 == 5
                  && Gantung == 6 && StokMinimal == 7);
    unit->found = true;
    unit->kategori = q.value(2).toString();
    unit->kodeBarang = q.value(3).toString();
    unit->namaBarang = q.value(4).toString();
    unit->merk = q.value(5).toString();
    unit->satuan = q.value(6).toString();
    for (int f = 0; f < FigureCount; ++f) {
        const QString text = q.value(kFigureColumn[f]).toString();
        const std::optional<qint64> value = hundredthsOf(text.isEmpty() ? QStringLiteral("0") : text);
        if (!value) {
            *error = QStringLiteral("%1 '%2' tidak dapat dibaca").arg(QString::fromLatin1(kTitles[f]), text);
            return false;
        }
        unit->hundredths[f] = *value;
    }
    return true;
}

} // namespace

// Results land in key order through the wanted map, whatever order the server returns rows in. A
// key the server has no row for stays as resize() left it, never filled by unitOf(). When a key
// repeats, the map keeps only its last place, so earlier copies stay unfilled. For two keys the
// condition reads "In ((:i0,:u0),(:i1,:u1))". After a failure the list may be partly filled.
bool readUnits(const QSqlDatabase &db, const Key *keys, int count, QList<Unit> *units, QString *error)
{
    units->clear();
    if (count <= 0)
        return true;
    QHash<quint64, int> wanted; // key -> place in *units
    wanted.reserve(count);
    for (int i = 0; i < count; ++i)
        wanted.insert(keyOf(keys[i].idTypeBarang, keys[i].idSatuan), i);
    units->resize(count);
    // Runs a statement of units and puts each wanted one in its place.
    const auto readInto = [&](SqlStatement &st) {
        st.setForwardOnly(true);
        if (!st.exec()) {
            *error = st.errorText();
            return false;
        }
        QSqlQuery &q = st.query();
        while (q.next()) {
            const auto place = wanted.constFind(keyOf(q.value(0).toInt(), q.value(1).toInt()));
            if (place != wanted.cend() && !unitOf(q, &(*units)[*place], error))
                return false;
        }
        return true;
    };
    if (count > kAllFrom) {
        SqlStatement st(db, kUnitsSql);
        return readInto(st);
    }
    for (int from = 0; from < count; from += kMaxPage) {
        const int n = std::min(kMaxPage, count - from);
        QString sql = kUnitsSql + QStringLiteral(" Where (D.IDTypeBarang, D.IDSatuan) In (");
        for (int i = 0; i < n; ++i)
            sql += (i ? QStringLiteral(",(:i%1,:u%1)") : QStringLiteral("(:i%1,:u%1)")).arg(i);
        sql += QLatin1Char(')');
        SqlStatement st(db, sql);
        for (int i = 0; i < n; ++i) {
            st.bind(QStringLiteral("i%1").arg(i), keys[from + i].idTypeBarang);
            st.bind(QStringLiteral("u%1").arg(i), keys[from + i].idSatuan);
        }
        if (!readInto(st))
            return false;
    }
    return true;
}

// NamaBarang is the plain item name. TypeBarang in this statement is the concatenated "name
// [unit]" label. Figures are kept as the server's text, and each position is looked up once,
// before the loop.
Listing read(const QSqlDatabase &db, const QString &filter, std::optional<int> category, Order order)
{
    Listing listing;
    SqlStatement st(db, listSql(category.has_value(), order));
    bindFilter(st, filter, category);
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

// "1234.50" becomes "1234.5" and then "1234,5". "1200.00" loses its zeros to "1200." and then its
// dot. Without a dot nothing is chopped, so "1200" keeps its zeros. Empty text counts as "0".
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

// Without numbers, rows are named 1 to n in messages.
Result save(const QSqlDatabase &db, const QList<Row> &rows, const QList<std::array<QString, FigureCount>> &cells)
{
    QList<int> numbers;
    numbers.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        numbers << i + 1;
    return save(db, rows, cells, numbers);
}

// Rows, cells and numbers must be the same length. Every cell is parsed before any write, so an
// empty stock or an unparsable cell stops the save with nothing written. An empty cell other than
// stock takes Decimal's default value. Only figures that differ from the listed text are recorded,
// and rows with none are skipped entirely.
Result save(const QSqlDatabase &db, const QList<Row> &rows, const QList<std::array<QString, FigureCount>> &cells,
            const QList<int> &numbers)
{
    Result result;
    if (cells.size() != rows.size() || numbers.size() != rows.size()) {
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
                    result.error = QStringLiteral("Stok %1 kosong").arg(rowName(rows[i], numbers[i]));
                    return result;
                }
            } else if (const std::optional<Decimal> parsed = NumberText::parse(text)) {
                value = *parsed;
            } else {
                result.error = QStringLiteral("%1 '%2' pada %3 bukan angka")
                                   .arg(QString::fromLatin1(kTitles[f]), text, rowName(rows[i], numbers[i]));
                return result;
            }
            // A listed text that cannot be read compares as Decimal's default value.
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
            // A failed first row with no error text means the unit is gone.
            if (!lock.execFirst()) {
                r.error = lock.errorText().isEmpty()
                              ? QStringLiteral("%1 sudah tidak ada").arg(rowName(row, numbers[change.row]))
                              : lock.errorText();
                return r;
            }
            // Stock is never updated here. It changes only through SesuaikanStok.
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
                // adjusted counts the stock changes and written counts the rows audited.
                ++r.adjusted;
            }
            // The row's audit entry: each changed figure as stored before
            // (read under the lock above) and as stored now, the stock
            // before as its quantity.
            SqlStatement now(db, QStringLiteral("SELECT HargaBeli, Harga, Stok, Diskon, HargaGrosir, Harga3, Gantung, "
                                                "stokminimal FROM DSatuan WHERE IDTypeBarang=:IDTypeBarang "
                                                "AND IDSatuan=:IDSatuan"));
            now.bind({{QStringLiteral("IDTypeBarang"), row.idTypeBarang}, {QStringLiteral("IDSatuan"), row.idSatuan}});
            if (!now.execFirst()) {
                r.error = now.errorText();
                return r;
            }
            // Both SELECT statements list the figures in Figure order, so value(f) is figure f
            // before and after.
            QStringList what;
            for (int f = 0; f < FigureCount; ++f)
                if (change.figures[f])
                    what << QStringLiteral("%1 %2 -> %3")
                                .arg(QString::fromLatin1(kTitles[f]), lock.query().value(f).toString(),
                                     now.query().value(f).toString());
            SqlStatement audit(db, QStringLiteral("CALL CatatAudit('UBAH STOK', 'DSatuan', :Kunci, NULL, NULL, :Stok, "
                                                  ":Keterangan)"));
            // Item 12, unit 3 gives the key "12/3". The quantity is the stock as read under the
            // lock, before any adjustment.
            audit.bind({{QStringLiteral("Kunci"), QStringLiteral("%1/%2").arg(row.idTypeBarang).arg(row.idSatuan)},
                        {QStringLiteral("Stok"), lock.query().value(Stok)},
                        {QStringLiteral("Keterangan"), QStringLiteral("%1 %2 [%3]: %4")
                                                           .arg(row.kodeBarang, row.namaBarang, row.satuan,
                                                                what.join(QStringLiteral(", ")))}});
            if (!audit.exec()) {
                r.error = audit.errorText();
                return r;
            }
            ++r.written;
        }
        r.ok = true;
        return r;
    });
}

Result setAll(const QSqlDatabase &db, const QList<Row> &rows, const Decimal &fb, const Decimal &fj)
{
    std::vector<Key> keys;
    keys.reserve(size_t(rows.size()));
    for (const Row &row : rows)
        keys.push_back({row.idTypeBarang, row.idSatuan});
    return setAll(db, keys, fb, fj);
}

// One statement is rebound for each key. Factors are cast to DECIMAL(30,10) and prices rounded to
// two places: a purchase price of 10000 at factor 1.1 becomes 11000.00. The first failed update
// ends the loop. An empty key list still writes the audit row, counting 0 units.
Result setAll(const QSqlDatabase &db, const std::vector<Key> &keys, const Decimal &fb, const Decimal &fj)
{
    return inOneTransaction<Result>(db, [&]() {
        Result r;
        SqlStatement update(db, QStringLiteral(" update dsatuan set hargabeli=round(hargabeli*CAST(:hargabeli AS DECIMAL(30,10)),2), "
                                               "harga=round(harga*CAST(:hargajual AS DECIMAL(30,10)),2)  where idtypebarang=:idtypebarang "
                                               "and idsatuan=:idsatuan"));
        for (const Key &key : keys) {
            update.bind({{QStringLiteral("hargabeli"), fb.toDb()},
                         {QStringLiteral("hargajual"), fj.toDb()},
                         {QStringLiteral("idtypebarang"), key.idTypeBarang},
                         {QStringLiteral("idsatuan"), key.idSatuan}});
            if (!update.exec()) {
                r.error = update.errorText();
                return r;
            }
            ++r.written;
        }
        // One audit row for the whole change: the factors and the units.
        QString error;
        if (!execSql(db, QStringLiteral("CALL CatatAudit('UBAH HARGA', 'DSatuan', '', NULL, NULL, NULL, :Keterangan)"),
                     {{QStringLiteral("Keterangan"), QStringLiteral("Set semua harga: harga beli x %1, harga jual x %2, %3 satuan")
                                                         .arg(fb.toDbText(), fj.toDbText())
                                                         .arg(r.written)}},
                     &error)) {
            r.error = error;
            return r;
        }
        r.ok = true;
        return r;
    });
}

} // namespace PriceTable
