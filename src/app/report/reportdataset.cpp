/*
 * Holds rows from a query or from a caller in one flat vector of cells, with a column index that
 * ignores case. fromQuery() reads the record's field names and keeps the columns the filter
 * accepts. It then copies each row's kept values in column order, making repeated text values in a
 * column share one string. value() finds a cell at row times column count plus column.
 */
#include "reportdataset.h"

#include <QSqlQuery>
#include <QSqlRecord>

// Hashes case-folded characters, so names that Name::operator== treats as equal, such as "Qty" and
// "QTY", hash alike.
size_t qHash(const ReportDataset::Name &name, size_t seed) noexcept
{
    size_t h = seed;
    for (QChar c : name.text)
        h = h * 31 + c.toCaseFolded().unicode();
    return h;
}

ReportDataset::ReportDataset(const QStringList &columns) : m_columns(columns)
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const Name key{m_columns.at(i)};
        // Only the first of two equal names is indexed, so columnIndex gives the leftmost one.
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

ReportDataset ReportDataset::fromQuery(QSqlQuery &query)
{
    return fromQuery(query, [](const QString &) { return true; });
}

ReportDataset ReportDataset::fromQuery(QSqlQuery &query, const std::function<bool(const QString &column)> &keep)
{
    // An inactive or non-SELECT query gives an empty dataset with no columns.
    if (!query.isActive() || !query.isSelect())
        return {};
    const QSqlRecord record = query.record();
    QStringList names;
    std::vector<int> kept;
    for (int i = 0; i < record.count(); ++i) {
        if (keep(record.fieldName(i))) {
            names << record.fieldName(i);
            kept.push_back(i);
        }
    }
    ReportDataset data(names);
    // Values that repeat down a column (a category, a unit, "Ya") share
    // one string; a column of mostly different values stops being looked
    // up once its table is full.
    constexpr qsizetype kShared = 4096;
    std::vector<QHash<QString, QString>> shared(kept.size());
    // A forward-only query cannot seek back, so it starts at its current row when that is valid
    // and otherwise steps to the next one. Any other query seeks to its first row.
    bool onRow = query.isForwardOnly() ? (query.isValid() || query.next()) : query.first();
    while (onRow) {
        for (size_t c = 0; c < kept.size(); ++c) {
            QVariant v = query.value(kept[c]);
            // Once a column's table holds 4096 strings it stops growing. Later values in that
            // column, new or repeated, are stored without a lookup.
            if (v.typeId() == QMetaType::QString && shared[c].size() < kShared) {
                const QString text = v.toString();
                auto it = shared[c].constFind(text);
                if (it == shared[c].cend())
                    it = shared[c].insert(text, text);
                // Storing the table's copy makes equal cells share one implicitly shared QString.
                v = QVariant(it.value());
            }
            data.m_cells.push_back(std::move(v));
        }
        ++data.m_rowCount;
        onRow = query.next();
    }
    // Frees the spare capacity left over from growing the vector one cell at a time.
    data.m_cells.shrink_to_fit();
    return data;
}

void ReportDataset::addRow(const QVariantList &values)
{
    // Every row gets exactly columnCount cells, which keeps the row-times-width addressing in
    // value() correct.
    for (int i = 0; i < m_columns.size(); ++i)
        m_cells.push_back(i < values.size() ? values.at(i) : QVariant());
    ++m_rowCount;
}

int ReportDataset::columnIndex(const QString &name) const
{
    return m_index.value(Name{name}, -1);
}

QVariant ReportDataset::value(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    // For example, with 3 columns, row 2 column 1 is cell 2*3+1 = 7.
    return m_cells[size_t(row) * size_t(m_columns.size()) + size_t(column)];
}
