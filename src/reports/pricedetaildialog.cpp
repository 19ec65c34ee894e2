/*
 * Builds the dialog that shows one item and unit's lowest and highest price in a period, with the
 * notes behind each. The constructor lays out five fields and two grids that share the side's
 * columns. load() copies an Item into the fields, then opens one notes query per grid at that
 * grid's price. The side is fixed at construction, so every load reads the same sales or purchase
 * tables.
 */
#include "pricedetaildialog.h"

#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "numbertext.h"
#include "pricereports.h"
#include "reportperiod.h"

#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The field names must match the aliases notesAtSql selects (IDNota, JenisNotaTeks, NamaLengkap),
// or the columns stay empty. Sales add the note type text, and purchases add the supplier's proof
// number.
QList<GridColumn> noteColumns(TradeSide side)
{
    GridColumn date = GridColumn::text(QStringLiteral("Tanggal"), QStringLiteral("Tanggal"), 85);
    // Only the day part of Tanggal is shown, so two notes at different times of one day look
    // alike.
    date.format = [](const QVariant &v) { return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy")); };
    QList<GridColumn> columns{date, GridColumn::text(QStringLiteral("IDNota"), QStringLiteral("No. Sistem"), 95),
                              GridColumn::text(QStringLiteral("NoBuktiToko"), QStringLiteral("No. Bukti Toko"), 110)};
    if (side == TradeSide::Sales)
        columns << GridColumn::text(QStringLiteral("JenisNotaTeks"), QStringLiteral("Jenis Nota"), 130)
                << GridColumn::text(QStringLiteral("NamaLengkap"), QStringLiteral("Nama Customer"), 220);
    else
        columns << GridColumn::text(QStringLiteral("NoBuktiSupplier"), QStringLiteral("No. Bukti Supplier"), 120)
                << GridColumn::text(QStringLiteral("NamaLengkap"), QStringLiteral("Nama Supplier"), 220);
    return columns;
}

} // namespace

PriceDetailDialog::PriceDetailDialog(TradeSide side, const QString &objectName, const QString &caption, QWidget *parent)
    : QDialog(parent), m_side(side), m_kategori(shownEdit(this, QStringLiteral("EditKategori"))),
      m_typeBarang(shownEdit(this, QStringLiteral("EditNamaBarang"))), m_satuan(shownEdit(this, QStringLiteral("EditSatuan"))),
      m_terMurah(shownEdit(this, QStringLiteral("EditHargaTerMurah"))),
      m_terMahal(shownEdit(this, QStringLiteral("EditHargaTerMahal"))), m_cheapest(new DataGrid(this)),
      m_dearest(new DataGrid(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
    resize(760, 620);
    m_terMurah->setAlignment(Qt::AlignRight);
    m_terMahal->setAlignment(Qt::AlignRight);
    m_cheapest->setObjectName(QStringLiteral("GridTerMurah"));
    m_dearest->setObjectName(QStringLiteral("GridTerMahal"));
    // Each grid gets its own column list; noteColumns is called once per grid.
    m_cheapest->setColumns(noteColumns(side));
    m_dearest->setColumns(noteColumns(side));

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Kategori"), m_kategori);
    fields->addRow(QStringLiteral("Nama Barang"), m_typeBarang);
    fields->addRow(QStringLiteral("Satuan"), m_satuan);
    fields->addRow(QStringLiteral("Harga Ter-Murah"), m_terMurah);
    fields->addRow(QStringLiteral("Harga Ter-Mahal"), m_terMahal);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(new QLabel(QStringLiteral("Harga Ter-Murah :"), this));
    // Both grids have stretch 1, so they share the spare height equally.
    layout->addWidget(m_cheapest, 1);
    layout->addWidget(new QLabel(QStringLiteral("Harga Ter-Mahal :"), this));
    layout->addWidget(m_dearest, 1);
    layout->addLayout(buttonRow({}, {close}));
}

bool PriceDetailDialog::load(const Item &item, const ReportPeriod &period)
{
    m_kategori->setText(item.kategori);
    m_typeBarang->setText(item.typeBarang);
    m_satuan->setText(item.satuan);
    m_terMurah->setText(NumberText::moneyText(item.terMurah));
    m_terMahal->setText(NumberText::moneyText(item.terMahal));
    // Pairs each grid with the price its notes are searched at. For example, TerMurah 10.000 fills
    // the first grid with the notes at 10.000, and TerMahal 12.500 fills the second with those at
    // 12.500. When both prices are equal, the two grids list the same notes.
    const std::pair<DataGrid *, Decimal> grids[] = {{m_cheapest, item.terMurah}, {m_dearest, item.terMahal}};
    for (const auto &[grid, price] : grids) {
        // A failure stops the loop, so if the cheapest query fails, the dearest grid is left as it
        // was. openReportQuery has already shown the error.
        if (!openReportQuery(grid, PriceReports::notesAt(m_side, item.idTypeBarang, item.idSatuan, period, price)))
            return false;
    }
    return true;
}
