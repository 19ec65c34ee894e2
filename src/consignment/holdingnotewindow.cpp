/*
 * The base of the notes taken from an agent's holding. It builds the entry row (an ItemLineEntry
 * with a share field and an F3 button) and wires its Enter keys by whether this is a correction.
 * It fills the row from a typed code (corrections only) or from the holding pick list. m_lookUp
 * allows a code lookup only in corrections, and is switched off while the window is shown, while
 * the row is cleared and while a picked unit is selected, so text the code writes itself starts no
 * lookup. addLine turns the row into a note line and empties the row.
 */
#include "holdingnotewindow.h"

#include "buttons.h"
#include "consignmentlines.h"
#include "enterkeys.h"
#include "entryfields.h"
#include "formbrowsetitipan.h"
#include "itemlineentry.h"
#include "linetable.h"
#include "messages.h"
#include "numberedits.h"
#include "numbertext.h"
#include "sharedwindow.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kZero = QStringLiteral("0");

} // namespace

HoldingNoteWindow::HoldingNoteWindow(const ConsignmentKind &kind, bool correction, QWidget *parent)
    : ConsignmentWindow(kind, correction, parent), m_entry(new ItemLineEntry(QString(), this)),
      m_share(entryEdit(this, QStringLiteral("EditPersenBagi"), 8))
{
    auto *box = new QGroupBox(QStringLiteral(" Item Barang "), this);
    box->setObjectName(QStringLiteral("GroupItem"));
    m_entry->setDiscountsVisible(false);
    // A typed code (corrections) proposes the unit's purchase price.
    m_entry->setUnitPrice([](const ItemUnit &u) { return u.hargaBeli; });
    m_entry->addField(QStringLiteral("% Bagi"), m_share);
    limitDecimals(m_share, NumberEdits::kNoteDecimals);
    // Outside corrections, only the pick list fills the code and unit.
    if (!correction) {
        m_entry->code()->setReadOnly(true);
        m_entry->units()->setEnabled(false);
    }
    auto *pickButton = makeButton(this, QStringLiteral("TombolCariBarang"), QStringLiteral("F3"));
    connect(pickButton, &QPushButton::clicked, this, &HoldingNoteWindow::pickForEntry);
    m_entryRow = new QHBoxLayout(box);
    m_entryRow->addWidget(m_entry, 1);
    m_entryRow->addWidget(pickButton, 0, Qt::AlignBottom);
    setEntry(box, m_entry->code());
    showAgentNumber();

    EnterKeys *keys = enterKeys();
    if (correction) {
        connect(m_entry->code(), &QLineEdit::textChanged, this, &HoldingNoteWindow::codeChanged);
        keys->onEnter(m_entry->code(), [this] { lookUpCode(); });
        m_entry->openListedLines(
            lines()->table(),
            [this](int row) {
                grid()->setCurrentLine(row);
                editLine(row);
            },
            [this] { clearEntry(); });
        keys->chain({m_entry->units(), m_entry->price(), m_entry->qty()});
    } else {
        keys->chain({m_entry->price(), m_entry->qty()});
    }
    // Shift+Enter from Qty goes back to the price without adding.
    keys->onEnter(m_entry->qty(), [this] { addLine(); });
    keys->shiftEnterTo(m_entry->qty(), m_entry->price());
    clearNote();
}

void HoldingNoteWindow::addEntryButton(QPushButton *button)
{
    m_entryRow->addWidget(button, 0, Qt::AlignBottom);
}

void HoldingNoteWindow::showEvent(QShowEvent *event)
{
    // A show from the window system leaves m_lookUp as it is.
    if (event->spontaneous()) {
        ConsignmentWindow::showEvent(event);
        return;
    }
    // Off while the base class shows the window, so fields it fills start no lookup; then on only
    // for corrections.
    m_lookUp = false;
    ConsignmentWindow::showEvent(event);
    m_lookUp = isCorrection();
}

void HoldingNoteWindow::clearEntry()
{
    // Kept and put back, not set to true, so a clear during a pick (lookup off) leaves it off.
    const bool lookUp = m_lookUp;
    m_lookUp = false;
    m_entry->clear();
    m_share->setText(kZero);
    m_lookUp = lookUp;
}

// Corrections: five characters are looked up; any other length empties
// the row but the code. Typed letters arrive twice (as typed, then upper
// case): only the upper-case text counts.
void HoldingNoteWindow::codeChanged(const QString &code)
{
    // Example: "ab123" is ignored and its upper-case echo "AB123" is looked up.
    if (!m_lookUp || code != code.toUpper())
        return;
    if (code.size() == 5) {
        lookUpCode();
        return;
    }
    m_entry->clearSelection();
    m_share->setText(kZero);
}

void HoldingNoteWindow::lookUpCode()
{
    if (!isCorrection())
        return;
    // An empty code or a failed lookup leaves no item or unit selected.
    if (m_entry->code()->text().isEmpty() || !m_entry->lookUpCode()) {
        m_entry->clearSelection();
        return;
    }
    m_share->setText(kZero);
    m_entry->units()->setFocus();
}

void HoldingNoteWindow::pickForEntry()
{
    if (agentCode().isEmpty()) {
        messages().error(isCorrection() ? QStringLiteral("Agen belum dipilih") : noAgentForPick());
        EnterKeys::focus(agentField());
        return;
    }
    const std::optional<AgentHolding> holding = sharedWindow<TFormBrowseTitipan>().choose(agentCode());
    if (!holding) {
        EnterKeys::focus(m_entry->code());
        return;
    }
    if (!isCorrection()) {
        // A negative row means the item and unit are not listed yet.
        const int row = lines()->findLine(holding->idTypeBarang, holding->idSatuan);
        if (row >= 0) {
            grid()->setCurrentLine(row);
            editLine(row);
            clearEntry();
            EnterKeys::focus(m_entry->code());
            return;
        }
    }
    // The unit first (it proposes its own price), then the holding's figures.
    m_lookUp = false;
    // Lookup is off here, so writing the picked code does not start a second lookup over the
    // chosen unit.
    const bool chosen = m_entry->selectById(holding->idTypeBarang, holding->idSatuan, holding->kode);
    m_lookUp = isCorrection();
    if (!chosen) {
        messages().error(QStringLiteral("Kode barang tidak ditemukan"));
        clearEntry();
        EnterKeys::focus(m_entry->code());
        return;
    }
    m_entry->name()->setText(holding->typeBarang);
    m_entry->price()->setText(NumberText::moneyText(holding->harga));
    // A correction, or a window that proposes it, takes the whole holding; otherwise the quantity
    // starts at "0".
    m_entry->qty()->setText(isCorrection() || pickProposesWholeHolding() ? NumberText::numberText(holding->stok)
                                                                         : kZero);
    m_share->setText(NumberText::numberText(holding->persenBagi));
    if (isCorrection())
        m_entry->units()->setFocus();
    else
        EnterKeys::focus(m_entry->price());
}

void HoldingNoteWindow::addLine()
{
    const ItemUnit *unit = m_entry->unit();
    // Both an item and a unit are needed; a code typed but not found has neither.
    if (!m_entry->hasItem() || !unit) {
        messages().error(QStringLiteral("Kode barang tidak ditemukan"));
        clearEntry();
        EnterKeys::focus(m_entry->code());
        return;
    }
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
    // Emptied and focused on the code, ready for the next line.
    clearEntry();
    EnterKeys::focus(m_entry->code());
}
