/*
 * A modal pick list of one agent's consignment holding. The agent code sits in a read-only field
 * set before showing, and each change of the keyword runs the holdings query again into the grid.
 * choose() sets the agent, runs the dialog and, on accept, turns the grid's current record into an
 * AgentHolding. pick() accepts only when the grid has rows, so an empty list or a cancel yields
 * nothing. showEvent clears the keyword without triggering a search and then searches once, so
 * each showing starts from the agent's whole holding.
 */
#include "formbrowsetitipan.h"

#include "buttons.h"
#include "consignmentqueries.h"
#include "datagrid.h"
#include "entryfields.h"
#include "runstatement.h"
#include "session.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Fields are read by column name. IDTypeBarang and IDSatuan go through QVariant::toInt, which
// gives 0 for a null or non-numeric value. The three amounts go through Decimal::fromDb.
AgentHolding AgentHolding::fromRecord(const QSqlRecord &row)
{
    AgentHolding h;
    h.idAgen = row.value(QStringLiteral("IDAgen")).toString();
    h.idTypeBarang = row.value(QStringLiteral("IDTypeBarang")).toInt();
    h.idSatuan = row.value(QStringLiteral("IDSatuan")).toInt();
    h.kode = row.value(QStringLiteral("Kode")).toString();
    h.kategori = row.value(QStringLiteral("kategori")).toString();
    h.typeBarang = row.value(QStringLiteral("TypeBarang")).toString();
    h.satuan = row.value(QStringLiteral("Satuan")).toString();
    h.stok = Decimal::fromDb(row.value(QStringLiteral("Stok")));
    h.harga = Decimal::fromDb(row.value(QStringLiteral("Harga")));
    h.persenBagi = Decimal::fromDb(row.value(QStringLiteral("PersenBagi")));
    return h;
}

// Each grid column is keyed by a record field and given a header and width; the TypeBarang field
// is headed "Nama Barang".
TFormBrowseTitipan::TFormBrowseTitipan(QWidget *parent)
    : QDialog(parent), m_agent(shownEdit(this, QStringLiteral("EditKodeAgen"))),
      m_keyword(entryEdit(this, QStringLiteral("EditKataKunci"), 120)), m_grid(new DataGrid(this))
{
    setObjectName(QStringLiteral("TFormBrowseTitipan"));
    setWindowTitle(QStringLiteral("  Modul Browse Titipan"));
    m_grid->setObjectName(QStringLiteral("Daftar"));
    m_grid->setColumns({GridColumn::text(QStringLiteral("Kode"), QStringLiteral("Kode"), 80),
                        GridColumn::text(QStringLiteral("kategori"), QStringLiteral("kategori"), 110),
                        GridColumn::text(QStringLiteral("TypeBarang"), QStringLiteral("Nama Barang"), 280),
                        GridColumn::text(QStringLiteral("Satuan"), QStringLiteral("Satuan"), 70),
                        GridColumn::number(QStringLiteral("Stok"), QStringLiteral("Qty"), 70),
                        GridColumn::money(QStringLiteral("Harga"), QStringLiteral("Harga"), 100)});
    auto *pickButton = makeButton(this, QStringLiteral("TombolPilih"), QStringLiteral("Pilih [Enter]"), ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form  [Esc]"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Agen"), this));
    top->addWidget(m_agent);
    top->addWidget(new QLabel(QStringLiteral("Kata Kunci"), this));
    top->addWidget(m_keyword, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttonRow({}, {pickButton, close}));
    resize(720, 460);

    // Every keystroke in the keyword runs the query again. showEvent blocks this signal while it
    // clears the field, so the clear does not cause a second search.
    connect(m_keyword, &QLineEdit::textChanged, this, &TFormBrowseTitipan::search);
    connect(pickButton, &QPushButton::clicked, this, &TFormBrowseTitipan::pick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TFormBrowseTitipan::pick);
}

void TFormBrowseTitipan::setAgent(const QString &idAgen)
{
    m_agent->setText(idAgen);
}

QString TFormBrowseTitipan::agent() const
{
    return m_agent->text();
}

// The result is built from whatever row is current when exec returns. pick() only accepts a
// non-empty grid, so Accepted always comes with listed rows.
std::optional<AgentHolding> TFormBrowseTitipan::choose(const QString &idAgen)
{
    setAgent(idAgen);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return AgentHolding::fromRecord(currentRecord());
}

QSqlRecord TFormBrowseTitipan::currentRecord() const
{
    return m_grid->currentRecord();
}

void TFormBrowseTitipan::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The blocker lasts until the end of the function, so clear() fires no textChanged. The one
    // search below then lists the agent's holding with an empty keyword.
    const QSignalBlocker quiet(m_keyword);
    m_keyword->clear();
    m_keyword->setFocus();
    search();
}

// The agent code is bound as idagen, and the keyword is bound as katakunci after passing through
// likeContaining.
void TFormBrowseTitipan::search()
{
    SqlStatement st(Session::db(), ConsignmentQueries::holdingsSql());
    st.bind({{QStringLiteral("idagen"), m_agent->text()},
             {QStringLiteral("katakunci"), likeContaining(m_keyword->text())}});
    openOrShow(m_grid, st);
}

void TFormBrowseTitipan::pick()
{
    // With no rows, Enter, a double click and "Pilih [Enter]" do nothing and the dialog stays
    // open.
    if (m_grid->isEmpty())
        return;
    accept();
}

void TFormBrowseTitipan::keyPressEvent(QKeyEvent *event)
{
    // Keys the grid navigation helper does not consume go to QDialog, which rejects on Esc.
    if (!moveByNavigationKey(m_grid, event))
        QDialog::keyPressEvent(event);
}
