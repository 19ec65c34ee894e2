#include "formtrackbarang.h"

#include "buttons.h"
#include "datagrid.h"
#include "itemlist.h"
#include "itemtrack.h"
#include "itemunits.h"
#include "messages.h"
#include "numbertext.h"
#include "runstatement.h"
#include "session.h"
#include "statementchooser.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

const QString kAllCategories = QStringLiteral(" Semua kategori");
const int kPageRows = 20;

QDateEdit *dateField(QWidget *parent, const QString &name)
{
    auto *edit = new QDateEdit(QDate::currentDate(), parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

TFormTrackBarang::TFormTrackBarang(QWidget *parent)
    : QDialog(parent), m_category(new QComboBox(this)), m_search(new QLineEdit(this)), m_items(new DataGrid(this)),
      m_itemName(new QLineEdit(this)), m_unit(new QComboBox(this)),
      m_from(dateField(this, QStringLiteral("EditTanggalAwal"))),
      m_to(dateField(this, QStringLiteral("EditTanggalAkhir"))), m_movements(new DataGrid(this)),
      m_total(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TFormTrackBarang"));
    setWindowTitle(QStringLiteral("FormTrackBarang"));
    resize(1100, 640);

    m_category->setObjectName(QStringLiteral("ComboFilterKategori"));
    m_search->setObjectName(QStringLiteral("EditPencarian"));
    m_search->installEventFilter(this);
    m_items->setObjectName(QStringLiteral("DBGrid1"));
    m_items->setColumns({GridColumn::text(QStringLiteral("KodeBarang"), QStringLiteral("Kode"), 90),
                         GridColumn::text(QStringLiteral("TypeBaranga"), QStringLiteral("Nama Barang"), 300)});
    m_itemName->setObjectName(QStringLiteral("EditNamaBarang"));
    m_itemName->setReadOnly(true);
    m_unit->setObjectName(QStringLiteral("EditSatuan"));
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

    connect(m_category, &QComboBox::currentIndexChanged, this, &TFormTrackBarang::searchChanged);
    connect(m_search, &QLineEdit::textChanged, this, &TFormTrackBarang::searchChanged);
    connect(m_items, &QAbstractItemView::doubleClicked, this, &TFormTrackBarang::pickCurrentItem);
    connect(m_unit, &QComboBox::currentIndexChanged, this, &TFormTrackBarang::refresh);
    connect(m_from, &QDateEdit::dateChanged, this, &TFormTrackBarang::refresh);
    connect(m_to, &QDateEdit::dateChanged, this, &TFormTrackBarang::refresh);

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Filter Kategori"), this));
    left->addWidget(m_category);
    left->addWidget(new QLabel(QStringLiteral("Pencarian"), this));
    left->addWidget(m_search);
    left->addWidget(m_items, 1);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Nama Barang"), m_itemName);
    fields->addRow(QStringLiteral("Satuan"), m_unit);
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
    fillCategories();
    m_total->clear();
    rebuildItemList();
    pickCurrentItem();
    {
        // One read for the new period, not one per date.
        const QSignalBlocker quietFrom(m_from);
        const QSignalBlocker quietTo(m_to);
        m_from->setDate(QDate::currentDate().addDays(-90));
        m_to->setDate(QDate::currentDate().addDays(30));
    }
    refresh();
    m_search->setFocus();
}

void TFormTrackBarang::fillCategories()
{
    const QSignalBlocker quiet(m_category);
    StatementChooser::fill(m_category, QStringLiteral("Select IDKategori,Kategori From MasterKategori Order by Kategori asc"),
                           QStringLiteral("Kategori"), QStringLiteral("IDKategori"));
    m_category->insertItem(0, kAllCategories);
    m_category->setCurrentIndex(0);
}

void TFormTrackBarang::rebuildItemList()
{
    const bool all = m_category->currentIndex() <= 0;
    SqlStatement list(Session::db(), ItemList::sql());
    list.bind(QStringLiteral("semuakategori"), all ? 1 : 0);
    list.bind(QStringLiteral("IDKategori"), all ? QVariant(0) : m_category->currentData());
    list.bind(QStringLiteral("KataKunci"), likeContaining(m_search->text().trimmed()));
    openOrShow(m_items, list);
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
    const bool none = m_items->isEmpty() || m_items->currentRow() < 0;
    m_itemId = none ? 0 : m_items->currentValue(QStringLiteral("IDTypeBarang")).toInt();
    m_itemName->setText(none ? QString() : m_items->currentValue(QStringLiteral("TypeBaranga")).toString());
    loadUnits();
    refresh();
}

void TFormTrackBarang::loadUnits()
{
    const QSignalBlocker quiet(m_unit);
    m_unit->clear();
    if (m_itemId == 0)
        return;
    QString error;
    const auto units = ItemUnits::load(Session::db(), m_itemId, &error);
    if (!units) {
        messages().error(error);
        return;
    }
    for (const ItemUnit &u : *units)
        m_unit->addItem(u.satuan, u.idSatuan);
    m_unit->setCurrentIndex(m_unit->count() > 0 ? 0 : -1);
}

void TFormTrackBarang::refresh()
{
    const int unit = m_unit->currentIndex() < 0 ? 0 : m_unit->currentData().toInt();
    if (m_itemId == 0 || unit == 0) {
        m_movements->close();
        m_total->setText(ItemTrack::totalText(QString()));
        return;
    }
    SqlStatement st(Session::db(), ItemTrack::sql());
    ItemTrack::bind(st, m_itemId, unit, m_from->date(), m_to->date());
    if (!openOrShow(m_movements, st)) {
        m_total->clear();
        return;
    }
    m_total->setText(ItemTrack::totalText(
        m_movements->isEmpty() ? QString() : NumberText::plainFromDb(m_movements->record(0).value(QStringLiteral("jumlah")))));
}

bool TFormTrackBarang::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_search || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
        m_items->moveBy(-1);
        return true;
    case Qt::Key_Down:
        m_items->moveBy(1);
        return true;
    case Qt::Key_PageUp:
        m_items->moveBy(-kPageRows);
        return true;
    case Qt::Key_PageDown:
        m_items->moveBy(kPageRows);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pickCurrentItem();
        return true;
    default:
        return false;
    }
}
