#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a user may type into any text field of a window that writes to the
// database, and the verdict on what the window did with it: the text is
// stored exactly as the field held it, or the save is refused with a
// message. Never run as SQL, never cut or changed without a word.
namespace BadInput {

struct Case {
    QString label; // for the test's row name
    QString text;
};

// Quotes, % and _, backslashes, 300 characters, emoji and SQL text, each
// starting with its awkward characters so that a short field (whose
// maximum length cuts the typing, which the user sees) still gets them.
QList<Case> cases();

// The rows of a sweep's data function: the columns "field" (an index into
// `fields`) and "text", one row per field and case, named "field/case".
void addRows(const QStringList &fields);

// The verdict on one save: `typed` is the text the field showed when the
// user saved, as the window stores it (trimmed, upper-cased where the
// window does so, for all to see), `stored` the
// column's value afterwards (nothing when no row was written or it kept
// its old value), `shown` every text the window showed meanwhile. Empty
// when sound, otherwise what went wrong.
QString verdict(const QString &typed, const std::optional<QString> &stored, const QStringList &shown);

} // namespace BadInput
