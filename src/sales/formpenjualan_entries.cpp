// The sales window's two entry rows: looking items up, pricing a unit,
// adding and editing lines.

#include "formpenjualan.h"

#include "enterkeys.h"
#include "formedititembarang.h"
#include "formviewgambar.h"
#include "itemlineentry.h"
#include "linetable.h"
#include "messages.h"
#include "notemath.h"
#include "numbertext.h"
#include "picklists.h"
#include "salesqueries.h"
#include "session.h"
#include "sharedwindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTimer>

namespace {

const QString kNotFound = QStringLiteral("Kode barang tidak ditemukan");
const QString kEntryCaption = QStringLiteral(" Item Barang [Ctrl+B] ");

} // namespace

// Another scan of an item and unit already listed counts one more on that
// line; true when it did.
bool TFormPenjualan::raiseExisting(LineTable *table, ItemLineEntry *entry)
{
    const ItemUnit *unit = entry->unit();
    if (!entry->hasItem() || !unit)
        return false;
    const int row = table->findLine(entry->item()->idTypeBarang, unit->idSatuan);
    if (row < 0)
        return false;
    const Decimal takenBefore = noteTakes(entry->item()->idTypeBarang, unit->idSatuan);
    const Decimal qty = table->decimal(row, LineTable::Qty) + Decimal(1);
    table->setText(row, LineTable::Qty, NumberText::numberText(qty));
    if (table == m_lines)
        sayShortage(*unit, takenBefore, noteTakes(entry->item()->idTypeBarang, unit->idSatuan));
    entry->clear();
    EnterKeys::focus(entry->code());
    return true;
}

void TFormPenjualan::lookUpCode()
{
    if (!m_entry->lookUpCode()) {
        clearEntryInfo();
        setWindowTitle(QStringLiteral("Modul Penjualan "));
        EnterKeys::focus(m_entry->code());
        return;
    }
    m_entry->qty()->setText(QStringLiteral("1"));
    m_entry->amount()->setText(QStringLiteral("0"));
    if (raiseExisting(m_lines, m_entry))
        return;
    if (m_addAtOnce)
        addLine();
    else
        EnterKeys::focus(m_entry->price());
}

void TFormPenjualan::pickItem()
{
    m_entry->selectPicked(PickLists::itemWithPrices(m_showPrices));
}

// The chosen unit's price at the price level, its default discount, the
// wholesale price and stock shown, the minimum-stock warning, the last price
// the customer paid for it, and the customer's surcharge.
void TFormPenjualan::priceUnit()
{
    const ItemUnit *unit = m_entry->unit();
    clearEntryInfo();
    if (!unit) {
        m_entry->percent()->setText(QStringLiteral("0"));
        setWindowTitle(QStringLiteral("Modul Penjualan "));
        return;
    }
    Decimal price = m_priceLevel == 2 ? unit->hargaGrosir : m_priceLevel == 3 ? unit->harga3 : unit->harga;
    m_entry->percent()->setText(NumberText::numberText(unit->diskon));
    m_hjg->setText(NoteMath::moneyText(unit->hargaGrosir));
    m_stock->setText(NumberText::numberText(unit->stok));
    if (m_kind == Kind::Correction) {
        if (unit->stok.rounded(0) < Decimal(3))
            messages().information(QStringLiteral("Stok barang kurang dari 3"));
    } else if (unit->stok.rounded(0) < Decimal(unit->stokMinimal)) {
        messages().information(QStringLiteral("Stok barang kurang dari stok minimal ") + QString::number(unit->stokMinimal));
    }

    QString error;
    const auto last = SalesQueries::lastPrice(Session::db(), m_customerCode->text(), m_entry->item()->idTypeBarang,
                                              unit->idSatuan, &error);
    if (!error.isEmpty())
        messages().error(error);
    // The figure stands beside the caption: the list price when the last
    // price is proposed, otherwise the last price, when there is one.
    if (m_lastPrice && m_kind == Kind::Sale) {
        showEntryFigure(price);
        if (last)
            price = *last;
    } else if (m_showPrices) {
        showEntryFigure(last);
    }
    price = price * (m_surchargePercent + Decimal(100)) / Decimal(100) + m_surchargeAmount;
    m_entry->price()->setText(NoteMath::moneyText(price));
}

bool TFormPenjualan::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // 1, 2 and 3 in the unit list choose the price level for this and
        // the following lines.
        if (watched == m_entry->units() && key->key() >= Qt::Key_1 && key->key() <= Qt::Key_3
            && !(key->modifiers() & ~Qt::KeypadModifier)) {
            m_priceLevel = key->key() - Qt::Key_0;
            priceUnit();
            return true;
        }
        if (watched == m_entry->code() || watched == m_returnEntry->code()) {
            LineTableView *grid = watched == m_entry->code() ? m_grid : m_returnGrid;
            const int step = key->key() == Qt::Key_Up ? -1 : key->key() == Qt::Key_Down ? 1
                           : key->key() == Qt::Key_PageUp ? -10 : key->key() == Qt::Key_PageDown ? 10 : 0;
            if (step && key->modifiers() == Qt::NoModifier) {
                grid->moveBy(step);
                return true;
            }
        }
    }
    return NoteWindow::eventFilter(watched, event);
}

void TFormPenjualan::addLine()
{
    const ItemUnit *unit = m_entry->unit();
    if (!m_entry->hasItem() || !unit) {
        messages().error(kNotFound);
        EnterKeys::focus(m_entry->code());
        return;
    }
    const NoteLine line = m_entry->line();
    const Decimal net = NoteMath::netPrice(NumberText::parseOrZero(line.hargaSat), NumberText::parseOrZero(line.discPersen),
                                           NumberText::parseOrZero(line.discRp));
    QString error;
    const auto cost = SalesQueries::cost(Session::db(), line.idTypeBarang, line.idSatuan, &error);
    if (!cost) {
        messages().error(error);
        return;
    }
    if (net < *cost && !messages().askYesNo(QStringLiteral("Harga dibawah harga beli, Apakah tetap akan dilanjutkan?")))
        return;
    const Decimal takenBefore = noteTakes(line.idTypeBarang, line.idSatuan);
    m_lines->append(line);
    sayShortage(*unit, takenBefore, noteTakes(line.idTypeBarang, line.idSatuan));
    m_entry->clear();
    clearEntryInfo();
    EnterKeys::focus(m_entry->code());
}

void TFormPenjualan::lookUpReturnCode()
{
    if (!m_returnEntry->lookUpCode()) {
        EnterKeys::focus(m_returnEntry->code());
        return;
    }
    m_returnEntry->qty()->setText(QStringLiteral("1"));
    if (!raiseExisting(m_returned, m_returnEntry))
        addReturnLine();
}

void TFormPenjualan::pickReturnItem()
{
    m_returnEntry->selectPicked(PickLists::itemForReturnLines(m_showPrices));
}

void TFormPenjualan::addReturnLine()
{
    if (!m_returnEntry->hasItem() || !m_returnEntry->unit()) {
        messages().error(kNotFound);
        EnterKeys::focus(m_returnEntry->code());
        return;
    }
    m_returned->append(m_returnEntry->line());
    m_returnEntry->clear();
    EnterKeys::focus(m_returnEntry->code());
}

void TFormPenjualan::editLine(LineTable *table, int row)
{
    TFormEditItemBarang::Options options;
    options.checkPurchasePrice = true;
    options.showPrices = m_showPrices;
    sharedWindow<TFormEditItemBarang>().editLine(table, row, options);
}

// One price for every sold line; an answer of 0, a cancel or text that is
// not a number changes nothing.
void TFormPenjualan::setOnePrice()
{
    const auto answer = messages().input(QStringLiteral("Masukkan Value"), QStringLiteral("Nilai:"), QStringLiteral("0"));
    if (!answer)
        return;
    const auto price = NumberText::parse(*answer);
    if (!price || price->isZero())
        return;
    for (int row = 0; row < m_lines->count(); ++row)
        m_lines->setText(row, LineTable::HargaSat, NoteMath::moneyText(*price));
}

void TFormPenjualan::showPicture()
{
    if (!m_entry->code()->text().isEmpty() && m_entry->hasItem())
        TFormViewGambar::showItemPicture(m_entry->item()->idTypeBarang);
}

void TFormPenjualan::pickForFocus()
{
    QWidget *focus = focusWidget();
    if (focus == m_customerCode)
        pickCustomer();
    else if (focus == m_entry->code())
        pickItem();
    else if (focus == m_returnEntry->code())
        pickReturnItem();
    else if (focus == m_shippingText)
        pickRoute();
}

void TFormPenjualan::clearEntryInfo()
{
    m_hjg->clear();
    m_stock->clear();
    showEntryFigure(std::nullopt);
}

void TFormPenjualan::showEntryFigure(const std::optional<Decimal> &figure)
{
    m_entryBox->setTitle(figure ? kEntryCaption + QLatin1Char(' ') + NoteMath::moneyText(*figure) + QLatin1Char(' ')
                                : kEntryCaption);
}

Decimal TFormPenjualan::noteTakes(int idTypeBarang, int idSatuan) const
{
    auto quantityIn = [idTypeBarang, idSatuan](const LineTable *table) {
        Decimal sum;
        for (int row = 0; row < table->count(); ++row) {
            if (table->id(row, LineTable::IDTypeBarang) == idTypeBarang && table->id(row, LineTable::IDSatuan) == idSatuan)
                sum = sum + table->decimal(row, LineTable::Qty);
        }
        return sum;
    };
    return quantityIn(m_lines) - quantityIn(m_returned);
}

// Selling past the stock is allowed (goods are often sold before they are
// entered); the user is told once per note and unit, as a delivery to an
// agent warns of a unit without stock. A correction's units still hold the
// note's own lines, so only the sales window compares.
void TFormPenjualan::sayShortage(const ItemUnit &unit, const Decimal &takenBefore, const Decimal &takenNow)
{
    if (m_kind != Kind::Sale || unit.stok - takenBefore < Decimal() || !(unit.stok - takenNow < Decimal()))
        return;
    messages().information(QStringLiteral("Stok barang kurang dari %1 (stok %2)")
                               .arg(NumberText::numberText(takenNow),
                                    NumberText::numberText(unit.stok)));
}
