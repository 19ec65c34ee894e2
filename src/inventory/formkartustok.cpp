#include "formkartustok.h"

#include "buttons.h"
#include "datagrid.h"
#include "formupdatekartustok.h"
#include "itemlist.h"
#include "itemunits.h"
#include "messages.h"
#include "numberedits.h"
#include "reportpreview.h"
#include "runstatement.h"
#include "session.h"
#include "statementchooser.h"
#include "stockcardreport.h"
#include "stockkind.h"
#include "windowkeys.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kAllCategories = QStringLiteral(" Semua kategori");
const QString kSourceCard = QStringLiteral("Kartu Stok");
const QString kSourceNotes = QStringLiteral("Pembelian Penjualan");
const int kPageRows = 20;

QDateEdit *dateField(QWidget *parent, const QString &name, const QDate &date)
{
    auto *edit = new QDateEdit(date, parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

TFormKartuStok::TFormKartuStok(QWidget *parent)
    : QDialog(parent), m_category(new QComboBox(this)), m_search(new QLineEdit(this)), m_items(new DataGrid(this)),
      m_itemName(new QLineEdit(this)), m_unit(new QComboBox(this)),
      m_from(dateField(this, QStringLiteral("EditTanggalAwal"), QDate::currentDate().addDays(-30))),
      m_to(dateField(this, QStringLiteral("EditTanggalAkhir"), QDate::currentDate())), m_kind(new QComboBox(this)),
      m_source(new QComboBox(this)), m_movements(new DataGrid(this)), m_remark(new TFormUpdateKartuStok(this))
{
    setObjectName(QStringLiteral("TFormKartuStok"));
    setWindowTitle(QStringLiteral("  Kartu Stok"));
    resize(1100, 640);

    m_category->setObjectName(QStringLiteral("ComboFilterKategori"));
    m_search->setObjectName(QStringLiteral("EditPencarian"));
    limitTyping(m_search, 120);
    m_search->installEventFilter(this);
    m_items->setObjectName(QStringLiteral("DBGrid1"));
    m_items->setColumns({GridColumn::text(QStringLiteral("KodeBarang"), QStringLiteral("Kode"), 90),
                         GridColumn::text(QStringLiteral("TypeBaranga"), QStringLiteral("Nama Barang"), 300)});

    m_itemName->setObjectName(QStringLiteral("EditNamaBarang"));
    m_itemName->setReadOnly(true);
    m_unit->setObjectName(QStringLiteral("EditSatuan"));
    m_kind->setObjectName(QStringLiteral("edittipepreview"));
    for (const int kind : {0, int(StockKind::Beli), int(StockKind::Jual), int(StockKind::EditBeli), int(StockKind::EditJual)})
        m_kind->addItem(kind == 0 ? QStringLiteral("Semua") : StockKind::name(kind), kind);
    m_source->setObjectName(QStringLiteral("EditSumber"));
    m_source->addItems({kSourceNotes, kSourceCard});
    m_source->setCurrentText(kSourceCard);

    m_movements->setObjectName(QStringLiteral("RzDBGrid1"));
    m_movements->setColumns({GridColumn::text(QStringLiteral("_Tanggal2"), QStringLiteral("Tanggal"), 80),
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

    connect(m_category, &QComboBox::currentIndexChanged, this, &TFormKartuStok::rebuildItemList);
    connect(m_search, &QLineEdit::textChanged, this, &TFormKartuStok::rebuildItemList);
    connect(m_items, &QAbstractItemView::doubleClicked, this, &TFormKartuStok::pickCurrentItem);
    connect(m_unit, &QComboBox::currentIndexChanged, this, &TFormKartuStok::refresh);
    connect(m_from, &QDateEdit::dateChanged, this, &TFormKartuStok::refresh);
    connect(m_to, &QDateEdit::dateChanged, this, &TFormKartuStok::refresh);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &TFormKartuStok::refresh);
    connect(m_source, &QComboBox::currentIndexChanged, this, &TFormKartuStok::refresh);
    connect(m_movements, &QAbstractItemView::doubleClicked, this, &TFormKartuStok::editCurrentRemark);

    auto *left = new QVBoxLayout;
    left->addWidget(m_category);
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
    fields->addRow(QStringLiteral("Tipe Tampil"), m_kind);
    fields->addRow(QStringLiteral("Sumber Data"), m_source);
    auto *right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(m_movements, 1);
    auto *body = new QHBoxLayout;
    body->addLayout(left, 2);
    body->addLayout(right, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttonRow({print}, {close}));
}

StockCardFilter TFormKartuStok::filter() const
{
    StockCardFilter f;
    f.idTypeBarang = m_itemId;
    f.idSatuan = m_unit->currentIndex() < 0 ? 0 : m_unit->currentData().toInt();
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
    fillCategories();
    rebuildItemList();
    refresh();
    m_search->setFocus();
}

void TFormKartuStok::fillCategories()
{
    const QSignalBlocker quiet(m_category);
    StatementChooser::fill(m_category, QStringLiteral("Select IDKategori,Kategori From MasterKategori Order by Kategori asc"),
                           QStringLiteral("Kategori"), QStringLiteral("IDKategori"));
    m_category->insertItem(0, kAllCategories);
    m_category->setCurrentIndex(0);
}

void TFormKartuStok::rebuildItemList()
{
    const bool all = m_category->currentIndex() <= 0;
    SqlStatement list(Session::db(), ItemList::sql());
    list.bind(QStringLiteral("semuakategori"), all ? 1 : 0);
    list.bind(QStringLiteral("IDKategori"), all ? QVariant(0) : m_category->currentData());
    list.bind(QStringLiteral("KataKunci"), likeContaining(m_search->text().trimmed()));
    openOrShow(m_items, list);
}

void TFormKartuStok::pickCurrentItem()
{
    if (m_items->isEmpty() || m_items->currentRow() < 0)
        return;
    m_itemId = m_items->currentValue(QStringLiteral("IDTypeBarang")).toInt();
    m_itemName->setText(m_items->currentValue(QStringLiteral("TypeBaranga")).toString());
    loadUnits();
    refresh();
}

void TFormKartuStok::loadUnits()
{
    const QSignalBlocker quiet(m_unit);
    m_unit->clear();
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

void TFormKartuStok::refresh()
{
    const StockCardFilter f = filter();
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
    if (!showsCard() || m_movements->isEmpty() || m_movements->currentRow() < 0)
        return;
    const int row = m_movements->currentRow();
    const QVariant id = m_movements->currentValue(QStringLiteral("IDKartuStok"));
    const auto text = m_remark->edit(m_movements->currentValue(QStringLiteral("Keterangan")).toString());
    if (!text)
        return;
    if (!runOrShow(QStringLiteral("UPDATE KartuStok SET Keterangan = :Keterangan WHERE IDKartuStok = :IDKartuStok"),
                   {{QStringLiteral("Keterangan"), *text}, {QStringLiteral("IDKartuStok"), id}}))
        return;
    refresh();
    m_movements->setCurrentRow(row);
}

void TFormKartuStok::printPreview()
{
    const StockCardFilter f = filter();
    if (f.idTypeBarang == 0 || f.idSatuan == 0)
        return;
    showReport(StockCardReport::prepare(f, m_itemName->text(), m_unit->currentText()));
}

bool TFormKartuStok::eventFilter(QObject *watched, QEvent *event)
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
