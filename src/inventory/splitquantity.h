#pragma once

#include "decimal.h"

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

// The quantity fields of the split dialogs: whole numbers only (digits,
// at most 10 of them, typed or pasted), shown with thousands separators
// once left.
namespace SplitQuantity {

QLineEdit *makeEdit(QWidget *parent, const QString &objectName);

// The whole number in the field; nothing when it is empty or 0, after
// showing "Jumlah tidak boleh nol!!!" and focusing the field.
std::optional<Decimal> read(QLineEdit *edit);

} // namespace SplitQuantity
