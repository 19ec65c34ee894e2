/*
 * Runs a daily report dialog for one trade side. tampilkan prepares the side's daily template with
 * the chosen day's query, renders it and gives the result to the preview area; cetak prints that
 * same rendered report. m_shown owns the rendered report and the area holds only a pointer to it,
 * so the area is cleared before m_shown changes.
 */
#include "dailyreportwindow.h"

#include "buttons.h"
#include "messages.h"
#include "reportpagearea.h"
#include "reportperiod.h"
#include "reportpreview.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

DailyReportWindow::DailyReportWindow(TradeSide side, const QString &objectName, const QString &caption, QWidget *parent)
    : QDialog(parent), m_side(side), m_day(new ReportDayField(this)), m_area(new ReportPageArea(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    resize(900, 640);
    m_area->setObjectName(QStringLiteral("AreaPreview"));
    auto *show = makeButton(this, QStringLiteral("TombolTampilkan"), QStringLiteral("Tampilkan [Enter]"), ButtonRole::Default);
    auto *print = makeButton(this, QStringLiteral("TombolCetak"), QStringLiteral("Cetak"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));

    auto *layout = new QVBoxLayout(this);
    auto *row = buttonRow({new QLabel(QStringLiteral("Tanggal"), this), m_day, show, print}, {close});
    layout->addLayout(row);
    layout->addWidget(m_area, 1);

    connect(show, &QPushButton::clicked, this, [this] { tampilkan(); });
    connect(print, &QPushButton::clicked, this, [this] { cetak(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Gives the keys the same actions as the "Tampilkan" and "Cetak" buttons.
    installReportKeys(this, {.show = [this] { tampilkan(); }, .print = [this] { cetak(); }});
}

void DailyReportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show made by the program empties the pane and resets the day; a restore from the
    // window system keeps both.
    if (!event->spontaneous()) {
        clearShown();
        m_day->reset();
    }
}

void DailyReportWindow::clearShown()
{
    // The area drops its pointer before m_shown is reset, so it never points at a destroyed
    // report.
    m_area->setReport(nullptr);
    m_shown.reset();
}

const RenderedReport *DailyReportWindow::shownReport() const
{
    return m_shown ? &*m_shown : nullptr;
}

bool DailyReportWindow::tampilkan()
{
    // Clearing first means any failure below leaves the pane empty rather than showing the
    // previous day.
    clearShown();
    const auto report = prepareTemplateReport(TransactionReports::dailyTemplate(m_side),
                                              {.queries = {TransactionReports::daily(m_side, m_day->edit()->date())},
                                               .emptyMessage = TransactionReports::emptyMessage()});
    if (!report) {
        messages().error(report.error());
        return false;
    }
    auto rendered = report->render();
    if (!rendered) {
        messages().error(rendered.error());
        return false;
    }
    m_shown = std::move(*rendered);
    m_area->setReport(&*m_shown);
    return true;
}

void DailyReportWindow::cetak()
{
    // The report is laid out again so the print matches the day now chosen; when that fails the
    // error has already been shown and nothing is printed.
    if (tampilkan())
        printReport(*m_shown);
}
