/*
 * Edits the returns of one purchase-note line through the NoteReturnDialog base. It adds a remark
 * and three settlement groups (other goods, money, other goods plus money), and only the group of
 * the chosen kind is visible. showReturn fills the fields from a stored return, kindChosen swaps
 * and resets the groups, and enterReturn copies the fields back into a NoteReturn. The replacement
 * item id lives in m_replacement. showReplacement sets it from a five-character code, the F3
 * browse list or the stored id, and it goes back to -1 whenever a group is cleared or the kind
 * changes. m_filling keeps the code field's textChanged handler from looking the item up again
 * while showReplacement writes the code.
 */
#include "formedititemreturbarangbeli.h"

#include "buttons.h"
#include "datagrid.h"
#include "entryfields.h"
#include "formbrowse.h"
#include "itemlookup.h"
#include "itemunits.h"
#include "messages.h"
#include "notemath.h"
#include "purchasenoteside.h"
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
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

TFormEditItemReturBarangBeli::TFormEditItemReturBarangBeli(QWidget *parent)
    : NoteReturnDialog(purchaseNoteSide(), QStringLiteral("TFormEditItemReturBarangBeli"),
                       QStringLiteral("  Edit Item Retur Barang Pembelian"), QStringLiteral("Gagal disimpan!! kode: "), parent)
{
    resize(760, 620);
    auto *line = new QFormLayout;
    makeLineFields(line, {QStringLiteral("Kode"), QStringLiteral("Nama Barang"), QStringLiteral("Satuan"),
                          QStringLiteral("Harga Sat."), QStringLiteral("Qty"), QStringLiteral("Disc (%)"),
                          QStringLiteral("Disc (Rp)")});
    auto *entry = new QFormLayout;
    entry->addRow(QStringLiteral("Tanggal Retur"), makeDateField(QStringLiteral("EditTanggalRetur")));
    entry->addRow(QStringLiteral("Jumlah Retur"), makeReturnedQuantity());
    m_remark = new QPlainTextEdit(this);
    m_remark->setObjectName(QStringLiteral("EditKeterangan"));
    limitTyping(m_remark, 255);
    m_remark->setMaximumHeight(60);
    entry->addRow(QStringLiteral("Keterangan"), m_remark);
    QComboBox *kind = makeKindChoice(QStringLiteral("PilihanGanti"));
    entry->addRow(QStringLiteral("Retur Dengan"), kind);
    DataGrid *list = makeList({GridColumn::text(QStringLiteral("Tanggal"), QStringLiteral("Tanggal"), 130),
                               GridColumn::text(QStringLiteral("Nomor"), QStringLiteral("No."), 50),
                               GridColumn::text(QStringLiteral("ReturDengan"), QStringLiteral("Retur Dengan"), 220),
                               GridColumn::text(QStringLiteral("Keterangan"), QStringLiteral("Keterangan"), 250)});

    // The money-only group has no goods fields, so its code, name, units and qty pointers stay
    // null. The other-goods group has no money field. The two goods groups tell their fields apart
    // by the suffixes 2 and 3.
    m_other = makeGroup(QStringLiteral(" Retur Dengan Barang Lain "), QStringLiteral("2"), true, QString());
    m_money = makeGroup(QStringLiteral(" Retur Dengan Uang "), QString(), false, QStringLiteral("EditJumlahUang1"));
    m_otherMoney = makeGroup(QStringLiteral(" Retur Dengan Barang Lain + Uang "), QStringLiteral("3"), true,
                             QStringLiteral("EditJumlahUang3"));

    QPushButton *save = makeSaveButton();
    QPushButton *remove = makeDeleteButton();
    QPushButton *close = makeCloseButton();
    connect(kind, &QComboBox::currentIndexChanged, this, &TFormEditItemReturBarangBeli::kindChosen);
    // F3 opens the item list only when focus is in one of the two replacement code fields.
    // Anywhere else the key does nothing.
    bindKey(this, Qt::Key_F3, [this] {
        if (focusWidget() == m_other.code)
            pickReplacement(m_other);
        else if (focusWidget() == m_otherMoney.code)
            pickReplacement(m_otherMoney);
    });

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
    layout->addWidget(list, 1);
    layout->addLayout(buttonRow({save, remove}, {close}));
    // Applies the initial kind, so the matching group alone is visible before any return is
    // loaded.
    kindChosen(0);
}

// Builds one group box. With goods it adds the code field (limited by the given 5 and upper-cased
// while typing), the shown name, units and quantity, each named with the suffix. A non-empty
// moneyName adds a money field. Any field that is not built stays null.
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
        // The comparison runs when the signal fires, after the returned Group has been copied into
        // its member, so the member's pointer matches. Any code other than m_other's is treated as
        // m_otherMoney's.
        connect(code, &QLineEdit::textChanged, this, [this, code] {
            codeChanged(code == m_other.code ? m_other : m_otherMoney);
        });
    }
    return g;
}

void TFormEditItemReturBarangBeli::showReturn(const std::optional<NoteReturn> &r)
{
    m_replacement = -1;
    // With no stored return, every field goes back to zero or empty. Clearing the codes may also
    // fire codeChanged, which clears the replacement groups.
    if (!r) {
        returnedQuantity()->setText(QStringLiteral("0"));
        m_remark->clear();
        m_money.money->setText(QStringLiteral("0,00"));
        m_otherMoney.money->setText(QStringLiteral("0,00"));
        m_other.qty->setText(QStringLiteral("0"));
        m_otherMoney.qty->setText(QStringLiteral("0"));
        m_other.code->clear();
        m_otherMoney.code->clear();
        m_replacement = -1;
        return;
    }
    m_remark->setPlainText(r->keterangan);
    returnedQuantity()->setText(NumberText::plain(r->jumlah));
    {
        // Blocking the combo's signal avoids a second kindChosen from currentIndexChanged. The
        // explicit call below does the one reset.
        const QSignalBlocker quiet(kindChoice());
        // A stored kind outside 0..4 is clamped, e.g. 7 becomes 4 and -1 becomes 0.
        kindChoice()->setCurrentIndex(qBound(0, r->jenisGanti, 4));
    }
    kindChosen(kindChoice()->currentIndex());
    // Set after kindChosen, because kindChosen resets m_replacement to -1.
    m_replacement = r->idTypeBarangGanti;
    // Only the two goods kinds have a group here. The stored item is read from MasterTypeBarang to
    // show its code and name and to load its units with the stored unit selected.
    if (Group *g = goodsGroup(r->jenisGanti)) {
        SqlStatement item(Session::db(), QStringLiteral("SELECT * FROM MasterTypeBarang WHERE IDTypeBarang=:IDTypeBarang"));
        item.bind(QStringLiteral("IDTypeBarang"), r->idTypeBarangGanti);
        // If the item row is missing, the code, name and units stay empty, but the stored quantity
        // is still shown.
        if (item.execFirst())
            showReplacement(*g, r->idTypeBarangGanti, item.value(QStringLiteral("KodeBarang")).toString(),
                            item.value(QStringLiteral("TypeBarang")).toString(), r->idSatuanGanti);
        g->qty->setText(NumberText::plain(r->jumlahGanti));
    }
    if (r->jenisGanti == NoteReturn::Money)
        m_money.money->setText(NoteMath::moneyText(r->uang));
    else if (r->jenisGanti == NoteReturn::OtherGoodsAndMoney)
        m_otherMoney.money->setText(NoteMath::moneyText(r->uang));
    returnedQuantity()->setFocus();
}

// Maps a kind to the group that holds replacement goods. Money-only and any other kind give null.
const TFormEditItemReturBarangBeli::Group *TFormEditItemReturBarangBeli::goodsGroup(int kind) const
{
    if (kind == NoteReturn::OtherGoods)
        return &m_other;
    if (kind == NoteReturn::OtherGoodsAndMoney)
        return &m_otherMoney;
    return nullptr;
}

TFormEditItemReturBarangBeli::Group *TFormEditItemReturBarangBeli::goodsGroup(int kind)
{
    // Reuses the const overload and casts the result back, since the object reached here is
    // non-const.
    return const_cast<Group *>(std::as_const(*this).goodsGroup(kind));
}

// Shows only the group of the chosen kind and resets its fields and m_replacement. Clearing a code
// field may also fire codeChanged, which clears that group again.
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

// Forgets the replacement item, empties the name and units, and sets the quantity to 0. The code
// field is left as it is, so codeChanged can call this while the user is still typing.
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
    // The rollback lowers m_filling again on every return, including the failure path below.
    QScopedValueRollback<bool> filling(m_filling, true);
    g.code->setText(code);
    g.name->setText(name);
    m_replacement = idTypeBarang;
    g.units->clear();
    QString error;
    const auto units = ItemUnits::load(Session::db(), idTypeBarang, &error);
    // A failed unit load shows its error and returns false. The units list is then empty while the
    // code, name and m_replacement are already set.
    if (!units) {
        messages().error(error);
        return false;
    }
    for (const ItemUnit &u : *units)
        g.units->addItem(u.satuan, u.idSatuan);
    const int at = g.units->findData(idSatuan);
    // Selects the stored unit when it is listed, otherwise the first one. A fresh pick passes 0,
    // which lands on the first unit unless some unit has id 0.
    g.units->setCurrentIndex(at >= 0 ? at : 0);
    return true;
}

void TFormEditItemReturBarangBeli::codeChanged(Group &g)
{
    // Skipped while showReplacement writes the code, so writing it causes no second lookup.
    if (m_filling)
        return;
    const QString code = g.code->text();
    // Only a code of exactly five characters is looked up. A lookup error is shown, and any code
    // that finds nothing, including a shorter code mid-typing, clears the replacement.
    if (code.size() == 5) {
        const ItemLookup::Result found = ItemLookup::findByCode(code);
        if (found.failed)
            messages().error(found.error);
        if (found.found()) {
            // A fresh pick passes unit 0, resets the quantity to 0 and moves focus to the units.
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
    // The shared browse window is reset by begin() before use and again after the dialog. The
    // chosen row is read between the two calls.
    browse.begin();
    browse.setSql(QStringLiteral("select IDTypeBarang,KodeBarang as Kode,TypeBarang,KenaPajak from MasterTypeBarang "
                                 "Where TypeBarang like :KataKunci order by TypeBarang asc"));
    browse.setColumn(1, QStringLiteral("TypeBarang"), QStringLiteral("Nama Barang"), true, 300);
    const bool chosen = browse.exec() == QDialog::Accepted;
    const QSqlRecord row = browse.currentRecord();
    browse.begin();
    // Cancel or an empty row leaves the group as it was.
    if (!chosen || row.isEmpty())
        return;
    showReplacement(g, row.value(QStringLiteral("IDTypeBarang")).toInt(), row.value(QStringLiteral("Kode")).toString(),
                    row.value(QStringLiteral("TypeBarang")).toString(), 0);
    g.qty->setText(QStringLiteral("0"));
    g.units->setFocus();
}

// Fills r for the kind already stored in r.jenisGanti. Fields belonging to other kinds keep
// whatever r held.
void TFormEditItemReturBarangBeli::enterReturn(NoteReturn &r) const
{
    r.keterangan = m_remark->toPlainText();
    if (const Group *g = goodsGroup(r.jenisGanti)) {
        r.idTypeBarangGanti = m_replacement;
        // The replacement unit is -1 when the units list is empty. Quantities and money that do
        // not parse become zero.
        r.idSatuanGanti = g->units->currentIndex() >= 0 ? g->units->currentData().toInt() : -1;
        r.jumlahGanti = NumberText::parseOrZero(g->qty->text());
    }
    if (r.jenisGanti == NoteReturn::Money)
        r.uang = NumberText::parseOrZero(m_money.money->text());
    else if (r.jenisGanti == NoteReturn::OtherGoodsAndMoney)
        r.uang = NumberText::parseOrZero(m_otherMoney.money->text());
}
