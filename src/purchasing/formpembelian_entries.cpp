// The purchase window's two entry rows and what they add to the lists.

#include "formpembelian.h"

#include "enterkeys.h"
#include "formedititembarang.h"
#include "itemlineentry.h"
#include "linetable.h"
#include "messages.h"
#include "notemath.h"
#include "numbertext.h"
#include "picklists.h"
#include "purchaseheaderfields.h"
#include "purchasequeries.h"
#include "session.h"
#include "sharedwindow.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTimer>

namespace {

const QString kNotFound = QStringLiteral("Kode barang tidak ditemukan");

// A selling-price field's figure when the user changed it from what the
// unit has; a field left as shown (or blank) changes nothing.
std::optional<Decimal> changedFigure(const QLineEdit *field, const Decimal &stored)
{
    if (field->text().trimmed().isEmpty())
        return std::nullopt;
    const Decimal typed = NumberText::parseOrZero(field->text());
    return typed == stored ? std::nullopt : std::optional<Decimal>(typed);
}

void notFound(ItemLineEntry *entry)
{
    messages().error(kNotFound);
    EnterKeys::focus(entry->code());
}

} // namespace

void TFormPembelian::lookUpCode()
{
    if (m_entry->lookUpCode())
        m_entry->units()->setFocus();
    else
        EnterKeys::focus(m_entry->code());
}

void TFormPembelian::pickItem()
{
    m_entry->selectPicked(PickLists::itemWithPurchasePrices(true));
}

void TFormPembelian::showSellingPrices()
{
    const ItemUnit *unit = m_entry->unit();
    // As stored (two decimals), so a price left untouched is not changed.
    m_hje->setText(unit ? NoteMath::moneyText(unit->harga) : QString());
    m_hjg->setText(unit ? NoteMath::moneyText(unit->hargaGrosir) : QString());
    m_pd->setText(unit ? NoteMath::moneyText(unit->diskon) : QString());
}

void TFormPembelian::addLine()
{
    if (!m_entry->hasItem() || !m_entry->unit()) {
        notFound(m_entry);
        return;
    }
    const NoteLine line = m_entry->line();
    const ItemUnit *unit = m_entry->unit();
    const PurchaseQueries::SellingPrices changed{changedFigure(m_hje, unit->harga),
                                                 changedFigure(m_hjg, unit->hargaGrosir),
                                                 changedFigure(m_pd, unit->diskon)};
    m_lines->append(line);
    // The selling prices the user changed are written at once, outside the
    // note (the correction window has none).
    QString error;
    if (!isCorrection()
        && !PurchaseQueries::writeSellingPrices(Session::db(), line.idTypeBarang, line.idSatuan, changed, &error))
        messages().error(error);
    m_entry->clear();
    for (QLineEdit *field : {m_hje, m_hjg, m_pd})
        field->clear();
    EnterKeys::focus(m_entry->code());
}

// A code typed or scanned into the returned-goods entry counts one piece:
// a new line with quantity 1, or one more on the line it already has.
void TFormPembelian::lookUpReturnCode()
{
    if (!m_returnEntry->lookUpCode()) {
        notFound(m_returnEntry);
        return;
    }
    addReturnedAtOnce();
}

void TFormPembelian::addReturnedAtOnce()
{
    const ItemUnit *unit = m_returnEntry->unit();
    if (!unit) {
        m_returnEntry->units()->setFocus();
        return;
    }
    const int row = m_returned->findLine(m_returnEntry->item()->idTypeBarang, unit->idSatuan);
    if (row >= 0) {
        const Decimal qty = m_returned->decimal(row, LineTable::Qty) + Decimal(1);
        m_returned->setText(row, LineTable::Qty, NumberText::numberText(qty));
    } else {
        m_returnEntry->qty()->setText(QStringLiteral("1"));
        m_returned->append(m_returnEntry->line());
    }
    m_returnEntry->clear();
    EnterKeys::focus(m_returnEntry->code());
}

void TFormPembelian::pickReturnItem()
{
    m_returnEntry->selectPicked(PickLists::itemWithPurchasePrices(false));
}

void TFormPembelian::addReturnLine()
{
    if (!m_returnEntry->hasItem() || !m_returnEntry->unit()) {
        notFound(m_returnEntry);
        return;
    }
    m_returned->append(m_returnEntry->line());
    m_returnEntry->clear();
    EnterKeys::focus(m_returnEntry->code());
}

// After a supplier is picked from the list: what it still owes comes in as
// returned-goods lines, one per unit with its hanging quantity.
void TFormPembelian::proposeHangingGoods()
{
    QString error;
    const auto goods = PurchaseQueries::hangingGoods(Session::db(), m_header->supplierCode()->text(), &error);
    if (!goods) {
        messages().error(error);
        return;
    }
    if (goods->isEmpty())
        return;
    messages().information(QStringLiteral("ada stok gantung"));
    for (const PurchaseQueries::HangingGood &good : *goods) {
        m_returnEntry->code()->setText(good.kodeBarang);
        if (!m_returnEntry->lookUpCode() || !m_returnEntry->chooseUnit(good.idSatuan))
            continue;
        m_returnEntry->qty()->setText(NumberText::numberText(good.gantung));
        addReturnLine();
    }
}

void TFormPembelian::editLine(LineTable *table, int row)
{
    TFormEditItemBarang::Options options;
    options.checkPurchasePrice = false;
    options.showPrices = m_showPrices;
    sharedWindow<TFormEditItemBarang>().editLine(table, row, options);
}
