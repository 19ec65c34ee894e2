/*
 * A compact month-and-year selector: the month is the combo index plus one and the year is the
 * spin box value, so setMonth expects a month from 1 to 12.
 */
#include "historymonth.h"

#include "monthyearfields.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSpinBox>

HistoryMonth::HistoryMonth(QWidget *parent)
    : QWidget(parent), m_month(monthField(this, QStringLiteral("ComboBulan"))),
      m_year(yearField(this, QStringLiteral("EditTahun")))
{
    auto *layout = new QHBoxLayout(this);
    // No margins, and the month combo takes the spare width.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_month, 1);
    layout->addWidget(m_year);
}

int HistoryMonth::month() const
{
    return m_month->currentIndex() + 1;
}

int HistoryMonth::year() const
{
    return m_year->value();
}

void HistoryMonth::setMonth(int month, int year)
{
    m_month->setCurrentIndex(month - 1);
    m_year->setValue(year);
}

QString HistoryMonth::monthName() const
{
    return m_month->currentText();
}
