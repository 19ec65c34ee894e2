#include "chooser.h"

#include "messages.h"
#include "session.h"
#include "sqlstatement.h"

#include <QComboBox>

namespace Chooser {

bool fill(QComboBox *combo, const QString &sql, const QString &textField, const QString &keyField)
{
    combo->clear();
    SqlStatement st(Session::db(), sql);
    if (!st.exec()) {
        messages().error(st.errorText());
        return false;
    }
    while (st.query().next())
        combo->addItem(st.value(textField).toString(), keyField.isEmpty() ? QVariant() : st.value(keyField));
    combo->setCurrentIndex(-1);
    return true;
}

QVariant key(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? QVariant() : combo->currentData();
}

void selectText(QComboBox *combo, const QString &text)
{
    combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findText(text, Qt::MatchFixedString));
}

void selectKey(QComboBox *combo, const QVariant &key)
{
    int found = -1;
    for (int i = 0; key.isValid() && i < combo->count(); ++i) {
        if (combo->itemData(i).toString() == key.toString()) {
            found = i;
            break;
        }
    }
    combo->setCurrentIndex(found);
}

} // namespace Chooser
