#pragma once

#include <QString>
#include <QVariant>

class QComboBox;

// Choosers filled from a statement: each row gives an entry's text and its
// key (the entry's data).
namespace StatementChooser {

// Refills `combo` from `sql` and selects the first entry (none when there
// are no rows). False on a server error, which is shown.
bool fill(QComboBox *combo, const QString &sql, const QString &textField, const QString &keyField);
// The chosen entry's key; an invalid QVariant (NULL) when nothing is chosen.
QVariant key(const QComboBox *combo);
// Selects the entry equal to `text` ignoring letter case; without one the
// chooser keeps its choice, or shows no entry when `noneWhenMissing`.
void selectText(QComboBox *combo, const QString &text, bool noneWhenMissing = false);
// Selects the entry whose key is `key`, or none. Keys are compared as text,
// so an integer key read from a list row finds the entry whatever type the
// driver gave either.
void selectKey(QComboBox *combo, const QVariant &key);

} // namespace StatementChooser
