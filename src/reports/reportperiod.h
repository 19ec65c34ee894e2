#pragma once

#include "reportdates.h"

#include <QString>
#include <QWidget>

#include <functional>

class DataGrid;
class QDateEdit;
struct ReportQuery;

// The period fields of a report window: "EditTanggalAwal" "s/d"
// "EditTanggalAkhir", dates typed as "dd/mm/yyyy". reset() puts them at the
// 30 days before today through today with the focus in the start date (a
// window calls it when it is shown).
class ReportPeriodFields : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPeriodFields(QWidget *parent = nullptr);

    QDateEdit *fromEdit() const { return m_from; }
    QDateEdit *toEdit() const { return m_to; }

    ReportPeriod period() const;
    void setPeriod(const ReportPeriod &period);
    void reset();

private:
    QDateEdit *m_from;
    QDateEdit *m_to;
};

// The one date of a daily report ("EditTanggal"); reset() puts it at today
// with the focus in it.
class ReportDayField : public QWidget
{
    Q_OBJECT
public:
    explicit ReportDayField(QWidget *parent = nullptr);

    QDateEdit *edit() const { return m_date; }
    ReportPeriod period() const;
    void reset();

private:
    QDateEdit *m_date;
};

// The keys every report window shares: Esc closes; Enter and F5 show; F9
// prints (when `print` is given); F1 opens the window registered under
// `detailWindowId` (when given). `enter` replaces what Enter does (a window
// whose search field takes Enter decides there); unset, Enter shows. Lists
// move one row per wheel notch through DataGrid itself.
struct ReportKeys {
    std::function<void()> show = {};
    std::function<void()> print = {};
    QString detailWindowId = {};
    std::function<void()> enter = {};
};
void installReportKeys(QWidget *window, const ReportKeys &keys);

// Opens a list grid over a report's statement (its parameters bound by
// name), or shows why it could not.
bool openReportQuery(DataGrid *grid, const ReportQuery &query);
