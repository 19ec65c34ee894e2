/*
 * Edits the returns of one sold note line on top of NoteReturnDialog with sales-note settings. The
 * constructor adds the good quantity, the bearer and the remark, plus three compensation groups,
 * of which the chosen kind shows one. showReturn fills the widgets from a stored return or a blank
 * one. enterReturn copies them back into the NoteReturn it receives. Both pick the replacement
 * line through replacementEntry, which follows the kind combo's current index, so the combo must
 * be set first.
 */
#include "formedititemreturbarangjual.h"

#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "itemlineentry.h"
#include "messages.h"
#include "notemath.h"
#include "numberedits.h"
#include "numbertext.h"
#include "picklists.h"
#include "salesnoteside.h"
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
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

// A replacement item's code is looked up once it has its five characters.
void lookUpAtFive(ItemLineEntry *entry)
{
    // Each user edit of the code clears the earlier pick. A lookup is tried only at exactly five
    // characters; on success the quantity resets to 0 and focus moves to the unit. textEdited
    // fires only for typing, not for setText.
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
    : NoteReturnDialog(salesNoteSide(), QStringLiteral("TFormEditItemReturBarangJual"),
                       QStringLiteral("  Edit Item Retur Barang  Penjualan"), QStringLiteral("Gagal disimpan!!!\n"), parent)
{
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Tanggal Retur"), makeDateField(QStringLiteral("EditTanggal")));
    form->addRow(QStringLiteral("Jumlah Retur"), makeReturnedQuantity());
    m_baik = NumberEdits::makeNumberEdit(this, QStringLiteral("EditJumlahBaik"), NumberEdits::Figure::Quantity, 8);
    m_pembawa = entryEdit(this, QStringLiteral("EditPembawa"), 8);
    m_keterangan = entryEdit(this, QStringLiteral("EditKeterangan"), 255);
    form->addRow(QStringLiteral("Jumlah Baik"), m_baik);
    form->addRow(QStringLiteral("Pembawa"), m_pembawa);
    form->addRow(QStringLiteral("Keterangan"), m_keterangan);
    QComboBox *kind = makeKindChoice(QStringLiteral("EditJenisGanti"));
    form->addRow(QStringLiteral("Jenis Retur"), kind);
    m_otherBox = new QGroupBox(QStringLiteral(" Retur Dengan Barang Lain "), this);
    m_moneyBox = new QGroupBox(QStringLiteral(" Retur Dengan Uang "), this);
    m_bothBox = new QGroupBox(QStringLiteral(" Retur Dengan Barang Lain + Uang "), this);
    // Goods-only and goods-plus-money each have their own line entry inside their own group box,
    // so the two picks stay apart.
    m_other = new ItemLineEntry(QStringLiteral("2"), m_otherBox);
    m_both = new ItemLineEntry(QStringLiteral("3"), m_bothBox);
    m_money1 = NumberEdits::makeNumberEdit(this, QStringLiteral("EditJumlahUang1"), NumberEdits::Figure::Money, 8);
    m_money3 = NumberEdits::makeNumberEdit(this, QStringLiteral("EditJumlahUang3"), NumberEdits::Figure::Money, 8);
    DataGrid *list = makeList({GridColumn::text(QStringLiteral("TanggalTampil"), QStringLiteral("Tanggal"), 70),
                               GridColumn::text(QStringLiteral("Nomor"), QStringLiteral("Nomor"), 60),
                               GridColumn::text(QStringLiteral("Pembawa"), QStringLiteral("Pembawa"), 80),
                               GridColumn::text(QStringLiteral("JenisGanti"), QStringLiteral("Jenis Retur"), 200),
                               GridColumn::text(QStringLiteral("Keterangan"), QStringLiteral("Keterangan"), 200)});
    QPushButton *remove = makeDeleteButton();
    // Prices are hidden and the unit price is forced to a zero Decimal, so a replacement line
    // carries no price.
    for (ItemLineEntry *entry : {m_other, m_both}) {
        entry->setPricesVisible(false);
        entry->setUnitPrice([](const ItemUnit &) { return Decimal(); });
        lookUpAtFive(entry);
    }

    auto *lineForm = new QFormLayout;
    makeLineFields(lineForm, {QStringLiteral("Kode"), QStringLiteral("Nama Barang"), QStringLiteral("Satuan"),
                              QStringLiteral("Harga Sat."), QStringLiteral("Qty"), QStringLiteral("Disc(%)"),
                              QStringLiteral("Disc(Rp)")});
    (new QVBoxLayout(m_otherBox))->addWidget(m_other);
    auto *moneyForm = new QFormLayout(m_moneyBox);
    moneyForm->addRow(QStringLiteral("Jumlah Uang"), m_money1);
    auto *both = new QVBoxLayout(m_bothBox);
    both->addWidget(m_both);
    auto *bothMoney = new QFormLayout;
    bothMoney->addRow(QStringLiteral("Jumlah Uang"), m_money3);
    both->addLayout(bothMoney);

    QPushButton *save = makeSaveButton();
    QPushButton *close = makeCloseButton();
    connect(kind, &QComboBox::activated, this, &TFormEditItemReturBarangJual::kindChosen);
    // F3 acts only when the current kind has a replacement entry and that entry's code field has
    // focus. The picked row is selected by its IDTypeBarang with unit id 0 and its Kode, and then
    // qty becomes 0.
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
    layout->addWidget(list, 1);
    layout->addLayout(buttonRow({save, remove}, {close}));
    resize(1000, 600);
}

ItemLineEntry *TFormEditItemReturBarangJual::replacementEntry() const
{
    // Maps the combo index to its entry; Money and any other index give nullptr.
    const int kind = kindChoice()->currentIndex();
    return kind == NoteReturn::OtherGoods ? m_other : kind == NoteReturn::OtherGoodsAndMoney ? m_both : nullptr;
}

void TFormEditItemReturBarangJual::kindChosen(int kind)
{
    // Each of the three kinds shows exactly its own group; any other index hides all three.
    m_otherBox->setVisible(kind == NoteReturn::OtherGoods);
    m_moneyBox->setVisible(kind == NoteReturn::Money);
    m_bothBox->setVisible(kind == NoteReturn::OtherGoodsAndMoney);
    // Runs on every activation, so choosing a kind again wipes its replacement line. The money
    // kinds reset their amount to "0,00".
    if (kind == NoteReturn::OtherGoods || kind == NoteReturn::OtherGoodsAndMoney)
        (kind == NoteReturn::OtherGoods ? m_other : m_both)->clear();
    if (kind == NoteReturn::Money)
        m_money1->setText(QStringLiteral("0,00"));
    if (kind == NoteReturn::OtherGoodsAndMoney)
        m_money3->setText(QStringLiteral("0,00"));
}

// A new return empties the fields; a saved one shows what is stored.
void TFormEditItemReturBarangJual::showReturn(const std::optional<NoteReturn> &stored)
{
    // No stored return becomes a default NoteReturn, which clears every field.
    const NoteReturn r = stored.value_or(NoteReturn());
    m_pembawa->setText(r.pembawa);
    m_keterangan->setText(r.keterangan);
    returnedQuantity()->setText(NumberText::numberText(r.jumlah));
    m_baik->setText(NumberText::numberText(r.jumlahBaik));
    // The index is set before kindChosen and replacementEntry, because both follow it. kindChosen
    // is called directly because setCurrentIndex does not emit activated.
    kindChoice()->setCurrentIndex(r.jenisGanti);
    kindChosen(r.jenisGanti);
    // Only the money edit of the stored kind shows the amount; the other shows zero formatted by
    // moneyText.
    m_money1->setText(NoteMath::moneyText(r.jenisGanti == NoteReturn::Money ? r.uang : Decimal()));
    m_money3->setText(NoteMath::moneyText(r.jenisGanti == NoteReturn::OtherGoodsAndMoney ? r.uang : Decimal()));
    // The code is fetched from MasterTypeBarang by id. selectById runs only when a row is found,
    // but the quantity is shown either way.
    if (ItemLineEntry *entry = replacementEntry(); entry && r.idTypeBarangGanti > 0) {
        SqlStatement code(Session::db(), QStringLiteral("SELECT KodeBarang FROM MasterTypeBarang WHERE IDTypeBarang=:id"));
        code.bind(QStringLiteral("id"), r.idTypeBarangGanti);
        if (code.execFirst())
            entry->selectById(r.idTypeBarangGanti, r.idSatuanGanti, code.query().value(0).toString());
        entry->qty()->setText(NumberText::numberText(r.jumlahGanti));
    }
}

void TFormEditItemReturBarangJual::enterReturn(NoteReturn &r) const
{
    r.pembawa = m_pembawa->text();
    r.jumlahBaik = NumberText::parseOrZero(m_baik->text());
    r.keterangan = m_keterangan->text();
    // The replacement fields are written only when an item and a unit are chosen; otherwise r
    // keeps the values it came with.
    if (ItemLineEntry *entry = replacementEntry(); entry && entry->hasItem() && entry->unit()) {
        r.idTypeBarangGanti = entry->item()->idTypeBarang;
        r.idSatuanGanti = entry->unit()->idSatuan;
        r.jumlahGanti = NumberText::parseOrZero(entry->qty()->text());
    }
    // r.jenisGanti must already be set, since it picks the edit: m_money1 for Money, and m_money3
    // for every other kind.
    r.uang = NumberText::parseOrZero((r.jenisGanti == NoteReturn::Money ? m_money1 : m_money3)->text());
}
