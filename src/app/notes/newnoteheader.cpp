/*
 * Draws the next note number with the side's numbering statement, then inserts the header under it
 * with the caller's values. Either failure returns nullopt with that statement's error text.
 */
#include "newnoteheader.h"

std::optional<QString> insertNewHeader(const QSqlDatabase &db, const TradeTables &tables, SqlStatement::Params values,
                                       QString *error)
{
    SqlStatement number(db, tables.numberStatement());
    if (!number.execFirst()) {
        *error = number.errorText();
        return std::nullopt;
    }
    // The drawn number is column 0 of the first row. It is read as text and bound as the key.
    const QString id = number.query().value(0).toString();

    SqlStatement header(db, tables.header.insertStatement());
    header.bind(tables.key, id);
    header.bind(values);
    if (!header.exec()) {
        *error = header.errorText();
        return std::nullopt;
    }
    return id;
}
