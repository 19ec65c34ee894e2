/*
 * The delivery note window: a ConsignmentWindow of the delivery kind with an item entry box. The
 * box holds an ItemLineEntry, a hidden share field and labels for the selling price, wholesale
 * price and stock. A code typed with five characters, entered with Enter, or picked with F3
 * selects an item. Choosing a unit prices it from the unit's price or the agent's last delivery
 * price, then adds the agent's markups. Enter in the quantity appends a line. m_lookUp stops
 * codeChanged from reacting while the pick list writes the code. takeOver refills the note from
 * sold lines.
 */
#include "formtitipan.h"

#include "buttons.h"
#include "consignmentlines.h"
#include "consignmentqueries.h"
#include "enterkeys.h"
#include "entryfields.h"
#include "formedititembarangtitipan.h"
#include "itemlineentry.h"
#include "linetable.h"
#include "messages.h"
#include "notemath.h"
#include "numbertext.h"
#include "picklists.h"
#include "session.h"
#include "settingawal.h"
#include "sharedwindow.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The text that new entries put in the quantity and the hidden share.
const QString kZero = QStringLiteral("0");

} // namespace

TFormTitipan::TFormTitipan(QWidget *parent) : TFormTitipan(false, parent) {}

TFormTitipan::TFormTitipan(bool correction, QWidget *parent)
    : ConsignmentWindow(ConsignmentKind::delivery(), correction, parent), m_entry(new ItemLineEntry(QString(), this)),
      m_entryBox(new QGroupBox(QStringLiteral(" Item Barang "), this)),
      m_share(entryEdit(this, QStringLiteral("EditPersenBagi"), 5)), m_hje(new QLabel(this)), m_hjg(new QLabel(this)),
      m_stock(new QLabel(this))
{
    auto *onePrice = makeButton(this, QStringLiteral("TombolSet1Harga"), QStringLiteral("Set 1 Harga"));
    connect(onePrice, &QPushButton::clicked, this, &TFormTitipan::setOnePrice);
    addSideButton(onePrice);
    m_entryBox->setObjectName(QStringLiteral("GroupItem"));
    m_hje->setObjectName(QStringLiteral("EditHJE"));
    m_hjg->setObjectName(QStringLiteral("EditHJG"));
    m_stock->setObjectName(QStringLiteral("EditStok"));
    // The entry's share is hidden: a new line carries "0"; the line dialog
    // sets a line's share.
    m_share->setText(kZero);
    m_share->hide();
    // Delivery lines carry no discounts, and the entry's own price starts from the unit's selling
    // price.
    m_entry->setDiscountsVisible(false);
    m_entry->setUnitPrice([](const ItemUnit &u) { return u.harga; });
    m_entry->addField(QStringLiteral("Harga Jual"), m_hje);
    m_entry->addField(QStringLiteral("Harga Grosir"), m_hjg);
    m_entry->addField(QStringLiteral("Stok"), m_stock);
    auto *pickButton = makeButton(this, QStringLiteral("TombolCariBarang"), QStringLiteral("F3"));
    connect(pickButton, &QPushButton::clicked, this, &TFormTitipan::pickForEntry);
    auto *row = new QHBoxLayout(m_entryBox);
    row->addWidget(m_entry, 1);
    row->addWidget(pickButton, 0, Qt::AlignBottom);
    row->addWidget(m_share);
    setEntry(m_entryBox, m_entry->code());

    connect(m_entry->code(), &QLineEdit::textChanged, this, &TFormTitipan::codeChanged);
    connect(m_entry, &ItemLineEntry::unitChosen, this, &TFormTitipan::priceUnit);
    // Choosing a listed line makes it current in the grid and opens the line dialog for it; the
    // second callback clears the entry box.
    m_entry->openListedLines(
        lines()->table(),
        [this](int row) {
            grid()->setCurrentLine(row);
            editLine(row);
        },
        [this] { clearEntry(); });

    // Enter flow: the code looks up, then units lead to price and then quantity. Enter in the
    // quantity appends the line, and Shift+Enter in the quantity returns to the price.
    EnterKeys *keys = enterKeys();
    keys->onEnter(m_entry->code(), [this] { lookUpCode(); });
    keys->chain({m_entry->units(), m_entry->price(), m_entry->qty()});
    keys->onEnter(m_entry->qty(), [this] { addLine(); });
    keys->shiftEnterTo(m_entry->qty(), m_entry->price());
    clearNote();
}

// Each application-driven show clears the three labels and turns the code lookup back on.
void TFormTitipan::showEvent(QShowEvent *event)
{
    ConsignmentWindow::showEvent(event);
    if (event->spontaneous())
        return;
    m_hje->clear();
    m_hjg->clear();
    m_stock->clear();
    m_lookUp = true;
}

void TFormTitipan::clearEntry()
{
    // The share returns to "0" together with the entry, so the next line starts with no share.
    m_entry->clear();
    m_share->setText(kZero);
    m_hje->clear();
    m_hjg->clear();
    m_stock->clear();
}

// Outside a correction this returns without touching the markups, which then stay as agentPicked
// last set them.
void TFormTitipan::agentFound(const ConsignmentQueries::Agent &agent)
{
    if (!isCorrection())
        return;
    m_markupAmount = agent.tambahanRupiah;
    m_markupPercent = agent.tambahanPersen;
}

// Deliveries open the line dialog in the price field.
void TFormTitipan::editLine(int row)
{
    sharedWindow<TFormEditItemBarangTitipan>().editLine(lines(), row, TFormEditItemBarangTitipan::FirstFocus::Price);
}

// A cancelled prompt changes nothing; otherwise the answer text goes to setOnePrice as typed.
void TFormTitipan::setOnePrice()
{
    const std::optional<QString> answer =
        messages().input(QStringLiteral("Masukkan Value"), QStringLiteral("Nilai:"), QStringLiteral("0"));
    if (answer)
        lines()->setOnePrice(*answer);
}

void TFormTitipan::agentPicked(const QSqlRecord &row)
{
    // The markup columns are read by their lower-case names, and both pass through
    // Decimal::fromDb.
    m_markupAmount = Decimal::fromDb(row.value(QStringLiteral("tambahanrupiah")));
    m_markupPercent = Decimal::fromDb(row.value(QStringLiteral("tambahanpersen")));
}

// Every change of the code while the lookup is on: five characters are
// looked up, any other length empties the entry. Typed letters arrive
// twice (as typed, then in upper case): only the upper-case text counts.
void TFormTitipan::codeChanged(const QString &code)
{
    if (!m_lookUp || code != code.toUpper())
        return;
    // Example: "AB12" (4 characters) clears the entry fields, while "AB123" (5) runs lookUpCode at
    // once without waiting for Enter.
    if (code.size() == 5) {
        lookUpCode();
        return;
    }
    m_entry->clearSelection();
    m_share->setText(kZero);
    m_hjg->clear();
    m_stock->clear();
}

void TFormTitipan::lookUpCode()
{
    // An empty code, or one the entry cannot find, clears the selection and the wholesale and
    // stock labels and leaves the focus where it is.
    if (m_entry->code()->text().isEmpty() || !m_entry->lookUpCode()) {
        m_entry->clearSelection();
        m_hjg->clear();
        m_stock->clear();
        return;
    }
    // A found item restarts the quantity and share at "0", and the focus moves to the units so the
    // Enter chain continues.
    m_entry->qty()->setText(kZero);
    m_share->setText(kZero);
    m_entry->units()->setFocus();
}

void TFormTitipan::pickForEntry()
{
    // The pick needs an agent first; without one the focus goes to the agent field.
    if (agentCode().isEmpty()) {
        messages().error(QStringLiteral("Agen belum dipilih"));
        EnterKeys::focus(agentField());
        return;
    }
    const std::optional<QSqlRecord> row = PickLists::deliveryItem();
    // A cancelled pick sends the focus back to the code field.
    if (!row) {
        EnterKeys::focus(m_entry->code());
        return;
    }
    // selectById writes the five-character code. With the lookup off, codeChanged does not run
    // lookUpCode a second time, and it is switched back on whether or not the selection succeeded.
    m_lookUp = false;
    const bool chosen = m_entry->selectById(row->value(QStringLiteral("IDTypeBarang")).toInt(),
                                            row->value(QStringLiteral("IDSatuan")).toInt(),
                                            row->value(QStringLiteral("Kode")).toString());
    m_lookUp = true;
    if (!chosen) {
        EnterKeys::focus(m_entry->code());
        return;
    }
    m_entry->qty()->setText(kZero);
    m_share->setText(kZero);
    m_entry->units()->setFocus();
}

// The chosen unit's selling price (also shown as "Harga Jual"), its
// wholesale price and shop stock, the low-stock warning, the last price
// charged to the agent for the item in that unit (unless "HargaSistem"),
// then the agent's markups on top.
void TFormTitipan::priceUnit()
{
    const ItemUnit *unit = m_entry->unit();
    // With no item or unit, the labels clear and the entry's price is left as it was.
    if (!m_entry->hasItem() || !unit) {
        m_hje->clear();
        m_hjg->clear();
        m_stock->clear();
        return;
    }
    Decimal price = unit->harga;
    m_hje->setText(NoteMath::moneyText(price));
    m_hjg->setText(NoteMath::moneyText(unit->hargaGrosir));
    m_stock->setText(NumberText::numberText(unit->stok));
    // Rounded half to even: a stock of 0,5 still warns.
    if (unit->stok.rounded(0, Decimal::Rounding::HalfEven) < Decimal(1))
        messages().information(QStringLiteral("Stok barang kurang dari 1"));

    // Settings are read only outside a correction. In a correction the last-price branch is
    // skipped, so the unit's own price stands with no error.
    QString error;
    const std::optional<SettingAwal> settings =
        isCorrection() ? std::nullopt : SettingAwal::read(Session::db(), &error);
    if (!isCorrection() && !settings) {
        messages().error(error);
    } else if (settings && settings->lastSalePrice()) {
        // The agent's last delivery price for this item and unit replaces the unit price. When
        // there is none and no error, the unit price is kept silently.
        const std::optional<Decimal> last = ConsignmentQueries::lastDeliveryPrice(
            Session::db(), agentCode(), m_entry->item()->idTypeBarang, unit->idSatuan, &error);
        if (last)
            price = *last;
        else if (!error.isEmpty())
            messages().error(error);
    }
    // The percent applies before the amount. Example: 10.000 with 5 % and 500 gives 10.000 × 105 /
    // 100 = 10.500, plus 500 = 11.000.
    price = price * (m_markupPercent + Decimal(100)) / Decimal(100) + m_markupAmount;
    m_entry->price()->setText(NoteMath::moneyText(price));
}

void TFormTitipan::addLine()
{
    const ItemUnit *unit = m_entry->unit();
    // Enter in the quantity without a found item and unit is refused, and the focus goes back to
    // the code.
    if (!m_entry->hasItem() || !unit) {
        messages().error(QStringLiteral("Kode barang tidak ditemukan"));
        EnterKeys::focus(m_entry->code());
        return;
    }
    // The texts are normalised like the line dialog's figures. The share comes from the hidden
    // field, which this class only ever sets to "0".
    ConsignmentLines::Line line;
    line.idTypeBarang = m_entry->item()->idTypeBarang;
    line.kode = m_entry->code()->text();
    line.namaBarang = m_entry->name()->text();
    line.idSatuan = unit->idSatuan;
    line.satuan = unit->satuan;
    line.hargaSat = NumberText::FormatUang(m_entry->price()->text());
    line.qty = NumberText::FormatAngka(m_entry->qty()->text());
    line.persenBagi = NumberText::FormatAngka(m_share->text());
    lines()->append(line);
    // After each append the entry box is cleared and the code takes the focus for the next item.
    clearEntry();
    EnterKeys::focus(m_entry->code());
}

// The agent is set and the note is emptied before the sold lines are copied in with their own
// prices and quantities and a share of "0".
void TFormTitipan::takeOver(const QString &idAgen, const QVector<NoteLine> &sold)
{
    setAgentCode(idAgen);
    lines()->clear();
    for (const NoteLine &l : sold)
        lines()->append({l.idTypeBarang, l.kode, l.namaBarang, l.idSatuan, l.satuan, l.hargaSat, l.qty, kZero});
}
