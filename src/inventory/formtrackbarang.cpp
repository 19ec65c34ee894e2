/*
 * Shows one item's movements in one unit over a period, with a total. ItemUnitPicker holds the
 * category, the search text, the item list, the item name and the unit. A change of category or
 * search text rebuilds the list and picks its current item. Picking sets m_itemId and loads the
 * item's units. A change of unit or date calls refresh, which runs ItemTrack's query into the grid
 * and fills the total. The item id and the picker's unit id together decide whether anything is
 * read.
 */
#include "formtrackbarang.h"

#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "itemunitpicker.h"
#include "itemtrack.h"
#include "numbertext.h"
#include "runstatement.h"
#include "session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

TFormTrackBarang::TFormTrackBarang(QWidget *parent)
    : QDialog(parent), m_picker(new ItemUnitPicker(this)),
      m_from(dateEdit(this, QStringLiteral("EditTanggalAwal"), QDate::currentDate())),
      m_to(dateEdit(this, QStringLiteral("EditTanggalAkhir"), QDate::currentDate())), m_movements(new DataGrid(this)),
      m_total(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TFormTrackBarang"));
    setWindowTitle(QStringLiteral("FormTrackBarang"));
    resize(1100, 640);

    m_movements->setObjectName(QStringLiteral("RzDBGrid1"));
    m_movements->setColumns({GridColumn::text(QStringLiteral("tanggal"), QStringLiteral("Tanggal"), 130),
                             GridColumn::text(QStringLiteral("nobuktitoko"), QStringLiteral("Nota"), 110),
                             GridColumn::number(QStringLiteral("qty"), QStringLiteral("Qty")),
                             GridColumn::text(QStringLiteral("h1"), QStringLiteral("Harga Net"), 100),
                             GridColumn::text(QStringLiteral("h22"), QStringLiteral("Sub Total"), 110),
                             GridColumn::text(QStringLiteral("nama"), QStringLiteral("Nama"), 220)});
    m_total->setObjectName(QStringLiteral("EditTotal"));
    m_total->setReadOnly(true);
    m_total->setAlignment(Qt::AlignRight);

    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // A change of category or search text calls searchChanged, which rebuilds the list and picks
    // the new current item, so the movements never stay on an item that has left the list.
    connect(m_picker->category, &QComboBox::currentIndexChanged, this, &TFormTrackBarang::searchChanged);
    connect(m_picker->search, &QLineEdit::textChanged, this, &TFormTrackBarang::searchChanged);
    connect(m_picker->items, &QAbstractItemView::doubleClicked, this, &TFormTrackBarang::pickCurrentItem);
    // A pick request from the picker, such as Enter in the search field, works the same as a
    // double click on the list.
    connect(m_picker, &ItemUnitPicker::pickRequested, this, &TFormTrackBarang::pickCurrentItem);
    // A change of unit or date re-reads only the movements and keeps the item.
    connect(m_picker->unit, &QComboBox::currentIndexChanged, this, &TFormTrackBarang::refresh);
    connect(m_from, &QDateEdit::dateChanged, this, &TFormTrackBarang::refresh);
    connect(m_to, &QDateEdit::dateChanged, this, &TFormTrackBarang::refresh);

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Filter Kategori"), this));
    left->addWidget(m_picker->category);
    left->addWidget(new QLabel(QStringLiteral("Pencarian"), this));
    left->addWidget(m_picker->search);
    left->addWidget(m_picker->items, 1);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Nama Barang"), m_picker->itemName);
    fields->addRow(QStringLiteral("Satuan"), m_picker->unit);
    auto *period = new QHBoxLayout;
    period->addWidget(m_from);
    period->addWidget(new QLabel(QStringLiteral("s/d"), this));
    period->addWidget(m_to);
    period->addStretch(1);
    fields->addRow(QStringLiteral("Tanggal"), period);
    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(m_movements, 1);
    auto *total = new QFormLayout;
    total->addRow(QStringLiteral("Total"), m_total);
    right->addLayout(total);
    auto *body = new QHBoxLayout;
    body->addLayout(left, 2);
    body->addLayout(right, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttonRow({}, {close}));
}

void TFormTrackBarang::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The order matters. Categories are filled first and the list is rebuilt, then the current
    // item is picked. That pick already calls refresh with the old dates. The dates are then set
    // with signals blocked and read once more.
    m_picker->fillCategories();
    m_total->clear();
    rebuildItemList();
    pickCurrentItem();
    {
        // One read for the new period, not one per date.
        const QSignalBlocker quietFrom(m_from);
        const QSignalBlocker quietTo(m_to);
        // If the window opens on day D, the period runs from D minus 90 days to D plus 30 days.
        m_from->setDate(QDate::currentDate().addDays(-90));
        m_to->setDate(QDate::currentDate().addDays(30));
    }
    refresh();
    m_picker->search->setFocus();
}

DataGrid *TFormTrackBarang::itemList() const
{
    return m_picker->items;
}

void TFormTrackBarang::rebuildItemList()
{
    m_picker->rebuildItemList();
}

// The list is read again and the movements follow the item now current,
// with its own name and units, never the previous item's.
void TFormTrackBarang::searchChanged()
{
    rebuildItemList();
    pickCurrentItem();
}

void TFormTrackBarang::pickCurrentItem()
{
    // The id can be 0. refresh treats that as "no item".
    m_itemId = m_picker->currentItemId();
    m_picker->showItem(m_itemId);
    refresh();
}

void TFormTrackBarang::refresh()
{
    const int unit = m_picker->unitId();
    // With no item or no unit, the grid is closed and the total shows ItemTrack's text for an
    // empty value, not a blank field.
    if (m_itemId == 0 || unit == 0) {
        m_movements->close();
        m_total->setText(ItemTrack::totalText(QString()));
        return;
    }
    SqlStatement st(Session::db(), ItemTrack::sql());
    ItemTrack::bind(st, m_itemId, unit, m_from->date(), m_to->date());
    // After a failed query the total field is left blank. This differs from the no-item case
    // above.
    if (!openOrShow(m_movements, st)) {
        m_total->clear();
        return;
    }
    // The total is read only from the "jumlah" column of the first row, converted with
    // NumberText::plainFromDb. An empty result gives the same text as the no-item case.
    m_total->setText(ItemTrack::totalText(
        m_movements->isEmpty() ? QString() : NumberText::plainFromDb(m_movements->record(0).value(QStringLiteral("jumlah")))));
}
