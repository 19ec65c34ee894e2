/*
 * Holds what report windows share: one or two date fields read as a ReportPeriod, the common key
 * bindings, and opening a grid over a ReportQuery on the session's database. The period fields
 * start at the last thirty days when built, and reset() returns them there with the focus in the
 * start date. The day field starts at today and reset() returns it to today.
 */
#include "reportperiod.h"

#include "datagrid.h"
#include "entryfields.h"
#include "runstatement.h"
#include "session.h"
#include "templatereport.h"
#include "windowkeys.h"
#include "windowregistry.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

ReportPeriodFields::ReportPeriodFields(QWidget *parent)
    : QWidget(parent), m_from(dateEdit(this, QStringLiteral("EditTanggalAwal"))),
      m_to(dateEdit(this, QStringLiteral("EditTanggalAkhir")))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_from);
    row->addWidget(new QLabel(QStringLiteral("s/d"), this));
    row->addWidget(m_to);
    row->addStretch(1);
    // The default period is set at construction, so the fields hold dates before the first
    // reset().
    setPeriod(ReportPeriod::lastThirtyDays());
}

ReportPeriod ReportPeriodFields::period() const
{
    return {m_from->date(), m_to->date()};
}

void ReportPeriodFields::setPeriod(const ReportPeriod &period)
{
    m_from->setDate(period.from);
    m_to->setDate(period.to);
}

void ReportPeriodFields::reset()
{
    setPeriod(ReportPeriod::lastThirtyDays());
    m_from->setFocus();
}

ReportDayField::ReportDayField(QWidget *parent) : QWidget(parent), m_date(dateEdit(this, QStringLiteral("EditTanggal")))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_date);
    row->addStretch(1);
    m_date->setDate(QDate::currentDate());
}

ReportPeriod ReportDayField::period() const
{
    return ReportPeriod::day(m_date->date());
}

void ReportDayField::reset()
{
    m_date->setDate(QDate::currentDate());
    m_date->setFocus();
}

void installReportKeys(QWidget *window, const ReportKeys &keys)
{
    bindKey(window, QKeySequence(Qt::Key_Escape), [window] { window->close(); });
    // With no `enter`, Enter does what `show` does. Both Return and the keypad Enter are bound.
    const std::function<void()> enter = keys.enter ? keys.enter : keys.show;
    bindKey(window, QKeySequence(Qt::Key_Return), enter);
    bindKey(window, QKeySequence(Qt::Key_Enter), enter);
    bindKey(window, QKeySequence(Qt::Key_F5), keys.show);
    // F9 and F1 are bound only when the window supplies a print action or a window id.
    if (keys.print)
        bindKey(window, QKeySequence(Qt::Key_F9), keys.print);
    if (!keys.detailWindowId.isEmpty())
        bindKey(window, QKeySequence(Qt::Key_F1), [id = keys.detailWindowId] { WindowRegistry::open(id); });
}

bool openReportQuery(DataGrid *grid, const ReportQuery &query)
{
    SqlStatement statement(Session::db(), query.sql);
    // Every parameter is bound by name. openOrShow then opens the grid or shows the failure, and
    // its result is returned as-is.
    for (auto it = query.params.cbegin(); it != query.params.cend(); ++it)
        statement.bind(it.key(), it.value());
    return openOrShow(grid, statement);
}
