#include "formedititemreturbarangjual.h"

#include "activeuser.h"
#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "itemlineentry.h"
#include "messages.h"
#include "notemath.h"
#include "numberedits.h"
#include "numbertext.h"
#include "picklists.h"
#include "session.h"
#include "sqlstatement.h"
#include "windowkeys.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

// A replacement item's code is looked up once it has its five characters.
void lookUpAtFive(ItemLineEntry *entry)
{
    QObject::connect(entry->code(), &QLineEdit::textEdited, entry, [entry](const QString &code) {
        entry->clearSelection();
        if (code.size() == 5 && entry->lookUpCode()) {
            entry->qty()->setText(QStringLiteral("0"));
            entry->units()->setFocus();
        }
    });
}

} // namespace

TFormEditItemReturBarangJual::TFormEditItemReturBarangJual(QWidget *parent)
    : QDialog(parent), m_date(dateEdit(this, QStringLiteral("EditTanggal"))),
      m_jumlah(NumberEdits::makeNumberEdit(this, QStringLiteral("EditJumlahRetur"), NumberEdits::Figure::Quantity, 8)),
      m_baik(NumberEdits::makeNumberEdit(this, QStringLiteral("EditJumlahBaik"), NumberEdits::Figure::Quantity, 8)),
      m_pembawa(entryEdit(this, QStringLiteral("EditPembawa"), 8)),
      m_keterangan(entryEdit(this, QStringLiteral("EditKeterangan"), 255)), m_kind(new QComboBox(this)),
      m_otherBox(new QGroupBox(QStringLiteral(" Retur Dengan Barang Lain "), this)),
      m_moneyBox(new QGroupBox(QStringLiteral(" Retur Dengan Uang "), this)),
      m_bothBox(new QGroupBox(QStringLiteral(" Retur Dengan Barang Lain + Uang "), this)),
      m_other(new ItemLineEntry(QStringLiteral("2"), m_otherBox)), m_both(new ItemLineEntry(QStringLiteral("3"), m_bothBox)),
      m_money1(NumberEdits::makeNumberEdit(this, QStringLiteral("EditJumlahUang1"), NumberEdits::Figure::Money, 8)),
      m_money3(NumberEdits::makeNumberEdit(this, QStringLiteral("EditJumlahUang3"), NumberEdits::Figure::Money, 8)),
      m_list(new DataGrid(this)),
      m_delete(makeButton(this, QStringLiteral("TombolHapus"), QStringLiteral("Hapus")))
{
    setObjectName(QStringLiteral("TFormEditItemReturBarangJual"));
    setWindowTitle(QStringLiteral("  Edit Item Retur Barang  Penjualan"));
    m_kind->setObjectName(QStringLiteral("EditJenisGanti"));
    m_kind->addItems(NoteReturn::kindChoices());
    m_list->setObjectName(QStringLiteral("Daftar"));
    m_list->setColumns({GridColumn::text(QStringLiteral("TanggalTampil"), QStringLiteral("Tanggal"), 70),
                        GridColumn::text(QStringLiteral("Nomor"), QStringLiteral("Nomor"), 60),
                        GridColumn::text(QStringLiteral("Pembawa"), QStringLiteral("Pembawa"), 80),
                        GridColumn::text(QStringLiteral("JenisGanti"), QStringLiteral("Jenis Retur"), 200),
                        GridColumn::text(QStringLiteral("Keterangan"), QStringLiteral("Keterangan"), 200)});
    for (ItemLineEntry *entry : {m_other, m_both}) {
        entry->setPricesVisible(false);
        entry->setUnitPrice([](const ItemUnit &) { return Decimal(); });
        lookUpAtFive(entry);
    }

    auto *lineForm = new QFormLayout;
    const QList<std::pair<QString, QString>> shown = {
        {QStringLiteral("EditKode"), QStringLiteral("Kode")}, {QStringLiteral("EditNamaBarang"), QStringLiteral("Nama Barang")},
        {QStringLiteral("EditSatuan"), QStringLiteral("Satuan")}, {QStringLiteral("EditHarga"), QStringLiteral("Harga Sat.")},
        {QStringLiteral("EditQty"), QStringLiteral("Qty")}, {QStringLiteral("EditDiscPersen"), QStringLiteral("Disc(%)")},
        {QStringLiteral("EditDiscRp"), QStringLiteral("Disc(Rp)")}};
    for (const auto &[name, label] : shown) {
        QLineEdit *field = shownEdit(this, name);
        lineForm->addRow(label, field);
        m_lineFields << field;
    }
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Tanggal Retur"), m_date);
    form->addRow(QStringLiteral("Jumlah Retur"), m_jumlah);
    form->addRow(QStringLiteral("Jumlah Baik"), m_baik);
    form->addRow(QStringLiteral("Pembawa"), m_pembawa);
    form->addRow(QStringLiteral("Keterangan"), m_keterangan);
    form->addRow(QStringLiteral("Jenis Retur"), m_kind);
    (new QVBoxLayout(m_otherBox))->addWidget(m_other);
    auto *moneyForm = new QFormLayout(m_moneyBox);
    moneyForm->addRow(QStringLiteral("Jumlah Uang"), m_money1);
    auto *both = new QVBoxLayout(m_bothBox);
    both->addWidget(m_both);
    auto *bothMoney = new QFormLayout;
    bothMoney->addRow(QStringLiteral("Jumlah Uang"), m_money3);
    both->addLayout(bothMoney);

    auto *save = makeButton(this, QStringLiteral("TombolSimpan"), QStringLiteral("Simpan"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(save, &QPushButton::clicked, this, &TFormEditItemReturBarangJual::saveReturn);
    connect(m_delete, &QPushButton::clicked, this, &TFormEditItemReturBarangJual::deleteReturn);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &TFormEditItemReturBarangJual::showSelected);
    connect(m_kind, &QComboBox::activated, this, &TFormEditItemReturBarangJual::kindChosen);
    bindKey(this, Qt::Key_F3, [this] {
        ItemLineEntry *entry = replacementEntry();
        if (!entry || focusWidget() != entry->code())
            return;
        const auto row = PickLists::itemWithPrices(false);
        if (row && entry->selectById(row->value(QStringLiteral("IDTypeBarang")).toInt(), 0,
                                     row->value(QStringLiteral("Kode")).toString())) {
            entry->qty()->setText(QStringLiteral("0"));
            entry->units()->setFocus();
        }
    });

    auto *top = new QHBoxLayout;
    top->addLayout(lineForm);
    top->addLayout(form);
    auto *groups = new QVBoxLayout;
    groups->addWidget(m_otherBox);
    groups->addWidget(m_moneyBox);
    groups->addWidget(m_bothBox);
    top->addLayout(groups);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttonRow({save, m_delete}, {close}));
    resize(1000, 600);
}

void TFormEditItemReturBarangJual::editReturns(const QString &idPenjualan, const NoteLine &line)
{
    m_id = idPenjualan;
    m_line = line;
    const QStringList values = {line.kode, line.namaBarang, line.satuan, line.hargaSat, line.qty, line.discPersen, line.discRp};
    for (int i = 0; i < m_lineFields.size(); ++i)
        m_lineFields.at(i)->setText(values.at(i));
    exec();
}

void TFormEditItemReturBarangJual::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    readList();
    m_list->setCurrentRow(0);
    showSelected();
}

bool TFormEditItemReturBarangJual::readList()
{
    SqlStatement st(Session::db(), salesNoteSide().returnListSql);
    st.bind({{QStringLiteral("IDPenjualan"), m_id},
             {QStringLiteral("IDTypeBarang"), m_line.idTypeBarang},
             {QStringLiteral("IDSatuan"), m_line.idSatuan}});
    if (!m_list->open(st)) {
        messages().error(m_list->errorText());
        return false;
    }
    return true;
}

ItemLineEntry *TFormEditItemReturBarangJual::replacementEntry() const
{
    const int kind = m_kind->currentIndex();
    return kind == NoteReturn::OtherGoods ? m_other : kind == NoteReturn::OtherGoodsAndMoney ? m_both : nullptr;
}

void TFormEditItemReturBarangJual::kindChosen(int kind)
{
    m_otherBox->setVisible(kind == NoteReturn::OtherGoods);
    m_moneyBox->setVisible(kind == NoteReturn::Money);
    m_bothBox->setVisible(kind == NoteReturn::OtherGoodsAndMoney);
    if (kind == NoteReturn::OtherGoods || kind == NoteReturn::OtherGoodsAndMoney)
        (kind == NoteReturn::OtherGoods ? m_other : m_both)->clear();
    if (kind == NoteReturn::Money)
        m_money1->setText(QStringLiteral("0,00"));
    if (kind == NoteReturn::OtherGoodsAndMoney)
        m_money3->setText(QStringLiteral("0,00"));
}

// The selected row: the new-return row empties the fields, a saved return
// shows what is stored.
void TFormEditItemReturBarangJual::showSelected()
{
    const QString nomor = m_list->currentValue(QStringLiteral("Nomor")).toString();
    m_nomor = nomor == QLatin1String("***") ? 0 : nomor.toInt();
    std::optional<NoteReturn> stored;
    if (m_nomor > 0) {
        QString error;
        NoteReturn key;
        key.idNota = m_id;
        key.idTypeBarang = m_line.idTypeBarang;
        key.idSatuan = m_line.idSatuan;
        key.tanggal = QDate::fromString(m_list->currentValue(QStringLiteral("Tanggal")).toString(), QStringLiteral("dd/MM/yyyy"));
        key.nomor = m_nomor;
        stored = ReturnStore::read(Session::db(), salesNoteSide(), key, &error);
        if (!stored) {
            if (!error.isEmpty())
                messages().error(error);
            m_nomor = 0;
        }
    }
    m_date->setEnabled(!stored);
    m_delete->setEnabled(stored.has_value());
    const NoteReturn r = stored.value_or(NoteReturn());
    m_date->setDate(stored ? r.tanggal : QDate::currentDate());
    m_pembawa->setText(r.pembawa);
    m_keterangan->setText(r.keterangan);
    m_jumlah->setText(NumberText::numberText(r.jumlah));
    m_baik->setText(NumberText::numberText(r.jumlahBaik));
    m_kind->setCurrentIndex(r.jenisGanti);
    kindChosen(r.jenisGanti);
    m_money1->setText(NoteMath::moneyText(r.jenisGanti == NoteReturn::Money ? r.uang : Decimal()));
    m_money3->setText(NoteMath::moneyText(r.jenisGanti == NoteReturn::OtherGoodsAndMoney ? r.uang : Decimal()));
    if (ItemLineEntry *entry = replacementEntry(); entry && r.idTypeBarangGanti > 0) {
        SqlStatement code(Session::db(), QStringLiteral("SELECT KodeBarang FROM MasterTypeBarang WHERE IDTypeBarang=:id"));
        code.bind(QStringLiteral("id"), r.idTypeBarangGanti);
        if (code.execFirst())
            entry->selectById(r.idTypeBarangGanti, r.idSatuanGanti, code.query().value(0).toString());
        entry->qty()->setText(NumberText::numberText(r.jumlahGanti));
    }
}

NoteReturn TFormEditItemReturBarangJual::entered() const
{
    NoteReturn r;
    r.nomor = m_nomor;
    r.idNota = m_id;
    r.idTypeBarang = m_line.idTypeBarang;
    r.idSatuan = m_line.idSatuan;
    r.idUser = activeUser().IDUserAktif;
    r.tanggal = m_date->date();
    r.pembawa = m_pembawa->text();
    r.jumlah = NumberText::parseOrZero(m_jumlah->text());
    r.jumlahBaik = NumberText::parseOrZero(m_baik->text());
    r.jenisGanti = m_kind->currentIndex();
    r.keterangan = m_keterangan->text();
    if (ItemLineEntry *entry = replacementEntry(); entry && entry->hasItem() && entry->unit()) {
        r.idTypeBarangGanti = entry->item()->idTypeBarang;
        r.idSatuanGanti = entry->unit()->idSatuan;
        r.jumlahGanti = NumberText::parseOrZero(entry->qty()->text());
    }
    r.uang = NumberText::parseOrZero((r.jenisGanti == NoteReturn::Money ? m_money1 : m_money3)->text());
    return r;
}

void TFormEditItemReturBarangJual::saveReturn()
{
    const NoteReturn r = entered();
    if (const QString refused = ReturnStore::check(salesNoteSide(), r.normalised()); !refused.isEmpty()) {
        messages().error(refused);
        return;
    }
    const ReturnStore::Result result = ReturnStore::save(Session::db(), salesNoteSide(), r);
    if (!result.ok) {
        messages().error(QStringLiteral("Gagal disimpan!!!\n") + result.error);
        return;
    }
    const int row = m_list->currentRow();
    readList();
    m_list->setCurrentRow(row);
    showSelected();
}

void TFormEditItemReturBarangJual::deleteReturn()
{
    if (m_nomor == 0 || !messages().askYesNo(QStringLiteral("Apakah yakin akan dihapus?")))
        return;
    const ReturnStore::Result result = ReturnStore::remove(Session::db(), salesNoteSide(), entered());
    if (!result.ok) {
        messages().error(QStringLiteral("Gagal dihapus!!!\n") + result.error);
        return;
    }
    const int row = m_list->currentRow();
    readList();
    m_list->setCurrentRow(row);
    showSelected();
}
