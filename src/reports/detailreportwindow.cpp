/*
 * Builds the detail-report dialog for one trade side and turns each button into a report request.
 * The constructor lays out a PartnerFilter and ReportPeriodFields, adds a size combo only on the
 * sales side, and wires the buttons to printDetail, printGrand, printGrandConsignment and
 * exportView. Each of those reads the partner and period at click time, so the report uses
 * whatever the fields show at that moment. showEvent refreshes the partner list and resets the
 * period on each programmatic show, so the filter always starts from current master data.
 */
#include "detailreportwindow.h"

#include "buttons.h"
#include "grandexport.h"
#include "messages.h"
#include "partnerfilter.h"
#include "reportperiod.h"
#include "reportpreview.h"
#include "session.h"
#include "settingawal.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using TransactionReports::DetailLayout;

// Sales windows filter by customer and purchase windows by supplier. The filter and period fields
// are parented to the dialog, so Qt deletes them along with it.
DetailReportWindow::DetailReportWindow(TradeSide side, const QString &objectName, const QString &caption, QWidget *parent)
    : QDialog(parent), m_side(side),
      m_partner(new PartnerFilter(side == TradeSide::Sales ? PartnerFilter::Kind::Customer : PartnerFilter::Kind::Supplier, this)),
      m_period(new ReportPeriodFields(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    const bool sales = side == TradeSide::Sales;

    auto *fields = new QFormLayout;
    fields->addRow(m_partner);
    fields->addRow(QStringLiteral("Periode"), m_period);
    // Only the sales side creates m_size. Elsewhere it stays null, and chosenSize reads null as
    // the Full layout.
    if (sales) {
        m_size = new QComboBox(this);
        m_size->setObjectName(QStringLiteral("ComboSize"));
        m_size->addItems({QStringLiteral("Full Size"), QStringLiteral("Small Size")});
        fields->addRow(QStringLiteral("Size"), m_size);
    }

    auto *detail = makeButton(this, QStringLiteral("TombolPrintDetail"), QStringLiteral("Print Detail"));
    auto *grand = makeButton(this, QStringLiteral("TombolPrintGrand"), QStringLiteral("Print Grand"));
    auto *exportButton = makeButton(this, QStringLiteral("TombolExport"), QStringLiteral("Export - View"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    // Button order in the row is Print Detail, then Penjualan - HPP (sales only), then Print
    // Grand, then Grand + Titipan and Print Grand Satuan Terkecil (sales only), then Export -
    // View. The close button goes in the separate right-hand group.
    QList<QWidget *> buttons{detail};
    if (sales) {
        auto *cost = makeButton(this, QStringLiteral("TombolHpp"), QStringLiteral("Penjualan - HPP"));
        // The HPP button always prints the Cost layout, whatever the Size combo shows.
        connect(cost, &QPushButton::clicked, this, [this] { printDetail(DetailLayout::Cost); });
        buttons << cost;
    }
    buttons << grand;
    if (sales) {
        auto *smallest = makeButton(this, QStringLiteral("TombolPrintGrandSatuanTerkecil"),
                                    QStringLiteral("Print Grand Satuan Terkecil"));
        connect(smallest, &QPushButton::clicked, this, [this] { printGrand(true); });
        auto *consignment = makeButton(this, QStringLiteral("TombolGrandTitipan"), QStringLiteral("Grand + Titipan"));
        connect(consignment, &QPushButton::clicked, this, &DetailReportWindow::printGrandConsignment);
        buttons << consignment << smallest;
    }
    buttons << exportButton;

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttonRow(buttons, {close}));

    connect(detail, &QPushButton::clicked, this, [this] { printDetail(chosenSize()); });
    connect(grand, &QPushButton::clicked, this, [this] { printGrand(false); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportView(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The report key's show action does the same as Print Detail, using the size chosen at that
    // moment.
    installReportKeys(this, {.show = [this] { printDetail(chosenSize()); }});
}

void DetailReportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only programmatic shows reload partners and reset the period. A spontaneous show from the
    // window system, such as restoring a minimised window, keeps what the user entered.
    if (!event->spontaneous()) {
        m_partner->reload();
        m_period->reset();
    }
}

DetailLayout DetailReportWindow::chosenSize() const
{
    // Index 1 is "Small Size". With no combo (purchases) or with index 0, the layout is Full.
    return m_size && m_size->currentIndex() == 1 ? DetailLayout::Small : DetailLayout::Full;
}

void DetailReportWindow::printDetail(DetailLayout layout)
{
    const auto partner = m_partner->partner();
    // When no partner is chosen (All), the !partner flag picks the all-partners template variant.
    // The same optional value narrows the detail query.
    showReport(prepareTemplateReport(TransactionReports::detailTemplate(m_side, !partner, layout),
                                     {.queries = {TransactionReports::detail(m_side, m_period->period(), partner)},
                                      .emptyMessage = TransactionReports::emptyMessage()}));
}

void DetailReportWindow::printGrand(bool smallestUnit)
{
    const auto partner = m_partner->partner();
    // The period is read once, so the query and the heading variables get the same dates.
    const ReportPeriod period = m_period->period();
    showReport(prepareReport(TransactionReports::grandLayout(m_side, smallestUnit),
                             {.queries = {TransactionReports::grand(m_side, period, partner, smallestUnit)},
                              .variables = TransactionReports::grandVariables(period, partner),
                              .emptyMessage = TransactionReports::emptyMessage()}));
}

void DetailReportWindow::printGrandConsignment()
{
    const ReportPeriod period = m_period->period();
    // The consignment grand ignores the partner filter: the query takes only the period, and the
    // heading variables get nullopt for the partner.
    showReport(prepareReport(TransactionReports::grandConsignmentLayout(),
                             {.queries = {TransactionReports::grandConsignment(period)},
                              .variables = TransactionReports::grandVariables(period, std::nullopt),
                              .emptyMessage = TransactionReports::emptyMessage()}));
}

void DetailReportWindow::exportView()
{
    QString error;
    // Settings are read first because the export needs the business name for the file name and
    // heading. If the read fails, the error is shown and nothing is written.
    const auto settings = SettingAwal::read(Session::db(), &error);
    if (!settings) {
        messages().error(error);
        return;
    }
    const auto result = GrandExport::write(Session::db(), m_side, Session::programFolder(), settings->nama,
                                           m_period->period(), m_partner->partner(), m_partner->partnerName());
    // On failure the message shows the intended path in native separators, followed by the server
    // or file error text.
    if (!result.ok()) {
        messages().error(QStringLiteral("File html tidak dapat disimpan: %1\n%2")
                             .arg(QDir::toNativeSeparators(result.path), result.error));
        return;
    }
    messages().information(GrandExport::successText(m_side, result.path));
}
