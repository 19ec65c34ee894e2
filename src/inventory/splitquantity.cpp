#include "splitquantity.h"

#include "enterkeys.h"
#include "messages.h"
#include "numberedits.h"
#include "numbertext.h"
#include "splitnote.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace SplitQuantity {

QLineEdit *makeEdit(QWidget *parent, const QString &objectName)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    // Grouping dots go on entering and come back on leaving; only digits
    // can be typed, so a fraction never reaches the line.
    NumberEdits::attachQuantity(edit, NumberEdits::Keys::Any);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), edit));
    return edit;
}

std::optional<Decimal> read(QLineEdit *edit)
{
    const std::optional<Decimal> value = NumberText::parse(edit->text().trimmed());
    if (!value || !SplitNote::isSplittableQuantity(*value)) {
        messages().information(QStringLiteral("Jumlah tidak boleh nol!!!"));
        EnterKeys::focus(edit);
        return std::nullopt;
    }
    return value;
}

} // namespace SplitQuantity
