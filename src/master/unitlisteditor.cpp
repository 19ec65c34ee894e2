/*
 * Shows an item's UnitLines in a read-only three-column table. Keys, double clicks and the add
 * button become unit choices made in the shared TFormTambahSatuan window. Each edit changes
 * m_lines first, then refresh rebuilds the whole table from it, so the table shows only what
 * m_lines holds. An event filter on the table and its viewport handles Ins, Del and the mouse
 * wheel.
 */
#include "unitlisteditor.h"

#include "buttons.h"
#include "figureinput.h"
#include "formtambahsatuan.h"
#include "messages.h"
#include "numbertext.h"
#include "runstatement.h"
#include "session.h"
#include "sharedwindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

UnitListEditor::UnitListEditor(QWidget *parent)
    : QWidget(parent), m_table(new QTableWidget(0, 3, this))
{
    m_table->setObjectName(QStringLiteral("DaftarSatuan"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Satuan"), QStringLiteral("Keterangan"), QStringLiteral("Berat (Kg)")});
    // Cells are never edited in place; every change goes through the choice window.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(0, 110);
    m_table->setColumnWidth(1, 140);
    m_table->setMinimumHeight(110);
    // Key presses arrive at the table itself and wheel events at its viewport, so both are
    // filtered.
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    // The column of the double click is ignored; any cell of a row changes that row.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row) { changeUnit(row); });
    m_add = makeButton(this, QStringLiteral("TombolTambahSatuan"), QStringLiteral("Tambah Satuan [Ins]"));
    connect(m_add, &QPushButton::clicked, this, &UnitListEditor::addUnit);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_add, 0, Qt::AlignLeft);
}

void UnitListEditor::clear()
{
    m_lines.clear();
    refresh(-1);
}

bool UnitListEditor::load(const QVariant &idTypeBarang)
{
    m_lines.clear();
    SqlStatement st(Session::db(), QStringLiteral("Select d.*,s.Satuan from DSatuan d,MasterSatuan s Where "
                                                  "d.IDSatuan=s.IDSatuan AND d.IDTypeBarang=:IDTypeBarang "
                                                  "Order By s.Satuan asc"));
    st.bind(QStringLiteral("IDTypeBarang"), idTypeBarang);
    // On failure the table is emptied, since m_lines was cleared above.
    if (!runOrShow(st)) {
        refresh(-1);
        return false;
    }
    QList<UnitLine> stored;
    // The rows arrive ordered by unit name, which becomes the list's order.
    while (st.query().next())
        stored << UnitLine{st.value(QStringLiteral("IDSatuan")).toInt(), st.value(QStringLiteral("Satuan")).toString(),
                           st.value(QStringLiteral("Ket")).toString(), Decimal::fromDb(st.value(QStringLiteral("Berat")))};
    m_lines.load(stored);
    refresh(0);
    return true;
}

void UnitListEditor::addDefaultUnit()
{
    // Nothing is added when the choice window gives no default unit.
    if (const std::optional<UnitLine> unit = sharedWindow<TFormTambahSatuan>().defaultUnit()) {
        m_lines.add(*unit);
        refresh(m_lines.size() - 1);
    }
}

void UnitListEditor::addUnit()
{
    const std::optional<UnitLine> unit =
        sharedWindow<TFormTambahSatuan>().choose(nullptr, [this](const QString &satuan) { return m_lines.has(satuan); });
    if (!unit)
        return;
    m_lines.add(*unit);
    refresh(m_lines.size() - 1);
}

void UnitListEditor::changeUnit(int row)
{
    if (row < 0 || row >= m_lines.size())
        return;
    const UnitLine current = m_lines.at(row).unit;
    const std::optional<UnitLine> unit = sharedWindow<TFormTambahSatuan>().choose(
        &current, [this, row](const QString &satuan) { return m_lines.has(satuan, row); });
    if (!unit)
        return;
    m_lines.change(row, *unit);
    refresh(row);
}

void UnitListEditor::removeUnit(int row)
{
    if (row < 0 || row >= m_lines.size())
        return;
    if (!messages().askYesNo(QStringLiteral("Apakah yakin satuan akan dihapus?")))
        return;
    m_lines.remove(row);
    // The same row index now selects the next line, or the last line when the removed one was
    // last, because refresh clamps it.
    refresh(row);
}

void UnitListEditor::refresh(int currentRow)
{
    // Rebuilds every row from scratch; the table owns its items and frees them when the rows go.
    m_table->setRowCount(0);
    for (int row = 0; row < m_lines.size(); ++row) {
        const UnitLine &unit = m_lines.at(row).unit;
        m_table->insertRow(row);
        m_table->setItem(row, 0, new QTableWidgetItem(unit.satuan));
        m_table->setItem(row, 1, new QTableWidgetItem(unit.keterangan));
        auto *weight = new QTableWidgetItem(NumberText::numberText(unit.berat));
        weight->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(row, 2, weight);
    }
    if (m_lines.size() > 0)
        m_table->setCurrentCell(std::clamp(currentRow, 0, m_lines.size() - 1), 0);
}

bool UnitListEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a bare Ins or Del is taken; with modifiers, the table handles the key as usual.
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Insert) {
            addUnit();
            return true;
        }
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Delete) {
            removeUnit(m_table->currentRow());
            return true;
        }
    }
    if (watched == m_table->viewport() && event->type() == QEvent::Wheel) {
        // One notch, one line, as in every list.
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (delta != 0 && m_lines.size() > 0)
            m_table->setCurrentCell(std::clamp(m_table->currentRow() + (delta > 0 ? -1 : 1), 0, m_lines.size() - 1), 0);
        // Every wheel event is consumed, so the table never scrolls by itself; a zero vertical
        // delta does nothing.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
