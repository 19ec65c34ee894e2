/*
 * Builds one note line's entries: code, a read-only name, a unit chooser, price, quantity and two
 * discounts, each with its label above it in a grid. An item can be selected by code, by a picked
 * record or by key; selecting loads its units, refills the chooser, resets the figures, shows the
 * unit's price and emits unitChosen, and clearSelection undoes all of that. m_filling keeps the
 * chooser's index signal quiet while it is refilled. The event filter turns leaving the unit
 * chooser into unitListLeft, which openListedLines uses to open a line already listed for the same
 * item and unit.
 */
#include "itemlineentry.h"

#include "enterkeys.h"
#include "entryfields.h"
#include "messages.h"
#include "notemath.h"
#include "numberedits.h"
#include "session.h"
#include "sqlstatement.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

ItemLineEntry::ItemLineEntry(const QString &suffix, QWidget *parent)
    : QWidget(parent), m_grid(new QGridLayout(this)), m_code(new QLineEdit(this)), m_name(new QLineEdit(this)),
      m_units(new QComboBox(this)),
      m_price(NumberEdits::makeNumberEdit(this, QStringLiteral("EditHarga") + suffix, NumberEdits::Figure::Money, 12)),
      m_qty(NumberEdits::makeNumberEdit(this, QStringLiteral("EditQty") + suffix, NumberEdits::Figure::Quantity, 8)),
      m_percent(NumberEdits::makeNumberEdit(this, QStringLiteral("EditDiscPersen") + suffix,
                                            NumberEdits::Figure::Quantity, 5)),
      m_amount(NumberEdits::makeNumberEdit(this, QStringLiteral("EditDiscRp") + suffix, NumberEdits::Figure::Money, 12)),
      m_unitPrice([](const ItemUnit &u) { return u.hargaBeli; })
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_code->setObjectName(QStringLiteral("EditKode") + suffix);
    // The code takes at most 20 characters and is typed in upper case.
    limitTyping(m_code, 20);
    upperCaseTyping(m_code);
    m_name->setObjectName(QStringLiteral("EditNamaBarang") + suffix);
    m_name->setReadOnly(true);
    // The name is filled only by selection, and it cannot take focus, so Tab skips over it.
    m_name->setFocusPolicy(Qt::NoFocus);
    m_units->setObjectName(QStringLiteral("EditSatuan") + suffix);
    connect(m_units, &QComboBox::currentIndexChanged, this, &ItemLineEntry::unitIndexChanged);
    // The filter watches the unit chooser for losing focus.
    m_units->installEventFilter(this);

    const QList<std::pair<QString, QWidget *>> fields = {
        {QStringLiteral("Kode"), m_code},           {QStringLiteral("Nama Barang"), m_name},
        {QStringLiteral("Satuan"), m_units},        {QStringLiteral("Harga"), m_price},
        {QStringLiteral("Qty"), m_qty},             {QStringLiteral("Disc (%)"), m_percent},
        {QStringLiteral("Disc (Rp)"), m_amount}};
    for (const auto &[label, field] : fields)
        addField(label, field);
    // Column 1 holds the name, which takes the spare width.
    m_grid->setColumnStretch(1, 3);
    // The entry starts with no item and with all figures at zero.
    clearSelection();
}

bool ItemLineEntry::eventFilter(QObject *watched, QEvent *event)
{
    // m_leaveQueued keeps a second focus-out from queuing another check before the first one has
    // run.
    if (watched == m_units && event->type() == QEvent::FocusOut && !m_leaveQueued) {
        switch (static_cast<QFocusEvent *>(event)->reason()) {
        case Qt::PopupFocusReason:        // its own drop-down opened
        case Qt::ActiveWindowFocusReason: // another window, or a dialog over this one
        case Qt::MenuBarFocusReason:
            break;
        default:
            m_leaveQueued = true;
            // Counted once the focus has arrived: in another field of this
            // window, not in the list's drop-down or another window.
            QTimer::singleShot(0, this, [this] {
                m_leaveQueued = false;
                const QWidget *now = QApplication::focusWidget();
                // The signal fires only if the focus went to another widget in the same window
                // while the chooser's drop-down is closed.
                if (now && now != m_units && now->window() == m_units->window() && !m_units->view()->isVisible())
                    Q_EMIT unitListLeft();
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ItemLineEntry::openListedLines(LineTable *lines, std::function<void(int row)> open, std::function<void()> reset,
                                    std::function<bool()> applies)
{
    connect(this, &ItemLineEntry::unitListLeft, this,
            [this, lines, open = std::move(open), reset = std::move(reset), applies = std::move(applies)] {
                const ItemUnit *chosen = unit();
                // Nothing is opened when the caller's optional condition says no, when no item or
                // unit is selected, or when the window is hidden.
                if ((applies && !applies()) || !hasItem() || !chosen || !window()->isVisible())
                    return;
                // findLine gives a negative row when no listed line has this item and unit, and
                // then nothing happens.
                const int row = lines->findLine(m_item->idTypeBarang, chosen->idSatuan);
                if (row < 0)
                    return;
                // After opening the line the caller resets the entry, and the focus goes back to
                // the code for the next item.
                open(row);
                reset();
                EnterKeys::focus(m_code);
            });
}

void ItemLineEntry::addField(const QString &label, QWidget *field)
{
    // The column is the number of fields added so far: the third field, "Satuan", goes to column
    // 2, with its label in row 0 and the field in row 1.
    const int column = int(m_labels.size());
    auto *title = new QLabel(label, this);
    title->setBuddy(field);
    m_grid->addWidget(title, 0, column);
    m_grid->addWidget(field, 1, column);
    m_labels.insert(field, title);
}

bool ItemLineEntry::lookUpCode()
{
    const ItemLookup::Result found = ItemLookup::findByCode(m_code->text());
    // Only a failed lookup shows a message; a code that simply is not found clears the selection
    // silently.
    if (found.failed) {
        messages().error(found.error);
        clearSelection();
        return false;
    }
    if (!found.found()) {
        clearSelection();
        return false;
    }
    return selectItem(*found.item);
}

bool ItemLineEntry::selectRecord(const QSqlRecord &row)
{
    // The record must carry the IDTypeBarang, IDSatuan and Kode columns.
    return selectById(row.value(QStringLiteral("IDTypeBarang")).toInt(), row.value(QStringLiteral("IDSatuan")).toInt(),
                      row.value(QStringLiteral("Kode")).toString());
}

bool ItemLineEntry::selectPicked(const std::optional<QSqlRecord> &row)
{
    // On success the focus moves to the unit chooser; with no record or a failed select it goes
    // back to the code.
    const bool chosen = row && selectRecord(*row);
    if (chosen)
        m_units->setFocus();
    else
        m_code->setFocus();
    return chosen;
}

bool ItemLineEntry::selectById(int idTypeBarang, int idSatuan, const QString &code)
{
    SqlStatement st(Session::db(), QStringLiteral("SELECT * FROM MasterTypeBarang WHERE IDTypeBarang = :id"));
    st.bind(QStringLiteral("id"), idTypeBarang);
    if (!st.exec()) {
        messages().error(st.errorText());
        return false;
    }
    // A key with no item row clears the selection and shows no message.
    if (!st.query().next()) {
        clearSelection();
        return false;
    }
    // The code text comes from the record, because selectItem does not set it.
    m_code->setText(code);
    return selectItem(ItemLookup::Item::fromRecord(st.query().record()), idSatuan);
}

bool ItemLineEntry::selectItem(const ItemLookup::Item &item, int idSatuan)
{
    QString error;
    // A failure to load the units shows the error and leaves nothing selected.
    const auto units = ItemUnits::load(Session::db(), item.idTypeBarang, &error);
    if (!units) {
        messages().error(error);
        clearSelection();
        return false;
    }
    // A unit asked for by key (an agent's holding, a stored line) that the
    // item no longer has is no selection: booking another unit instead
    // would move the wrong stock.
    if (idSatuan && !ItemUnits::find(*units, idSatuan)) {
        clearSelection();
        return false;
    }
    m_item = item;
    m_unitList = *units;
    m_name->setText(item.typeBarang);
    // m_filling silences unitIndexChanged while the chooser is cleared and refilled, so no price
    // or signal comes from a half-built list.
    m_filling = true;
    m_units->clear();
    for (const ItemUnit &u : m_unitList)
        m_units->addItem(u.satuan, u.idSatuan);
    m_filling = false;
    m_qty->setText(QStringLiteral("0"));
    m_percent->setText(QStringLiteral("0"));
    m_amount->setText(QStringLiteral("0"));
    // An idSatuan of 0 means no particular unit, so the first unit is taken; for an empty list the
    // index is -1, so nothing is current.
    const int index = idSatuan ? m_units->findData(idSatuan) : 0;
    m_units->setCurrentIndex(m_unitList.isEmpty() ? -1 : index);
    // The price and the signal are triggered directly, because the first addItem already made
    // index 0 current, and setCurrentIndex(0) then emits nothing.
    showUnitPrice();
    Q_EMIT unitChosen();
    return true;
}

void ItemLineEntry::clearSelection()
{
    m_item.reset();
    m_unitList.clear();
    m_name->clear();
    m_filling = true;
    m_units->clear();
    m_filling = false;
    // The price is reset to "0,00" and the quantity and discounts to "0".
    m_price->setText(QStringLiteral("0,00"));
    m_qty->setText(QStringLiteral("0"));
    m_percent->setText(QStringLiteral("0"));
    m_amount->setText(QStringLiteral("0"));
}

void ItemLineEntry::clear()
{
    clearSelection();
    m_code->clear();
}

const ItemUnit *ItemLineEntry::unit() const
{
    // The chooser's key is looked up in the loaded units; with the chooser empty no unit matches,
    // and the result is null.
    return ItemUnits::find(m_unitList, m_units->currentData().toInt());
}

bool ItemLineEntry::chooseUnit(int idSatuan)
{
    // A key the item does not have returns false and leaves the current unit unchanged.
    const int index = m_units->findData(idSatuan);
    if (index < 0)
        return false;
    m_units->setCurrentIndex(index);
    return true;
}

NoteLine ItemLineEntry::line() const
{
    NoteLine l;
    // With no item selected, idTypeBarang keeps the NoteLine default while the typed code is still
    // copied.
    if (m_item)
        l.idTypeBarang = m_item->idTypeBarang;
    l.kode = m_code->text();
    l.namaBarang = m_name->text();
    if (const ItemUnit *u = unit()) {
        l.idSatuan = u->idSatuan;
        l.satuan = u->satuan;
    }
    // Money fields are read with FormatUang and the quantity and percentage with FormatAngka.
    l.hargaSat = NumberText::FormatUang(m_price->text());
    l.qty = NumberText::FormatAngka(m_qty->text());
    l.discPersen = NumberText::FormatAngka(m_percent->text());
    l.discRp = NumberText::FormatUang(m_amount->text());
    return l;
}

void ItemLineEntry::setPricesVisible(bool visible)
{
    // Hiding the prices also hides both discounts; setDiscountsVisible hides only the discounts.
    for (QWidget *field : {static_cast<QWidget *>(m_price), static_cast<QWidget *>(m_percent),
                           static_cast<QWidget *>(m_amount)}) {
        field->setVisible(visible);
        // Each label is found through m_labels, so it shows and hides together with its field.
        m_labels.value(field)->setVisible(visible);
    }
}

void ItemLineEntry::setDiscountsVisible(bool visible)
{
    for (QWidget *field : {static_cast<QWidget *>(m_percent), static_cast<QWidget *>(m_amount)}) {
        field->setVisible(visible);
        m_labels.value(field)->setVisible(visible);
    }
}

void ItemLineEntry::unitIndexChanged()
{
    // Index changes made during a refill are ignored; selectItem shows the price itself once the
    // refill is done.
    if (m_filling)
        return;
    showUnitPrice();
    Q_EMIT unitChosen();
}

void ItemLineEntry::showUnitPrice()
{
    const ItemUnit *u = unit();
    // With no unit the price shows "0,00".
    m_price->setText(u ? NoteMath::moneyText(m_unitPrice(*u)) : QStringLiteral("0,00"));
}
