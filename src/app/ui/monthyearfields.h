#pragma once

#include <QString>

class QComboBox;
class QSpinBox;
class QWidget;

// The month and year fields of the monthly windows (books, balance sheet,
// profit and loss, payment lists, stock history), made the same way
// everywhere; the window names them and lays them out.

// The month by name ("Januari" ... "Desember": index + 1 is the month
// number), at today's month.
QComboBox *monthField(QWidget *parent, const QString &objectName);
// The year from 2000 to 9999, at today's year.
QSpinBox *yearField(QWidget *parent, const QString &objectName);
