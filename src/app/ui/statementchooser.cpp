/*
 * Fills a combo box from a statement's rows, the text to show and the key as item data, and reads
 * or sets the choice by text or by key.
 */
#include "statementchooser.h"

#include "runstatement.h"
#include "session.h"

#include <QComboBox>

namespace StatementChooser {

bool fill(QComboBox *combo, const QString &sql, const QString &textField, const QString &keyField)
{
    combo->clear();
    SqlStatement st(Session::db(), sql);
    if (!runOrShow(st))
        return false;
    while (st.query().next())
        combo->addItem(st.value(textField).toString(), st.value(keyField));
    // An empty result leaves index -1, so key() then returns an invalid QVariant.
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    return true;
}

QVariant key(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? QVariant() : combo->currentData();
}

void selectText(QComboBox *combo, const QString &text, bool noneWhenMissing)
{
    const int i = combo->findText(text, Qt::MatchFixedString);
    if (i >= 0 || noneWhenMissing)
        combo->setCurrentIndex(i);
}

void selectKey(QComboBox *combo, const QVariant &key)
{
    int found = -1;
    // An invalid key skips the loop and clears the selection; a key of 5 matches item data "5",
    // since both sides are compared as text.
    for (int i = 0; key.isValid() && i < combo->count(); ++i) {
        if (combo->itemData(i).toString() == key.toString()) {
            found = i;
            break;
        }
    }
    combo->setCurrentIndex(found);
}

} // namespace StatementChooser
