/*
 * Shows what each agent holds. The agent list, refilled whenever the program shows the dialog,
 * decides which holdings the grid reads and what the prints cover. The grid is read in growing
 * windows of items: showHoldings starts at m_firstItems, loadHoldings multiplies by four until a
 * screenful is there or the list is whole, and readMore multiplies by four again when the grid's
 * end is reached. m_reading stops the grid's read-on callback from starting a second reading while
 * one, or a scroll restore, is under way. A double click corrects a holding by hand and reads the
 * list again.
 */
#include "formtitipanagen.h"

#include "buttons.h"
#include "datagrid.h"
#include "formsmalledit.h"
#include "messages.h"
#include "readon.h"
#include "reportpreview.h"
#include "session.h"
#include "sharedwindow.h"
#include "sqlstatement.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

using namespace AgentHoldings;

TFormTitipanAgen::TFormTitipanAgen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormTitipanAgen"));
    setWindowTitle(QStringLiteral("Agen"));

    m_agentList = new QListWidget(this);
    m_agentList->setObjectName(QStringLiteral("DaftarAgen"));
    m_agentList->setMaximumWidth(260);

    m_holdings = new DataGrid(this);
    m_holdings->setObjectName(QStringLiteral("DaftarStok"));
    m_holdings->setColumns({GridColumn::text(QStringLiteral("Kode"), QStringLiteral("Kode"), 90),
                            GridColumn::text(QStringLiteral("TypeBarang"), QStringLiteral("Nama Barang"), 260),
                            GridColumn::text(QStringLiteral("Satuan"), QStringLiteral("Satuan"), 70),
                            GridColumn::number(QStringLiteral("Stok"), QStringLiteral("Qty"), 70),
                            GridColumn::money(QStringLiteral("Harga"), QStringLiteral("Harga"), 100),
                            GridColumn::number(QStringLiteral("PersenBagi"), QStringLiteral("Persen"), 60)});

    using Kind = AgentHoldingsPrint::Kind;
    auto *all = makeButton(this, QStringLiteral("TombolPrintSeluruh"), QStringLiteral("Print Seluruh"));
    auto *category = makeButton(this, QStringLiteral("TombolPrintKategori"), QStringLiteral("Print Kategori"));
    auto *history = makeButton(this, QStringLiteral("TombolPrintHistori"), QStringLiteral("Print Histori"));
    auto *grand = makeButton(this, QStringLiteral("TombolPrintGrand"), QStringLiteral("Print Grand"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));

    auto *lists = new QHBoxLayout;
    lists->addWidget(m_agentList);
    lists->addWidget(m_holdings, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttonRow({all, category, history, grand}, {close}));
    resize(900, 500);

    // Any change of the agent row starts the holdings again from the first window of items.
    connect(m_agentList, &QListWidget::currentRowChanged, this, [this] { showHoldings(); });
    readOnAtEnd(m_holdings, [this] { readMore(); });
    connect(m_holdings, &QTableView::doubleClicked, this, [this] { correctHolding(); });
    connect(all, &QPushButton::clicked, this, [this] { print(Kind::Holdings); });
    connect(category, &QPushButton::clicked, this, [this] { print(Kind::ByCategory); });
    connect(history, &QPushButton::clicked, this, [this] { print(Kind::History); });
    connect(grand, &QPushButton::clicked, this, [this] { print(Kind::Reconciliation); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormTitipanAgen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show asked for by the program refills the list. A show from the window system, such
    // as a restore from minimized, keeps the agent and rows already chosen.
    if (!event->spontaneous())
        fillAgents();
}

void TFormTitipanAgen::fillAgents()
{
    SqlStatement st(Session::db(), QStringLiteral("SELECT IDAgen, NamaLengkap, Alamat FROM MasterAgen WHERE Flag = '0' "
                                                  "ORDER BY NamaLengkap, IDAgen"));
    m_agents.clear();
    // A failed query shows its error, but the list is still filled with its two fixed entries.
    if (!st.exec())
        messages().error(st.errorText());
    while (st.query().next())
        m_agents.append({st.query().value(0).toString(), st.query().value(1).toString(),
                         st.query().value(2).toString()});
    // Blocked so that clearing and refilling the list do not each call showHoldings; it is called
    // once, after the first row is selected.
    const QSignalBlocker block(m_agentList);
    m_agentList->clear();
    m_agentList->addItem(QStringLiteral(" <Tampilkan Semua Agen>"));
    m_agentList->addItem(QStringLiteral("[Agen tanpa nama]"));
    for (const Agent &a : std::as_const(m_agents))
        m_agentList->addItem(a.nama);
    m_agentList->setCurrentRow(0);
    showHoldings();
}

std::optional<AgentChoice> TFormTitipanAgen::choice() const
{
    // The ids follow m_agents, which is the list's order from its third entry on.
    QStringList ids;
    for (const Agent &a : m_agents)
        ids << a.id;
    return choiceAt(m_agentList->currentRow(), ids);
}

AgentHoldingsPrint::Heading TFormTitipanAgen::heading() const
{
    const int entry = m_agentList->currentRow();
    if (entry == 0)
        return {{}, QStringLiteral("Semua Agen"), {}};
    if (entry == 1)
        return {QStringLiteral("00000"), QStringLiteral("[Agen tanpa nama]"), {}};
    // Agents start at the third entry, so row 4 takes m_agents[2].
    const Agent &a = m_agents.at(entry - 2);
    return {a.id, a.nama, a.alamat};
}

void TFormTitipanAgen::loadHoldings()
{
    const std::optional<AgentChoice> chosen = choice();
    if (!chosen) {
        // With no choice the grid is closed, so it never shows the previous entry's holdings.
        m_holdings->close();
        return;
    }
    const int row = m_holdings->currentRow();
    // The caller's flag is kept and put back on every exit, so a reading started from readMore
    // leaves m_reading as readMore set it.
    const bool reading = std::exchange(m_reading, true);
    // One agent may hold little of the first items: read on until a
    // screenful is there and a row below the kept one (moving down to the
    // last row reads on), or the list is whole.
    for (;;) {
        QString error;
        // A boundary with no value means the window covers every item, so this reading is the
        // whole list.
        const std::optional<ItemBoundary> bound = itemBoundary(Session::db(), m_items, &error);
        if (!error.isEmpty()) {
            m_reading = reading;
            m_holdings->close();
            messages().error(error);
            return;
        }
        SqlStatement st(Session::db(), holdingsListSql(*chosen, bound.has_value()));
        st.bind(QStringLiteral("idagen"), chosen->idAgen);
        if (bound) {
            st.bind(QStringLiteral("idkategori"), bound->idKategori);
            st.bind(QStringLiteral("typebarang"), bound->typeBarang);
        }
        if (!m_holdings->open(st)) {
            m_reading = reading;
            messages().error(m_holdings->errorText());
            return;
        }
        m_whole = !bound;
        // Example: screenful 40 and kept row 50 need 52 rows. If 30 came back, 100 items become
        // 400 and the list is read again.
        if (m_whole || m_holdings->rowCountAll() >= std::max(m_screenful, std::max(row, 0) + 2))
            break;
        // Grows by four, but stops at the int maximum instead of overflowing.
        m_items = m_items > std::numeric_limits<int>::max() / 4 ? std::numeric_limits<int>::max() : m_items * 4;
    }
    if (row > 0)
        m_holdings->setCurrentRow(row);
    m_reading = reading;
}

void TFormTitipanAgen::showHoldings()
{
    m_items = m_firstItems;
    loadHoldings();
}

void TFormTitipanAgen::readMore()
{
    if (m_reading || m_whole || !m_holdings->isOpen())
        return;
    // Kept because reopening the grid puts the scroll bar back at the top.
    const int scrolled = m_holdings->verticalScrollBar()->value();
    m_items = m_items > std::numeric_limits<int>::max() / 4 ? std::numeric_limits<int>::max() : m_items * 4;
    loadHoldings();
    // On while the scroll is restored, so moving to the old position cannot count as reaching the
    // end and read on again.
    m_reading = true;
    m_holdings->verticalScrollBar()->setValue(scrolled);
    m_reading = false;
}

void TFormTitipanAgen::correctHolding()
{
    if (m_holdings->isEmpty())
        return;
    const QSqlRecord r = m_holdings->currentRecord();
    // No value back means the edit was cancelled, and nothing is written.
    const auto values = sharedWindow<TFormSmallEdit>().edit(stockText(r.value(QStringLiteral("Stok"))),
                                                           priceText(r.value(QStringLiteral("Harga"))));
    if (!values)
        return;
    const HoldingKey key{r.value(QStringLiteral("IDAgen")).toString(), r.value(QStringLiteral("IDTypeBarang")).toInt(),
                         r.value(QStringLiteral("IDSatuan")).toInt()};
    // A non-empty text means the correction failed; the list is then not read again.
    if (const QString problem = correct(Session::db(), key, values->first, values->second); !problem.isEmpty()) {
        messages().error(problem);
        return;
    }
    // Read again with the same item window, so the row and the rows read so far stay.
    loadHoldings();
}

void TFormTitipanAgen::print(AgentHoldingsPrint::Kind kind)
{
    if (const std::optional<AgentChoice> chosen = choice())
        showReport(AgentHoldingsPrint::prepare(kind, *chosen, heading()));
}
