/*
 * Shows, for a date range, the per-day turnover and its totals computed by Turnover::compute.
 * columnTitles() gives both the grid headers and, through index i + 1, the labels of the totals.
 * amounts() puts a Turnover::Day's figures in the column order after "Tanggal" and is used for
 * each row and for the totals. The titles, amounts() and the six total labels must therefore stay
 * in the same order and count. Nothing is computed until showInGrid runs.
 */
#include "formlabarugiomzet.h"

#include "buttons.h"
#include "entryfields.h"
#include "messages.h"
#include "numbertext.h"
#include "session.h"
#include "turnover.h"

#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Built once and shared by the grid headers and the total captions.
const QStringList &columnTitles()
{
    static const QStringList titles{QStringLiteral("Tanggal"), QStringLiteral("Penjualan"), QStringLiteral("Potongan"),
                                    QStringLiteral("ReturJual"), QStringLiteral("HPP"),     QStringLiteral("Biaya"),
                                    QStringLiteral("Profit")};
    return titles;
}

QString money(const Decimal &value) { return NumberText::moneyText(value); }

// The amounts of a row in the order of the columns after "Tanggal".
QList<Decimal> amounts(const Turnover::Day &day)
{
    // profit() comes from Turnover::Day itself; this list only orders the figures for display.
    return {day.penjualan, day.potongan, day.returJual, day.hpp, day.biaya, day.profit()};
}

} // namespace

TFormLabaRugiOmzet::TFormLabaRugiOmzet(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormLabaRugiOmzet"));
    setWindowTitle(QStringLiteral("Form Laba-Rugi Omzet"));

    const QDate today = QDate::currentDate();
    m_from = dateEdit(this, QStringLiteral("TanggalDari"));
    // The range opens as the 30 days before today through today.
    m_from->setDate(today.addDays(-30));
    m_to = dateEdit(this, QStringLiteral("TanggalSampai"));
    m_to->setDate(today);

    QPushButton *showButton = makeButton(this, QStringLiteral("TombolShow"), QStringLiteral("Show In Grid"));
    QPushButton *closeButton = makeButton(this, QStringLiteral("TombolKeluar"), QStringLiteral("Keluar"));
    connect(showButton, &QPushButton::clicked, this, &TFormLabaRugiOmzet::showInGrid);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    m_grid = new QTableWidget(0, int(columnTitles().size()), this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setHorizontalHeaderLabels(columnTitles());
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setAlternatingRowColors(true);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto *range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("Tanggal Transaksi"), this));
    range->addWidget(m_from);
    range->addWidget(new QLabel(QStringLiteral("s/d"), this));
    range->addWidget(m_to);
    range->addWidget(showButton);
    range->addStretch(1);

    // Six names, one per amount column. Index i labels the total of grid column i + 1, so
    // totalNames[0] belongs to "Penjualan".
    static const char *totalNames[] = {"TotalPenjualan", "TotalPotongan", "TotalReturJual",
                                       "TotalHPP",       "TotalBiaya",    "TotalProfit"};
    auto *totals = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto *label = new QLabel(QStringLiteral("0,00"), this);
        label->setObjectName(QString::fromLatin1(totalNames[i]));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The caption is "Total " plus the column title, for example "Total HPP".
        totals->addWidget(new QLabel(QStringLiteral("Total ") + columnTitles().at(i + 1), this), 0, i);
        totals->addWidget(label, 1, i);
        m_totals << label;
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(m_grid, 1);
    layout->addLayout(totals);
    layout->addLayout(buttonRow({}, {closeButton}));
    resize(900, 520);
}

void TFormLabaRugiOmzet::showInGrid()
{
    QString error;
    const std::optional<Turnover::Table> table = Turnover::compute(Session::db(), m_from->date(), m_to->date(), &error);
    // When the computation fails, the previous table and totals stay on screen.
    if (!table) {
        messages().error(error);
        return;
    }
    // The table has as many rows as the range has sales days.
    m_grid->setRowCount(0);
    // Sizing to 0 first removes every item of the previous table before the new row count is set.
    m_grid->setRowCount(int(table->days.size()));
    for (int r = 0; r < table->days.size(); ++r) {
        const Turnover::Day &day = table->days.at(r);
        // Each row's date is shown as day/month/year, for example "05/03/2024".
        m_grid->setItem(r, 0, new QTableWidgetItem(day.date.toString(QStringLiteral("dd/MM/yyyy"))));
        const QList<Decimal> values = amounts(day);
        for (int c = 0; c < values.size(); ++c) {
            auto *item = new QTableWidgetItem(money(values.at(c)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(r, c + 1, item);
        }
    }
    // The totals are mapped by the same amounts(), so m_totals.at(i) receives the total of grid
    // column i + 1.
    const QList<Decimal> totals = amounts(table->totals);
    for (int i = 0; i < totals.size(); ++i)
        m_totals.at(i)->setText(money(totals.at(i)));
}
