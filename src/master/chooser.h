#pragma once

#include <QVariant>

class QComboBox;

// Chooses the entry of a chooser filled by StatementChooser whose key is
// `key`, or none. Keys are compared as text, so an integer key read from a
// list row finds the entry whatever type the driver gave either.
void selectChooserKey(QComboBox *combo, const QVariant &key);
