/*
 * Runs the per-category sales report in a dialog. "Show In Grid" builds the table for the period
 * in the fields and fills a QStandardItemModel with one item per value, and "Tampilkan" saves the
 * HTML page of the last built table in the program folder. The table is kept in m_table between
 * the two, so the page shows what the grid last showed, not whatever the fields now hold.
 */
#include "categorysaleswindow.h"

#include "buttons.h"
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
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace CategorySales;

TFormPenjualanPerKategori::TFormPenjualanPerKategori(QWidget *parent)
    : QDialog(parent), m_period(new ReportPeriodFields(this)), m_grid(new QTableView(this)),
      m_model(new QStandardItemModel(this))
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
    // Only a show made by the program resets the period; a show coming from the window system,
    // such as a restore, keeps what was typed.
    if (event->spontaneous())
        return;
    m_period->reset();
}

QString TFormPenjualanPerKategori::pagePath() const
{
    return QDir(Session::programFolder()).filePath(fileName());
}

// On failure the earlier table and grid are dropped, so neither the grid nor a later "Tampilkan"
// shows figures from an earlier period.
bool TFormPenjualanPerKategori::showInGrid()
{
    QString error;
    auto table = build(Session::db(), m_period->period(), &error);
    if (!table) {
        m_table.reset();
        m_model->clear();
        messages().error(error);
        return false;
    }
    m_table = std::move(*table);
    fillGrid();
    return true;
}

// Needs m_table to be set; showInGrid calls it only after a successful build.
void TFormPenjualanPerKategori::fillGrid()
{
    const Table &t = *m_table;
    // clear() drops the headings and the rows, so the column count follows the new table's
    // categories and groups.
    m_model->clear();
    QStringList headings{QStringLiteral("No"), QStringLiteral("idcustomer"), QStringLiteral("namalengkap"),
                         QStringLiteral("nomorrekening")};
    // Widths are kept parallel to the headings and doubled when applied; the pairs and totals get
    // 60 and 80 per column.
    QList<int> widths{20, 40, 90, 60};
    for (const Category &c : t.categories) {
        headings << c.name << c.discountCaption();
        widths << 60 << 60;
    }
    headings << QStringLiteral("Total") << QStringLiteral("Total Disc");
    widths << 80 << 80;
    // The category groups show the sales of their categories.
    for (const Group &g : t.groups) {
        headings << QStringLiteral("H ") + g.name;
        widths << 60;
    }
    m_model->setHorizontalHeaderLabels(headings);

    const auto number = [](const Decimal &value) {
        auto *item = new QStandardItem(NumberText::FormatUang(NumberText::plain(value)));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return item;
    };
    for (int n = 0; n < t.rows.size(); ++n) {
        const Row &r = t.rows.at(n);
        QList<QStandardItem *> cells{new QStandardItem(QString::number(n + 1)), new QStandardItem(r.idCustomer),
                                     new QStandardItem(r.name), new QStandardItem(r.account)};
        for (int i = 0; i < t.categories.size(); ++i)
            cells << number(r.sales.at(i)) << number(r.discount.at(i));
        cells << number(r.totalSales()) << number(r.totalDiscount());
        for (int g = 0; g < t.groups.size(); ++g)
            cells << number(t.groupDiscount(r, g));
        // Every item is made read-only, so the grid only shows the figures.
        for (QStandardItem *cell : cells)
            cell->setEditable(false);
        m_model->appendRow(cells);
    }
    for (int c = 0; c < widths.size(); ++c)
        m_grid->setColumnWidth(c, widths.at(c) * 2);
}

bool TFormPenjualanPerKategori::tampilkan()
{
    // Before any "Show In Grid" the page has the heading of the period in
    // the fields and no customers.
    const Table table = m_table ? *m_table : Table{m_period->period(), {}, {}, {}};
    const QString path = pagePath();
    // save() returns the error text, if any; the message names the path in native form together
    // with that text.
    if (const auto error = page(table).save(path)) {
        messages().error(QStringLiteral("File html tidak dapat disimpan: %1\n%2").arg(QDir::toNativeSeparators(path), *error));
        return false;
    }
    messages().information(successText(path));
    return true;
}
