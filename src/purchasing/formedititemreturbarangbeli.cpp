#include "formedititemreturbarangbeli.h"

#include "activeuser.h"
#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "formbrowse.h"
#include "itemlookup.h"
#include "itemunits.h"
#include "messages.h"
#include "notemath.h"
#include "numberedits.h"
#include "numbertext.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"
#include "windowkeys.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QVBoxLayout>

TFormEditItemReturBarangBeli::TFormEditItemReturBarangBeli(QWidget *parent)
    : QDialog(parent), m_kode(shownEdit(this, QStringLiteral("EditKode"))),
      m_nama(shownEdit(this, QStringLiteral("EditNamaBarang"))), m_satuan(shownEdit(this, QStringLiteral("EditSatuan"))),
      m_harga(shownEdit(this, QStringLiteral("EditHarga"))), m_qty(shownEdit(this, QStringLiteral("EditQty"))),
      m_discPersen(shownEdit(this, QStringLiteral("EditDiscPersen"))),
      m_discRp(shownEdit(this, QStringLiteral("EditDiscRp"))), m_date(dateEdit(this, QStringLiteral("EditTanggalRetur"))),
      m_jumlah(NumberEdits::makeNumberEdit(this, QStringLiteral("EditJumlahRetur"), NumberEdits::Figure::Quantity, 8)),
      m_remark(new QPlainTextEdit(this)), m_kind(new QComboBox(this)), m_list(new DataGrid(this))
{
    setObjectName(QStringLiteral("TFormEditItemReturBarangBeli"));
    setWindowTitle(QStringLiteral("  Edit Item Retur Barang Pembelian"));
    resize(760, 620);
    m_remark->setObjectName(QStringLiteral("EditKeterangan"));
    limitTyping(m_remark, 255);
    m_remark->setMaximumHeight(60);
    m_kind->setObjectName(QStringLiteral("PilihanGanti"));
    m_kind->addItems(NoteReturn::kindChoices());
    m_list->setObjectName(QStringLiteral("Daftar"));
    m_list->setColumns({GridColumn::text(QStringLiteral("Tanggal"), QStringLiteral("Tanggal"), 130),
                        GridColumn::text(QStringLiteral("Nomor"), QStringLiteral("No."), 50),
                        GridColumn::text(QStringLiteral("ReturDengan"), QStringLiteral("Retur Dengan"), 220),
                        GridColumn::text(QStringLiteral("Keterangan"), QStringLiteral("Keterangan"), 250)});

    m_other = makeGroup(QStringLiteral(" Retur Dengan Barang Lain "), QStringLiteral("2"), true, QString());
    m_money = makeGroup(QStringLiteral(" Retur Dengan Uang "), QString(), false, QStringLiteral("EditJumlahUang1"));
    m_otherMoney = makeGroup(QStringLiteral(" Retur Dengan Barang Lain + Uang "), QStringLiteral("3"), true,
                             QStringLiteral("EditJumlahUang3"));

    m_save = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan"));
    m_delete = makeButton(this, QStringLiteral("TombolHapus"), QStringLiteral("Hapus"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(m_save, &QPushButton::clicked, this, &TFormEditItemReturBarangBeli::saveReturn);
    connect(m_delete, &QPushButton::clicked, this, &TFormEditItemReturBarangBeli::deleteReturn);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &TFormEditItemReturBarangBeli::kindChosen);
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) { showRow(index.row()); });
    bindKey(this, Qt::Key_F3, [this] {
        if (focusWidget() == m_other.code)
            pickReplacement(m_other);
        else if (focusWidget() == m_otherMoney.code)
            pickReplacement(m_otherMoney);
    });

    auto *line = new QFormLayout;
    line->addRow(QStringLiteral("Kode"), m_kode);
    line->addRow(QStringLiteral("Nama Barang"), m_nama);
    line->addRow(QStringLiteral("Satuan"), m_satuan);
    line->addRow(QStringLiteral("Harga Sat."), m_harga);
    line->addRow(QStringLiteral("Qty"), m_qty);
    line->addRow(QStringLiteral("Disc (%)"), m_discPersen);
    line->addRow(QStringLiteral("Disc (Rp)"), m_discRp);
    auto *entry = new QFormLayout;
    entry->addRow(QStringLiteral("Tanggal Retur"), m_date);
    entry->addRow(QStringLiteral("Jumlah Retur"), m_jumlah);
    entry->addRow(QStringLiteral("Keterangan"), m_remark);
    entry->addRow(QStringLiteral("Retur Dengan"), m_kind);
    auto *groups = new QVBoxLayout; // the visible group takes the same place
    groups->addWidget(m_other.box);
    groups->addWidget(m_money.box);
    groups->addWidget(m_otherMoney.box);
    entry->addRow(groups);
    auto *top = new QHBoxLayout;
    top->addLayout(line, 1);
    top->addLayout(entry, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttonRow({m_save, m_delete}, {close}));
    kindChosen(0);
}

TFormEditItemReturBarangBeli::Group TFormEditItemReturBarangBeli::makeGroup(const QString &title, const QString &suffix,
                                                                          bool goods, const QString &moneyName)
{
    Group g;
    g.box = new QGroupBox(title, this);
    auto *form = new QFormLayout(g.box);
    if (goods) {
        g.code = entryEdit(g.box, QStringLiteral("EditKode") + suffix, 5);
        upperCaseTyping(g.code);
        g.name = shownEdit(g.box, QStringLiteral("EditNamaBarang") + suffix);
        g.units = new QComboBox(g.box);
        g.units->setObjectName(QStringLiteral("EditSatuan") + suffix);
        g.qty = NumberEdits::makeNumberEdit(g.box, QStringLiteral("EditQty") + suffix, NumberEdits::Figure::Quantity, 8);
        form->addRow(QStringLiteral("Kode"), g.code);
        form->addRow(QStringLiteral("Nama Barang"), g.name);
        form->addRow(QStringLiteral("Satuan"), g.units);
        form->addRow(QStringLiteral("Qty"), g.qty);
    }
    if (!moneyName.isEmpty()) {
        g.money = NumberEdits::makeNumberEdit(g.box, moneyName, NumberEdits::Figure::Money, 8);
        form->addRow(QStringLiteral("Jumlah Uang"), g.money);
    }
    if (goods) {
        // Both groups are members, so the lambda finds its own by pointer.
        QLineEdit *code = g.code;
        connect(code, &QLineEdit::textChanged, this, [this, code] {
            codeChanged(code == m_other.code ? m_other : m_otherMoney);
        });
    }
    return g;
}

void TFormEditItemReturBarangBeli::setLine(const QString &idPembelian, const NoteLine &line)
{
    m_idPembelian = idPembelian;
    m_line = line;
    m_kode->setText(line.kode);
    m_nama->setText(line.namaBarang);
    m_satuan->setText(line.satuan);
    m_harga->setText(line.hargaSat);
    m_qty->setText(line.qty);
    m_discPersen->setText(line.discPersen);
    m_discRp->setText(line.discRp);
}

void TFormEditItemReturBarangBeli::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_date->setDate(QDate::currentDate());
    readList(0);
}

bool TFormEditItemReturBarangBeli::readList(int row)
{
    SqlStatement st(Session::db(), purchaseNoteSide().returnListSql);
    st.bind({{QStringLiteral("IDPembelian"), m_idPembelian},
             {QStringLiteral("IDTypeBarang"), m_line.idTypeBarang},
             {QStringLiteral("IDSatuan"), m_line.idSatuan}});
    if (!m_list->open(st)) {
        messages().error(m_list->errorText());
        return false;
    }
    m_list->setCurrentRow(row);
    showRow(m_list->currentRow());
    return true;
}

void TFormEditItemReturBarangBeli::resetAsNew()
{
    m_date->setEnabled(true);
    m_date->setDate(QDate::currentDate());
    m_delete->setEnabled(false);
    m_jumlah->setText(QStringLiteral("0"));
    m_remark->clear();
    m_money.money->setText(QStringLiteral("0,00"));
    m_otherMoney.money->setText(QStringLiteral("0,00"));
    m_other.qty->setText(QStringLiteral("0"));
    m_otherMoney.qty->setText(QStringLiteral("0"));
    m_nomor = 0;
    m_other.code->clear();
    m_otherMoney.code->clear();
    m_replacement = -1;
}

void TFormEditItemReturBarangBeli::showRow(int row)
{
    m_list->setCurrentRow(row);
    m_replacement = -1;
    if (row <= 0) {
        resetAsNew();
        return;
    }
    m_date->setEnabled(false);
    m_delete->setEnabled(true);
    NoteReturn key;
    key.idNota = m_idPembelian;
    key.idTypeBarang = m_line.idTypeBarang;
    key.idSatuan = m_line.idSatuan;
    key.tanggal = QDate::fromString(m_list->currentValue(QStringLiteral("TglAsli")).toString(), QStringLiteral("dd/MM/yyyy"));
    key.nomor = m_list->currentValue(QStringLiteral("Nomor")).toInt();
    QString error;
    const auto r = ReturnStore::read(Session::db(), purchaseNoteSide(), key, &error);
    if (!r) {
        if (!error.isEmpty())
            messages().error(error);
        resetAsNew();
        return;
    }
    m_nomor = r->nomor;
    m_date->setDate(r->tanggal);
    m_remark->setPlainText(r->keterangan);
    m_jumlah->setText(NumberText::plain(r->jumlah));
    {
        const QSignalBlocker quiet(m_kind);
        m_kind->setCurrentIndex(qBound(0, r->jenisGanti, 4));
    }
    kindChosen(m_kind->currentIndex());
    m_replacement = r->idTypeBarangGanti;
    if (Group *g = goodsGroup(r->jenisGanti)) {
        SqlStatement item(Session::db(), QStringLiteral("SELECT * FROM MasterTypeBarang WHERE IDTypeBarang=:IDTypeBarang"));
        item.bind(QStringLiteral("IDTypeBarang"), r->idTypeBarangGanti);
        if (item.execFirst())
            showReplacement(*g, r->idTypeBarangGanti, item.value(QStringLiteral("KodeBarang")).toString(),
                            item.value(QStringLiteral("TypeBarang")).toString(), r->idSatuanGanti);
        g->qty->setText(NumberText::plain(r->jumlahGanti));
    }
    if (r->jenisGanti == NoteReturn::Money)
        m_money.money->setText(NoteMath::moneyText(r->uang));
    else if (r->jenisGanti == NoteReturn::OtherGoodsAndMoney)
        m_otherMoney.money->setText(NoteMath::moneyText(r->uang));
    m_jumlah->setFocus();
}

TFormEditItemReturBarangBeli::Group *TFormEditItemReturBarangBeli::goodsGroup(int kind)
{
    if (kind == NoteReturn::OtherGoods)
        return &m_other;
    if (kind == NoteReturn::OtherGoodsAndMoney)
        return &m_otherMoney;
    return nullptr;
}

void TFormEditItemReturBarangBeli::kindChosen(int kind)
{
    m_replacement = -1;
    m_other.box->setVisible(kind == NoteReturn::OtherGoods);
    m_money.box->setVisible(kind == NoteReturn::Money);
    m_otherMoney.box->setVisible(kind == NoteReturn::OtherGoodsAndMoney);
    if (kind == NoteReturn::OtherGoods) {
        m_other.code->clear();
        clearReplacement(m_other);
    } else if (kind == NoteReturn::Money) {
        m_money.money->setText(QStringLiteral("0,00"));
    } else if (kind == NoteReturn::OtherGoodsAndMoney) {
        m_otherMoney.code->clear();
        clearReplacement(m_otherMoney);
        m_otherMoney.money->setText(QStringLiteral("0,00"));
    }
}

void TFormEditItemReturBarangBeli::clearReplacement(Group &g)
{
    m_replacement = -1;
    g.name->clear();
    g.units->clear();
    g.qty->setText(QStringLiteral("0"));
}

bool TFormEditItemReturBarangBeli::showReplacement(Group &g, int idTypeBarang, const QString &code, const QString &name,
                                                    int idSatuan)
{
    QScopedValueRollback<bool> filling(m_filling, true);
    g.code->setText(code);
    g.name->setText(name);
    m_replacement = idTypeBarang;
    g.units->clear();
    QString error;
    const auto units = ItemUnits::load(Session::db(), idTypeBarang, &error);
    if (!units) {
        messages().error(error);
        return false;
    }
    for (const ItemUnit &u : *units)
        g.units->addItem(u.satuan, u.idSatuan);
    const int at = g.units->findData(idSatuan);
    g.units->setCurrentIndex(at >= 0 ? at : 0);
    return true;
}

void TFormEditItemReturBarangBeli::codeChanged(Group &g)
{
    if (m_filling)
        return;
    const QString code = g.code->text();
    if (code.size() == 5) {
        const ItemLookup::Result found = ItemLookup::findByCode(code);
        if (found.failed)
            messages().error(found.error);
        if (found.found()) {
            showReplacement(g, found.item->idTypeBarang, code, found.item->typeBarang, 0);
            g.qty->setText(QStringLiteral("0"));
            g.units->setFocus();
            return;
        }
    }
    clearReplacement(g);
}

void TFormEditItemReturBarangBeli::pickReplacement(Group &g)
{
    auto &browse = sharedWindow<TFormBrowse>();
    browse.begin();
    browse.setSql(QStringLiteral("select IDTypeBarang,KodeBarang as Kode,TypeBarang,KenaPajak from MasterTypeBarang "
                                 "Where TypeBarang like :KataKunci order by TypeBarang asc"));
    browse.setColumn(1, QStringLiteral("TypeBarang"), QStringLiteral("Nama Barang"), true, 300);
    const bool chosen = browse.exec() == QDialog::Accepted;
    const QSqlRecord row = browse.currentRecord();
    browse.begin();
    if (!chosen || row.isEmpty())
        return;
    showReplacement(g, row.value(QStringLiteral("IDTypeBarang")).toInt(), row.value(QStringLiteral("Kode")).toString(),
                    row.value(QStringLiteral("TypeBarang")).toString(), 0);
    g.qty->setText(QStringLiteral("0"));
    g.units->setFocus();
}

NoteReturn TFormEditItemReturBarangBeli::entered() const
{
    NoteReturn r;
    r.nomor = m_nomor;
    r.idUser = activeUser().IDUserAktif;
    r.idNota = m_idPembelian;
    r.idTypeBarang = m_line.idTypeBarang;
    r.idSatuan = m_line.idSatuan;
    r.tanggal = m_date->date();
    r.jumlah = NumberText::parseOrZero(m_jumlah->text());
    r.jenisGanti = m_kind->currentIndex();
    r.keterangan = m_remark->toPlainText();
    const Group *g = r.jenisGanti == NoteReturn::OtherGoods ? &m_other
        : r.jenisGanti == NoteReturn::OtherGoodsAndMoney ? &m_otherMoney : nullptr;
    if (g) {
        r.idTypeBarangGanti = m_replacement;
        r.idSatuanGanti = g->units->currentIndex() >= 0 ? g->units->currentData().toInt() : -1;
        r.jumlahGanti = NumberText::parseOrZero(g->qty->text());
    }
    if (r.jenisGanti == NoteReturn::Money)
        r.uang = NumberText::parseOrZero(m_money.money->text());
    else if (r.jenisGanti == NoteReturn::OtherGoodsAndMoney)
        r.uang = NumberText::parseOrZero(m_otherMoney.money->text());
    return r;
}

bool TFormEditItemReturBarangBeli::saveReturn()
{
    const NoteReturn r = entered();
    if (const QString refused = ReturnStore::check(purchaseNoteSide(), r.normalised()); !refused.isEmpty()) {
        messages().error(refused);
        return false;
    }
    const int row = m_list->currentRow();
    const ReturnStore::Result result = ReturnStore::save(Session::db(), purchaseNoteSide(), r);
    if (!result.ok) {
        messages().error(QStringLiteral("Gagal disimpan!! kode: ") + result.error);
        return false;
    }
    readList(row);
    return true;
}

bool TFormEditItemReturBarangBeli::deleteReturn()
{
    if (m_nomor == 0 || !messages().askYesNo(QStringLiteral("Apakah yakin akan dihapus?")))
        return false;
    const int row = m_list->currentRow();
    const ReturnStore::Result result = ReturnStore::remove(Session::db(), purchaseNoteSide(), entered());
    if (!result.ok) {
        messages().error(QStringLiteral("Gagal dihapus!!!\n") + result.error);
        return false;
    }
    readList(row);
    return true;
}
