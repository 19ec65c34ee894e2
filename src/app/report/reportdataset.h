#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QSqlQuery;

// The rows a report prints: named columns and rows of values, held in
// memory so that the report can group, total and page through them freely.
// Column names are matched ignoring letter case.
//
// Numbers travel as text in the server's form ("1234.50") or as integers,
// never as double: a query must run with QSql::HighPrecision (the session's
// connection does), and code that fills rows passes Decimal::toDbText().
// Dates travel as QDate / QDateTime.
class ReportDataset
{
public:
    ReportDataset() = default;
    explicit ReportDataset(const QStringList &columns);

    // Every row of an executed SELECT, from its first row whatever the
    // query's position (a forward-only query that was already moved on
    // gives the rows from its current one). The query is left at its end.
    // An inactive query gives a dataset with no columns and no rows.
    static ReportDataset fromQuery(QSqlQuery &query);
    // The same keeping only the columns `keep` accepts (given the column's
    // name): a report reads every unit's row, and a column its template
    // never prints is memory for nothing.
    static ReportDataset fromQuery(QSqlQuery &query, const std::function<bool(const QString &column)> &keep);

    // Appends a row; missing trailing values are NULL, extra ones dropped.
    void addRow(const QVariantList &values);

    const QStringList &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return m_rowCount; }
    bool isEmpty() const { return m_rowCount == 0; }

    // -1 when there is no such column. With two columns of one name the
    // first counts.
    int columnIndex(const QString &name) const;
    bool hasColumn(const QString &name) const { return columnIndex(name) >= 0; }

    // NULL (an invalid QVariant) for a row or column out of range.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &column) const { return value(row, columnIndex(column)); }

private:
    QStringList m_columns;
    // Names matched ignoring case without making a lower-case copy: a
    // report looks a column up for every field of every row.
    struct Name {
        QString text;
        bool operator==(const Name &other) const { return text.compare(other.text, Qt::CaseInsensitive) == 0; }
    };
    friend size_t qHash(const Name &name, size_t seed) noexcept;
    QHash<Name, int> m_index;
    // Row after row, columnCount() values each.
    std::vector<QVariant> m_cells;
    int m_rowCount = 0;
};
