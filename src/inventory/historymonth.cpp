#include "historymonth.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QSpinBox>

HistoryMonth::HistoryMonth(QWidget *parent) : QWidget(parent), m_month(new QComboBox(this)), m_year(new QSpinBox(this))
{
    m_month->setObjectName(QStringLiteral("ComboBulan"));
    m_month->addItems({QStringLiteral("Januari"), QStringLiteral("Februari"), QStringLiteral("Maret"),
                       QStringLiteral("April"), QStringLiteral("Mei"), QStringLiteral("Juni"), QStringLiteral("Juli"),
                       QStringLiteral("Agustus"), QStringLiteral("September"), QStringLiteral("Oktober"),
                       QStringLiteral("November"), QStringLiteral("Desember")});
    m_year->setObjectName(QStringLiteral("EditTahun"));
    m_year->setRange(2000, 9999);
    const QDate today = QDate::currentDate();
    setMonth(today.month(), today.year());
    auto *layout = new QHBoxLayout(this);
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
