#pragma once

#include <QString>
#include <QVariant>

class QComboBox;

// The choosers of the master windows: filled from a statement, one entry
// per row in the statement's order, showing `textField` and keeping
// `keyField` (when given) as the entry's data.
namespace Chooser {

// Refills the chooser; nothing is chosen afterwards. A server error is
// shown and leaves the chooser empty.
bool fill(QComboBox *combo, const QString &sql, const QString &textField, const QString &keyField = QString());

// The chosen entry's key; invalid when nothing is chosen.
QVariant key(const QComboBox *combo);
// Chooses the entry with this text, ignoring letter case, or none.
void selectText(QComboBox *combo, const QString &text);
// Chooses the entry with this key, or none.
void selectKey(QComboBox *combo, const QVariant &key);

} // namespace Chooser
