/*
 * Edits one month's balance sheet in two NeracaGrid views, assets and liabilities, each filled
 * from BalanceSheet::load. Amount edits in either model refresh the totals from the rows as typed.
 * Save, print and Excel first commit any open cell edit. Save stores the month through
 * BalanceSheet::save and then rebuilds from the database. Print reads the stored month by year and
 * month only. Excel saves first and exports the rebuilt rows. m_settingPeriod keeps setPeriod to a
 * single rebuild.
 */
#include "formneraca.h"

#include "balancesheetprint.h"
#include "buttons.h"
#include "gridexport.h"
#include "ledgerwindow.h"
#include "messages.h"
#include "monthnames.h"
#include "monthyearfields.h"
#include "neracagrid.h"
#include "numbertext.h"
#include "reportpreview.h"
#include "session.h"
#include "windowkeys.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString failedSaveText() { return QStringLiteral("Gagal disimpan, terdapat kesalahan!!!"); }

// A side as the spreadsheet writer takes it: name and amount per row, no
// title row; a heading's amount stays empty.
Spreadsheet::TextGrid exportGrid(const QList<BalanceSheet::Row> &rows)
{
    // One row per sheet row and two columns: the name, then the amount.
    Spreadsheet::TextGrid grid(int(rows.size()), 2);
    for (int r = 0; r < rows.size(); ++r) {
        grid.setCell(r, 0, rows.at(r).line.name);
        // Heading rows keep an empty amount cell rather than a zero.
        if (!rows.at(r).heading)
            grid.setCell(r, 1, rows.at(r).amount);
    }
    return grid;
}

} // namespace

TFormNeraca::TFormNeraca(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormNeraca"));
    setWindowTitle(QStringLiteral("Neraca"));

    m_month = monthField(this, QStringLiteral("Bulan"));
    m_year = yearField(this, QStringLiteral("Tahun"));
    // Skipped while setPeriod changes both fields, so only one rebuild runs for the final month
    // and year.
    connect(m_month, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_settingPeriod)
            build();
    });
    connect(m_year, &QSpinBox::valueChanged, this, [this] {
        if (!m_settingPeriod)
            build();
    });

    m_assets = new NeracaGrid(this);
    m_assets->setObjectName(QStringLiteral("GridAktiva"));
    m_liabilities = new NeracaGrid(this);
    m_liabilities->setObjectName(QStringLiteral("GridPassiva"));
    m_totalAssets = new QLabel(QStringLiteral("0,00"), this);
    m_totalAssets->setObjectName(QStringLiteral("TotalAktiva"));
    m_totalLiabilities = new QLabel(QStringLiteral("0,00"), this);
    m_totalLiabilities->setObjectName(QStringLiteral("TotalPassiva"));
    for (QLabel *total : {m_totalAssets, m_totalLiabilities})
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The totals follow typing in either grid without a save.
    connect(m_assets->sheetModel(), &NeracaModel::amountEdited, this, &TFormNeraca::refreshTotals);
    connect(m_liabilities->sheetModel(), &NeracaModel::amountEdited, this, &TFormNeraca::refreshTotals);

    QPushButton *saveButton = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan [Ctrl + Enter]"));
    QPushButton *printButton = makeButton(this, QStringLiteral("TombolCetak"), QStringLiteral("Cetak..."));
    QPushButton *excelButton = makeButton(this, QStringLiteral("TombolExcel"), QStringLiteral("Excel"));
    QPushButton *closeButton = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(excelButton, &QPushButton::clicked, this, [this] { exportToExcel(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { save(); });
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Enter), [this] { save(); });

    auto *period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("Bulan"), this));
    period->addWidget(m_month);
    period->addWidget(new QLabel(QStringLiteral("Tahun"), this));
    period->addWidget(m_year);
    period->addStretch(1);

    auto *sides = new QGridLayout;
    sides->addWidget(new QLabel(QStringLiteral("Aktiva"), this), 0, 0);
    sides->addWidget(new QLabel(QStringLiteral("Passiva"), this), 0, 1);
    sides->addWidget(m_assets, 1, 0);
    sides->addWidget(m_liabilities, 1, 1);
    auto *assetTotal = new QHBoxLayout;
    assetTotal->addWidget(new QLabel(QStringLiteral("Total Aktiva"), this));
    assetTotal->addWidget(m_totalAssets, 1);
    auto *liabilityTotal = new QHBoxLayout;
    liabilityTotal->addWidget(new QLabel(QStringLiteral("Total Passiva"), this));
    liabilityTotal->addWidget(m_totalLiabilities, 1);
    sides->addLayout(assetTotal, 2, 0);
    sides->addLayout(liabilityTotal, 2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(period);
    layout->addLayout(sides, 1);
    layout->addLayout(buttonRow({saveButton, printButton, excelButton}, {closeButton}));
    resize(900, 560);
}

int TFormNeraca::year() const { return m_year->value(); }

int TFormNeraca::month() const { return m_month->currentIndex() + 1; }

void TFormNeraca::setPeriod(int year, int month)
{
    m_settingPeriod = true;
    m_year->setValue(year);
    m_month->setCurrentIndex(month - 1);
    m_settingPeriod = false;
    build();
}

// Assets first, then liabilities, in the order BalanceSheet::Sheet takes them.
BalanceSheet::Sheet TFormNeraca::sheet() const
{
    return {m_assets->sheetModel()->rows(), m_liabilities->sheetModel()->rows()};
}

void TFormNeraca::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shown again by the window system (restored from the task bar): the
    // typed amounts stay; only opening loads.
    if (!event->spontaneous())
        build();
}

// On a failed load the message is shown and both grids keep their current rows and totals.
void TFormNeraca::build()
{
    QString error;
    const std::optional<BalanceSheet::Sheet> loaded = BalanceSheet::load(Session::db(), year(), month(), &error);
    if (!loaded) {
        messages().error(error);
        return;
    }
    m_assets->sheetModel()->setRows(loaded->assets);
    m_liabilities->sheetModel()->setRows(loaded->liabilities);
    // The first line under the heading is where typing starts.
    m_assets->setCurrentRow(loaded->assets.size() > 1 ? 1 : 0);
    m_liabilities->setCurrentRow(0);
    refreshTotals();
}

// Uses rowsAsTyped(), so the totals include amounts typed but not yet saved.
void TFormNeraca::refreshTotals()
{
    m_totalAssets->setText(
        NumberText::moneyText(BalanceSheet::total(m_assets->sheetModel()->rowsAsTyped())));
    m_totalLiabilities->setText(
        NumberText::moneyText(BalanceSheet::total(m_liabilities->sheetModel()->rowsAsTyped())));
}

// Pushes any cell editor still open into its model. Without it, save, print and export would miss
// the last typed amount.
void TFormNeraca::commitEdits()
{
    m_assets->commitEdit();
    m_liabilities->commitEdit();
}

bool TFormNeraca::save()
{
    commitEdits();
    // Cleared before the save, so a failure leaves savedSuccessfully() false.
    m_saved = false;
    const BalanceSheet::SaveResult result = BalanceSheet::save(Session::db(), year(), month(), sheet());
    if (!result.ok) {
        // A row of -1 means the error has no row; otherwise the grid of that side is put on the
        // failing row.
        if (result.row >= 0) {
            NeracaGrid *grid = result.assets ? m_assets : m_liabilities;
            grid->setCurrentRow(result.row);
            grid->setFocus();
        }
        messages().error(failedSaveText() + QLatin1Char('\n') + result.error);
        return false;
    }
    m_saved = true;
    // After a successful save the sheet is reloaded, so the screen shows what was stored.
    build();
    return true;
}

void TFormNeraca::print()
{
    commitEdits();
    // The report is prepared from year and month alone. Amounts typed but not saved are not
    // printed.
    showReport(BalanceSheetPrint::prepare(year(), month()));
}

void TFormNeraca::exportToExcel()
{
    commitEdits();
    // Cancel stops the export. Yes saves, and a failed save stops it too, so only a stored month
    // is written.
    if (!messages().askYesCancel(QStringLiteral("Sebelum di convert ke excel, data harus disimpan dahulu!!!\n"
                                               "Apakah data akan disimpan dahulu?")))
        return;
    if (!save())
        return;
    QString file = messages().saveFile(QStringLiteral("Simpan"), QString(),
                                       QStringLiteral("Excel File (*.xls);;Excel Workbook (*.xlsx)"));
    // An empty name means the file dialog was cancelled.
    if (file.isEmpty())
        return;
    // A name without a suffix gets ".xls": "neraca" becomes "neraca.xls", while "neraca.xlsx" is
    // kept as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".xls");
    // The rows come from the models after the save's rebuild. The title lines are "Neraca" and the
    // month's name followed by a space and the year.
    const Spreadsheet::ExportResult result = Spreadsheet::ExcelNeraca(
        exportGrid(m_assets->sheetModel()->rows()), exportGrid(m_liabilities->sheetModel()->rows()), file,
        {QStringLiteral("Neraca"),
         MonthNames::name(month()) + QLatin1Char(' ') + QString::number(year())},
        Ledger::sessionExportFonts());
    if (result.saved)
        messages().information(QStringLiteral("Data telah disimpan!!!"));
    else
        messages().error(result.error);
}
