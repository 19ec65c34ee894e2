#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The brand code of a new item: the brand's first two characters in upper
// case followed by three digits, one above the largest three-digit ending
// among the other items' codes that start with those two characters (the
// server compares, ignoring letter case), "001" when there is none. The
// brand's characters are data: a "%" or "_" in it matches only itself.
namespace BrandCode {

// Whether the step applies: a brand (trimmed) longer than two characters.
bool applies(const QString &brand);

// The next code for `brand`, leaving the item `idTypeBarang` out of the
// count. nullopt with the text in *error when the server failed or the
// three digits are used up ("999" taken).
std::optional<QString> next(const QSqlDatabase &db, const QString &brand, int idTypeBarang, QString *error);

// Gives the item its brand code and stores it; the code in *code.
bool apply(const QSqlDatabase &db, int idTypeBarang, const QString &brand, QString *code, QString *error);

} // namespace BrandCode
