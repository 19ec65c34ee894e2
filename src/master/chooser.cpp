/*
 * Selects the combo entry whose item data equals `key` as text; an invalid or unmatched key leaves
 * index -1, nothing shown.
 */
#include "chooser.h"

#include <QComboBox>

void selectChooserKey(QComboBox *combo, const QVariant &key)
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
