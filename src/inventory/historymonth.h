#pragma once

#include <QWidget>

class QComboBox;
class QSpinBox;

// The month and year of the stock history windows: the month by name
// ("Januari" ... "Desember", index + 1 is the month number) and the year
// from 2000 to 9999, both at the current month and year when made.
class HistoryMonth : public QWidget
{
    Q_OBJECT
public:
    explicit HistoryMonth(QWidget *parent = nullptr);

    int month() const;
    QString monthName() const;
    int year() const;
    void setMonth(int month, int year);

private:
    QComboBox *m_month;
    QSpinBox *m_year;
};
