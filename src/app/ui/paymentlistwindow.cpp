/*
 * Shows a side's notes for one month, or for all months, in a grid with the sum of their Sisa
 * below. All the filter widgets feed filter(), and every change to them calls refresh, which reads
 * both the grid and the total through PaymentQueries built from that one filter. settleCurrent
 * writes through PaymentStore and then refreshes, and print builds its report from the same
 * filter. The side object supplies the tables, columns, captions and template.
 */
#include "paymentlistwindow.h"

#include "activeuser.h"
#include "buttons.h"
#include "datagrid.h"
#include "messages.h"
#include "monthnames.h"
#include "monthyearfields.h"
#include "numbertext.h"
#include "paymentstore.h"
#include "paymentwidgets.h"
#include "reportpreview.h"
#include "runstatement.h"
#include "session.h"
#include "templatereport.h"
#include "windowkeys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A box of radio buttons, the first one checked; `names` are their objectNames.
QGroupBox *radioBox(QWidget *parent, const QString &title, const QStringList &texts, const QStringList &names,
                    QButtonGroup *group)
{
    // Each button's id is its position in `texts`, so checkedId gives 0 for the first choice, and
    // filter relies on this. `names` must hold at least as many entries as `texts`, and `texts`
    // must not be empty.
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < texts.size(); ++i) {
        auto *button = new QRadioButton(texts.at(i), box);
        button->setObjectName(names.at(i));
        group->addButton(button, i);
        layout->addWidget(button);
    }
    // Checking the first button makes id 0 the starting choice, so a fresh window starts with
    // "Tampil Semua" and order 0.
    group->button(0)->setChecked(true);
    return box;
}

} // namespace

PaymentListWindow::PaymentListWindow(const PaymentSide &side, QWidget *parent)
    : QDialog(parent), m_side(side), m_month(monthField(this, QStringLiteral("EditBulan"))),
      m_year(yearField(this, QStringLiteral("EditTahun"))),
      m_allMonths(new QCheckBox(QStringLiteral("Tampil Semua Bulan Dan Tahun"), this)),
      m_status(new QButtonGroup(this)), m_order(new QButtonGroup(this)), m_grid(new DataGrid(this)),
      m_total(new QLabel(this))
{
    setWindowTitle(side.listCaption);
    resize(1000, 600);
    m_allMonths->setObjectName(QStringLiteral("CheckSemuaBulan"));
    m_grid->setObjectName(QStringLiteral("Daftar"));
    m_grid->setColumns(paymentGridColumns(side.listColumns));
    m_total->setObjectName(side.totalLabelName);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *status = radioBox(this, QString(), {QStringLiteral("Tampil Semua"), QStringLiteral("Tampil Belum Lunas")},
                            {QStringLiteral("RadioTampilSemua"), QStringLiteral("RadioBelumLunas")}, m_status);
    auto *order = radioBox(this, QStringLiteral("  Diurutkan berdasarkan "), side.listOrders,
                           {QStringLiteral("RadioUrutTanggal"), QStringLiteral("RadioUrutBatas"),
                            QStringLiteral("RadioUrutNama")},
                           m_order);
    auto *settle = makeButton(this, QStringLiteral("TombolLunasCepat"), QStringLiteral("Set Lunas Cepat"));
    auto *printButton = makeButton(this, QStringLiteral("TombolCetak"), QStringLiteral("Cetak ke Printer..."));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(settle, &QPushButton::clicked, this, &PaymentListWindow::settleCurrent);
    connect(printButton, &QPushButton::clicked, this, &PaymentListWindow::print);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The F4 key is bound only when the side asks for it; the print button works either way.
    if (side.printWithF4)
        bindKey(this, QKeySequence(Qt::Key_F4), [this] { print(); });

    // Each filter change reads both the list and the total again. The lambdas drop the signal's
    // argument because refresh takes none.
    connect(m_month, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(m_year, &QSpinBox::valueChanged, this, [this] { refresh(); });
    connect(m_allMonths, &QCheckBox::toggled, this, [this] { refresh(); });
    connect(m_status, &QButtonGroup::idClicked, this, [this] { refresh(); });
    connect(m_order, &QButtonGroup::idClicked, this, [this] { refresh(); });

    auto *period = new QVBoxLayout;
    auto *monthRow = new QHBoxLayout;
    monthRow->addWidget(new QLabel(QStringLiteral("Bulan"), this));
    monthRow->addWidget(m_month);
    monthRow->addWidget(new QLabel(QStringLiteral("Tahun"), this));
    monthRow->addWidget(m_year);
    monthRow->addStretch(1);
    period->addLayout(monthRow);
    period->addWidget(m_allMonths);
    auto *filters = new QHBoxLayout;
    filters->addLayout(period, 1);
    filters->addWidget(status);
    filters->addWidget(order);
    auto *totalRow = new QHBoxLayout;
    totalRow->addStretch(1);
    totalRow->addWidget(new QLabel(QStringLiteral("Total Sisa :"), this));
    totalRow->addWidget(m_total);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_grid, 1);
    layout->addLayout(totalRow);
    layout->addLayout(buttonRow({settle, printButton}, {close}));
}

void PaymentListWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows the application asks for re-read the list. Spontaneous ones from the window
    // system, such as restoring a minimised window, leave the list as it was.
    if (!event->spontaneous())
        refresh();
}

PaymentListFilter PaymentListWindow::filter() const
{
    PaymentListFilter f;
    f.allMonths = m_allMonths->isChecked();
    // The combo counts from 0 while months count from 1, so index 0 becomes month 1.
    f.month = m_month->currentIndex() + 1;
    f.year = m_year->value();
    // Id 1 is the second status button, "Tampil Belum Lunas".
    f.openOnly = m_status->checkedId() == 1;
    f.order = m_order->checkedId();
    return f;
}

bool PaymentListWindow::refresh()
{
    // The current row is taken before the query, because reopening the grid moves the cursor. It
    // is put back only when the read succeeded and the row was past the first.
    const int row = m_grid->currentRow();
    const PaymentListFilter f = filter();
    const bool ok = openPaymentQuery(m_grid, PaymentQueries::list(m_side, f));
    if (ok && row > 0)
        m_grid->setCurrentRow(row);
    // The total comes from a separate query with the same filter. The label is emptied when no row
    // is read, and this result has no bearing on the return value, which reflects the grid alone.
    const PaymentQuery total = PaymentQueries::listTotal(m_side, f);
    SqlStatement st(Session::db(), total.sql);
    total.bindTo(st);
    m_total->setText(firstRowOrShow(st) ? NumberText::moneyTextFromDb(st.value(QStringLiteral("Total")))
                                        : QString());
    return ok;
}

void PaymentListWindow::settleCurrent()
{
    // Nothing happens with an empty grid or with no current row.
    if (m_grid->isEmpty() || m_grid->currentRow() < 0)
        return;
    const QString idNota = m_grid->currentValue(m_side.noteKey).toString();
    const PaymentStore::Result r = PaymentStore::settle(Session::db(), m_side, idNota, activeUser().IDUserAktif);
    if (!r.ok)
        messages().error(QStringLiteral("Error: ") + r.error);
    // The list is read again whether the settle succeeded or failed.
    refresh();
}

void PaymentListWindow::print()
{
    const PaymentListFilter f = filter();
    const PaymentQuery rows = PaymentQueries::printRows(m_side, f);
    // The report's period text is "Semua Bulan" for all months; otherwise it is the month's name,
    // a space and the year.
    const QString periode = f.allMonths ? QStringLiteral("Semua Bulan")
                                        : MonthNames::name(f.month) + QLatin1Char(' ') + QString::number(f.year);
    // printRows takes only notes with Sisa above zero, whatever the status choice, in the chosen
    // order. The side's empty message covers a period that has none.
    showReport(prepareTemplateReport(m_side.listTemplate, {
        .queries = {{m_side.listDataset, rows.sql, rows.params}},
        .variables = {{QStringLiteral("periode"), periode}},
        .emptyMessage = m_side.emptyListMessage,
    }));
}
