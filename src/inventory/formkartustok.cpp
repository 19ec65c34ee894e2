/*
 * Shows the stock movements of one unit of one item. An item is picked from the list on the left,
 * and the unit, period, kind and data source are chosen on the right. Any change to these runs
 * refresh again. refresh reads from cardSql or movementsSql depending on the source.
 * editCurrentRemark changes the Keterangan of a KartuStok row, and only while the card is shown.
 * m_itemId changes only in pickCurrentItem, so the chosen item stays while the list is filtered
 * and across showings.
 */
#include "formkartustok.h"

#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "formupdatekartustok.h"
#include "itemunitpicker.h"
#include "reportpreview.h"
#include "runstatement.h"
#include "session.h"
#include "stockcardreport.h"
#include "stockkind.h"
#include "windowkeys.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// showsCard compares the combo's text with this value, so it must match the item text exactly.
const QString kSourceCard = QStringLiteral("Kartu Stok");
const QString kSourceNotes = QStringLiteral("Pembelian Penjualan");

} // namespace

TFormKartuStok::TFormKartuStok(QWidget *parent)
    : QDialog(parent), m_picker(new ItemUnitPicker(this)),
      m_from(dateEdit(this, QStringLiteral("EditTanggalAwal"), QDate::currentDate().addDays(-30))),
      m_to(dateEdit(this, QStringLiteral("EditTanggalAkhir"), QDate::currentDate())), m_kind(new QComboBox(this)),
      m_source(new QComboBox(this)), m_movements(new DataGrid(this)), m_remark(new TFormUpdateKartuStok(this))
{
    setObjectName(QStringLiteral("TFormKartuStok"));
    setWindowTitle(QStringLiteral("  Kartu Stok"));
    resize(1340, 700); // within the shop's 1366 x 768 screen

    m_kind->setObjectName(QStringLiteral("edittipepreview"));
    // 0 stands for every kind ("Semua"); any other entry keeps its StockKind number as item data,
    // which becomes the jenis of the filter.
    for (const int kind : {0, int(StockKind::Beli), int(StockKind::Jual), int(StockKind::EditBeli), int(StockKind::EditJual)})
        m_kind->addItem(kind == 0 ? QStringLiteral("Semua") : StockKind::name(kind), kind);
    m_source->setObjectName(QStringLiteral("EditSumber"));
    m_source->addItems({kSourceNotes, kSourceCard});
    m_source->setCurrentText(kSourceCard);

    m_movements->setObjectName(QStringLiteral("RzDBGrid1"));
    m_movements->setColumns({GridColumn::dateTime(QStringLiteral("_Tanggal2"), QStringLiteral("Tanggal")),
                             GridColumn::text(QStringLiteral("NoNota"), QStringLiteral("Nota Sistem"), 95),
                             GridColumn::text(QStringLiteral("_Jenis"), QStringLiteral("Jenis"), 120),
                             GridColumn::text(QStringLiteral("Keterangan"), QStringLiteral("Keterangan"), 220),
                             GridColumn::number(QStringLiteral("Masuk"), QStringLiteral("Masuk")),
                             GridColumn::number(QStringLiteral("Keluar"), QStringLiteral("Keluar")),
                             GridColumn::number(QStringLiteral("SisaStok"), QStringLiteral("Sisa"))});

    auto *print = makeButton(this, QStringLiteral("TombolPreview"), QStringLiteral("Print Preview [F9]"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form [Esc]"));
    connect(print, &QPushButton::clicked, this, &TFormKartuStok::printPreview);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bindKey(this, QKeySequence(Qt::Key_F9), [this] { printPreview(); });

    // Changing the category or the search text filters the list but keeps the chosen item.
    connect(m_picker->category, &QComboBox::currentIndexChanged, this, &TFormKartuStok::rebuildItemList);
    connect(m_picker->search, &QLineEdit::textChanged, this, &TFormKartuStok::rebuildItemList);
    connect(m_picker->items, &QAbstractItemView::doubleClicked, this, &TFormKartuStok::pickCurrentItem);
    connect(m_picker, &ItemUnitPicker::pickRequested, this, &TFormKartuStok::pickCurrentItem);
    connect(m_picker->unit, &QComboBox::currentIndexChanged, this, &TFormKartuStok::refresh);
    connect(m_from, &QDateEdit::dateChanged, this, &TFormKartuStok::refresh);
    connect(m_to, &QDateEdit::dateChanged, this, &TFormKartuStok::refresh);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &TFormKartuStok::refresh);
    connect(m_source, &QComboBox::currentIndexChanged, this, &TFormKartuStok::refresh);
    connect(m_movements, &QAbstractItemView::doubleClicked, this, &TFormKartuStok::editCurrentRemark);

    auto *left = new QVBoxLayout;
    left->addWidget(m_picker->category);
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
    fields->addRow(QStringLiteral("Tipe Tampil"), m_kind);
    fields->addRow(QStringLiteral("Sumber Data"), m_source);
    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(m_movements, 1);
    auto *body = new QHBoxLayout;
    // The movements take the room their figures need.
    body->addLayout(left, 1);
    body->addLayout(right, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttonRow({print}, {close}));
}

StockCardFilter TFormKartuStok::filter() const
{
    StockCardFilter f;
    f.idTypeBarang = m_itemId;
    f.idSatuan = m_picker->unitId();
    f.from = m_from->date();
    f.to = m_to->date();
    f.jenis = m_kind->currentData().toInt();
    return f;
}

bool TFormKartuStok::showsCard() const
{
    return m_source->currentText() == kSourceCard;
}

void TFormKartuStok::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Every showing refills the categories and the list and reads the movements again for the item
    // kept from before.
    m_picker->fillCategories();
    rebuildItemList();
    refresh();
    m_picker->search->setFocus();
}

DataGrid *TFormKartuStok::itemList() const
{
    return m_picker->items;
}

void TFormKartuStok::rebuildItemList()
{
    m_picker->rebuildItemList();
}

// With no item listed the item shown before stays.
void TFormKartuStok::pickCurrentItem()
{
    const int itemId = m_picker->currentItemId();
    // 0 means the current row holds no item.
    if (itemId == 0)
        return;
    m_itemId = itemId;
    m_picker->showItem(itemId);
    refresh();
}

void TFormKartuStok::refresh()
{
    const StockCardFilter f = filter();
    // Without both an item and a unit, the grid is emptied and nothing is read.
    if (f.idTypeBarang == 0 || f.idSatuan == 0) {
        m_movements->close();
        return;
    }
    SqlStatement st(Session::db(), showsCard() ? StockCardQuery::cardSql() : StockCardQuery::movementsSql());
    StockCardQuery::bind(st, f);
    openOrShow(m_movements, st);
}

void TFormKartuStok::editCurrentRemark()
{
    // Only the card source shows KartuStok rows whose remark can be edited.
    if (!showsCard() || m_movements->isEmpty() || m_movements->currentRow() < 0)
        return;
    // Kept because refresh reads the grid again, and the cursor is then put back on this row.
    const int row = m_movements->currentRow();
    const QVariant id = m_movements->currentValue(QStringLiteral("IDKartuStok"));
    // Nothing comes back when the edit is cancelled, and the row stays as it is.
    const auto text = m_remark->edit(m_movements->currentValue(QStringLiteral("Keterangan")).toString());
    if (!text)
        return;
    // A failed update is shown, and the grid is not read again.
    if (!runOrShow(QStringLiteral("UPDATE KartuStok SET Keterangan = :Keterangan WHERE IDKartuStok = :IDKartuStok"),
                   {{QStringLiteral("Keterangan"), *text}, {QStringLiteral("IDKartuStok"), id}}))
        return;
    refresh();
    m_movements->setCurrentRow(row);
}

void TFormKartuStok::printPreview()
{
    const StockCardFilter f = filter();
    // Without both an item and a unit, nothing is printed and no message is shown.
    if (f.idTypeBarang == 0 || f.idSatuan == 0)
        return;
    // The report is headed with the item name and unit text shown in the window.
    showReport(StockCardReport::prepare(f, m_picker->itemName->text(), m_picker->unit->currentText()));
}
