/*
 * Reads and writes the monthly balance sheet kept in table Neraca. lines runs linesSql for one
 * place. load gathers the lines of all three places plus the month's stored amounts for each side,
 * and matches them through a "Grup|ID" key. total sums a side's cell texts. save turns both sides
 * into Neraca rows, then deletes and reinserts the whole month in one transaction. Each read stops
 * at the first failing query and reports its text through the optional error pointer.
 */
#include "balancesheet.h"

#include "accountchart.h"
#include "numbertext.h"
#include "sqlstatement.h"

#include <QHash>
#include <QVariantList>

namespace BalanceSheet {

namespace {

// Keeps an account and a group that share an id apart. For example, account 57 gives "0|57" and a
// group "A01" gives "1|A01".
QString key(const QString &grup, const QString &id) { return grup + QLatin1Char('|') + id; }
QString key(const Line &line) { return key(line.group ? QStringLiteral("1") : QStringLiteral("0"), line.id); }

// Tahun is bound and stored as text, while Bulan is bound as a number.
QString yearText(int year) { return QString::number(year); }

// Jenis of a side.
QString jenis(bool assets) { return assets ? QStringLiteral("1") : QStringLiteral("2"); }

// Reads one side's stored rows into a hash keyed like the lines. If the side holds two rows with
// the same Grup and ID, the last one read wins, because insert replaces.
std::optional<QHash<QString, Decimal>> storedAmounts(const QSqlDatabase &db, int year, int month, bool assets,
                                                     QString *error)
{
    SqlStatement st(db, QStringLiteral("SELECT Grup, ID, Jumlah FROM Neraca "
                                       "WHERE Tahun = :tahun AND Bulan = :bulan AND Jenis = :jenis"));
    st.bind({{QStringLiteral("tahun"), yearText(year)},
             {QStringLiteral("bulan"), month},
             {QStringLiteral("jenis"), jenis(assets)}});
    if (!st.exec()) {
        if (error)
            *error = st.errorText();
        return std::nullopt;
    }
    QHash<QString, Decimal> amounts;
    while (st.query().next())
        amounts.insert(key(st.query().value(0).toString(), st.query().value(1).toString()),
                       Decimal::fromDb(st.query().value(2)));
    return amounts;
}

// Every line becomes a non-heading row whose amount is the stored Jumlah as money text, or "0,00"
// when no row is stored. Stored rows that match no line are dropped.
void appendLines(QList<Row> &rows, const QList<Line> &lines, const QHash<QString, Decimal> &amounts)
{
    for (const Line &line : lines) {
        const auto it = amounts.constFind(key(line));
        rows.append({false, line,
                     it == amounts.constEnd() ? QStringLiteral("0,00")
                                              : NumberText::moneyText(*it)});
    }
}

// row -1 means the failure is not tied to a cell; a server error keeps the default side.
SaveResult failure(const QString &error, bool assets = true, int row = -1)
{
    SaveResult r;
    r.error = error;
    r.assets = assets;
    r.row = row;
    return r;
}

// The rows of one side as Neraca values, or the first cell that is no number.
SaveResult sideValues(const QList<Row> &rows, bool assets, int year, int month, QList<QVariantList> &values)
{
    // r also counts heading rows, so the reported row is the index in the side's list as shown.
    for (int r = 0; r < rows.size(); ++r) {
        const Row &row = rows.at(r);
        if (row.heading)
            continue;
        // An empty cell keeps Decimal's default value, and that value is what gets stored.
        Decimal amount;
        if (!row.amount.trimmed().isEmpty()) {
            const std::optional<Decimal> parsed = NumberText::parse(row.amount.trimmed());
            if (!parsed)
                return failure(QStringLiteral("Jumlah '%1' pada %2 bukan angka.").arg(row.amount, row.line.name),
                               assets, r);
            amount = *parsed;
        }
        // The values follow Neraca's column order (Grup, ID, Bulan, Tahun, Jenis, Jumlah), which
        // the positional insert in save relies on.
        values.append({row.line.group ? QStringLiteral("1") : QStringLiteral("0"), row.line.id, month,
                       yearText(year), jenis(assets), amount.toDb()});
    }
    SaveResult ok;
    ok.ok = true;
    return ok;
}

} // namespace

// The first branch lists each stand-alone account separately, and the second folds every other
// group into one line. The ORDER BY on the alias NoMorPerkiraan sorts the whole union.
QString linesSql()
{
    // The group name and the smallest account number per group are
    // aggregated over the grouped key, so the statement holds under
    // ONLY_FULL_GROUP_BY. A group among the current assets is left out of
    // the non-current ones (the asset side stores one amount per line).
    return QStringLiteral(
        "SELECT '0' AS Grup, CAST(p.IDPerkiraan AS CHAR(11)) AS ID, p.NamaPerkiraan, "
        "p.NomorPerkiraan AS NoMorPerkiraan, p.TampilNeraca "
        "FROM MasterPerkiraan p WHERE p.TampilNeraca = :kategori AND p.IdIndukNeraca = '%1' "
        "UNION ALL "
        "SELECT '1', i.IDIndukNeraca, MIN(i.IndukNeraca), MIN(p.NomorPerkiraan), MIN(p.TampilNeraca) "
        "FROM MasterPerkiraan p JOIN IndukNeraca i ON i.IDIndukNeraca = p.IdIndukNeraca "
        "WHERE p.TampilNeraca = :kategori AND p.IdIndukNeraca <> '%1' "
        "AND (:kategori <> '2' OR NOT EXISTS (SELECT 1 FROM MasterPerkiraan q "
        "WHERE q.IdIndukNeraca = p.IdIndukNeraca AND q.TampilNeraca = '1')) "
        "GROUP BY i.IDIndukNeraca "
        "ORDER BY NoMorPerkiraan, Grup, ID")
        .arg(AccountChart::noGroupKey());
}

std::optional<QList<Line>> lines(const QSqlDatabase &db, int category, QString *error)
{
    SqlStatement st(db, linesSql());
    // The place is bound as text ("1", "2", "3") because it is compared with the stored
    // TampilNeraca text.
    st.bind(QStringLiteral("kategori"), QString::number(category));
    if (!st.exec()) {
        if (error)
            *error = st.errorText();
        return std::nullopt;
    }
    QList<Line> result;
    while (st.query().next())
        result.append({st.query().value(0).toString() == QLatin1String("1"), st.query().value(1).toString(),
                       st.query().value(2).toString(), st.query().value(3).toString()});
    return result;
}

std::optional<Sheet> load(const QSqlDatabase &db, int year, int month, QString *error)
{
    // Each query runs only if the one before it succeeded. The error therefore holds the first
    // failure's text and is never overwritten by a later call.
    std::optional<QList<Line>> current = lines(db, 1, error);
    std::optional<QList<Line>> nonCurrent = current ? lines(db, 2, error) : std::nullopt;
    std::optional<QList<Line>> liabilities = nonCurrent ? lines(db, 3, error) : std::nullopt;
    if (!liabilities)
        return std::nullopt;
    const auto assetAmounts = storedAmounts(db, year, month, true, error);
    const auto liabilityAmounts = assetAmounts ? storedAmounts(db, year, month, false, error) : std::nullopt;
    if (!liabilityAmounts)
        return std::nullopt;

    Sheet sheet;
    // A heading row carries its text in line.name and has an empty amount. total skips it, and so
    // does save.
    sheet.assets.append({true, {false, {}, currentAssetsHeading(), {}}, {}});
    appendLines(sheet.assets, *current, *assetAmounts);
    sheet.assets.append({true, {false, {}, nonCurrentAssetsHeading(), {}}, {}});
    appendLines(sheet.assets, *nonCurrent, *assetAmounts);
    // The liability side gets no heading; its amounts come from the Jenis "2" rows.
    appendLines(sheet.liabilities, *liabilities, *liabilityAmounts);
    return sheet;
}

Decimal total(const QList<Row> &rows)
{
    Decimal sum;
    for (const Row &row : rows) {
        const QString text = row.amount.trimmed();
        // Headings, empty cells and "0,00" are skipped before parsing. Any other cell that parse
        // rejects is skipped silently.
        if (row.heading || text.isEmpty() || text == QLatin1String("0,00"))
            continue;
        if (const std::optional<Decimal> value = NumberText::parse(text))
            sum += *value;
    }
    return sum;
}

// Both sides are checked into one value list before anything is written. The delete removes both
// sides of the month, so both sides must be inserted again together; a bad cell stops the save
// before the table is touched.
SaveResult save(const QSqlDatabase &db, int year, int month, const Sheet &sheet)
{
    QList<QVariantList> values;
    if (SaveResult r = sideValues(sheet.assets, true, year, month, values); !r.ok)
        return r;
    if (SaveResult r = sideValues(sheet.liabilities, false, year, month, values); !r.ok)
        return r;
    return inOneTransaction<SaveResult>(db, [&] {
        SqlStatement remove(db, QStringLiteral("DELETE FROM Neraca WHERE Tahun = :tahun AND Bulan = :bulan"));
        remove.bind({{QStringLiteral("tahun"), yearText(year)}, {QStringLiteral("bulan"), month}});
        if (!remove.exec())
            return failure(remove.errorText());
        // By position: Grup, ID, Bulan, Tahun, Jenis, Jumlah.
        RowsInsert insert(db, QStringLiteral("Neraca"));
        for (const QVariantList &v : values)
            insert.add(v);
        if (!insert.exec())
            return failure(insert.errorText());
        SaveResult ok;
        ok.ok = true;
        return ok;
    });
}

} // namespace BalanceSheet
