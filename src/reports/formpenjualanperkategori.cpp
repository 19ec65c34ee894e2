/*
 * Builds a table of sales per customer and category for a period, shows it in a grid, and writes
 * it as a page. showInGrid asks CategorySales::build for the table and stores it in the model that
 * the grid displays. tampilkan saves the page for whatever table the model holds at that moment.
 * The period fields reset on each programmatic show, while the model keeps its last table across
 * shows.
 */
#include "formpenjualanperkategori.h"

#include "buttons.h"
#include "categorysalesmodel.h"
#include "datagrid.h"
#include "messages.h"
#include "numbertext.h"
#include "reportperiod.h"
#include "session.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

using namespace CategorySales;

TFormPenjualanPerKategori::TFormPenjualanPerKategori(QWidget *parent)
    : QDialog(parent), m_period(new ReportPeriodFields(this)), m_grid(new QTableView(this)),
      m_model(new CategorySalesModel(this))
{
    setObjectName(QStringLiteral("TFormPenjualanPerKategori"));
    setWindowTitle(QStringLiteral("FormPenjualanPerKategori"));
    resize(1000, 600);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setModel(m_model);
    styleListGrid(m_grid);

    auto *show = makeButton(this, QStringLiteral("TombolShowInGrid"), QStringLiteral("Show In Grid"));
    auto *page = makeButton(this, QStringLiteral("TombolTampilkan"), QStringLiteral("Tampilkan"));
    auto *close = makeButton(this, QStringLiteral("TombolKeluar"), QStringLiteral("Keluar"));
    connect(show, &QPushButton::clicked, this, [this] { showInGrid(); });
    connect(page, &QPushButton::clicked, this, [this] { tampilkan(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttonRow({new QLabel(QStringLiteral("Tanggal"), this), m_period, show, page}, {}));
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttonRow({}, {close}));
}

void TFormPenjualanPerKategori::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_period->reset();
}

QString TFormPenjualanPerKategori::pagePath() const
{
    return QDir(Session::programFolder()).filePath(fileName());
}

bool TFormPenjualanPerKategori::showInGrid()
{
    QString error;
    // If building fails, the model is cleared. A later tampilkan then writes an empty table for
    // the current period instead of figures from an earlier one.
    auto table = build(Session::db(), m_period->period(), &error);
    if (!table) {
        m_model->setTable(std::nullopt);
        messages().error(error);
        return false;
    }
    m_model->setTable(std::move(table));
    fillGrid();
    return true;
}

void TFormPenjualanPerKategori::fillGrid()
{
    // Column widths come from the model and are reapplied every time a new table is set.
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_grid->setColumnWidth(c, m_model->columnWidth(c));
}

bool TFormPenjualanPerKategori::tampilkan()
{
    // Before any "Show In Grid" the page has the heading of the period in
    // the fields and no customers.
    const Table table = m_model->table() ? *m_model->table() : Table{m_period->period(), {}, {}, {}};
    const QString path = pagePath();
    // save returns an optional error text. A present value means the file was not written, and the
    // message shows the path in native separators.
    if (const auto error = page(table).save(path)) {
        messages().error(QStringLiteral("File html tidak dapat disimpan: %1\n%2").arg(QDir::toNativeSeparators(path), *error));
        return false;
    }
    messages().information(successText(path));
    return true;
}
