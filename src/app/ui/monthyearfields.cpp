/*
 * Builds the month combo box and year spin box shared by the monthly windows, both starting at
 * today's date.
 */
#include "monthyearfields.h"

#include "monthnames.h"

#include <QComboBox>
#include <QDate>
#include <QSpinBox>

QComboBox *monthField(QWidget *parent, const QString &objectName)
{
    auto *month = new QComboBox(parent);
    month->setObjectName(objectName);
    month->addItems(MonthNames::all());
    // The zero-based index is the month number minus one, so March is index 2.
    month->setCurrentIndex(QDate::currentDate().month() - 1);
    return month;
}

QSpinBox *yearField(QWidget *parent, const QString &objectName)
{
    auto *year = new QSpinBox(parent);
    year->setObjectName(objectName);
    year->setRange(2000, 9999);
    year->setValue(QDate::currentDate().year()); // held within the range
    return year;
}
