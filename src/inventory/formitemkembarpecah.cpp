/*
 * Lists the splittable items that share one code and returns the one chosen. choose binds the code
 * and opens the grid, then runs the dialog modally. On acceptance it builds the item from three
 * columns of the current row, and it closes the grid in every case. In this file only
 * chooseCurrent accepts, so an accepted dialog always has a current row.
 */
#include "formitemkembarpecah.h"

#include "buttons.h"
#include "datagrid.h"
#include "runstatement.h"
#include "session.h"
#include "splitstore.h"

#include <QPushButton>
#include <QVBoxLayout>

TFormItemKembarPecah::TFormItemKembarPecah(QWidget *parent) : QDialog(parent), m_grid(new DataGrid(this))
{
    setObjectName(QStringLiteral("TFormItemKembarPecah"));
    setWindowTitle(QStringLiteral("  Pilih Item Kembar"));
    resize(520, 320);
    m_grid->setObjectName(QStringLiteral("Daftar"));
    m_grid->setColumns({GridColumn::text(QStringLiteral("Kategori"), QStringLiteral("Kategori"), 140),
                        GridColumn::text(QStringLiteral("TypeBarang"), QStringLiteral("Nama Barang"), 340)});
    auto *pick = makeButton(this, QStringLiteral("TombolPilih"), QStringLiteral("Pilih Item [Enter]"), ButtonRole::Default);
    auto *cancel = makeButton(this, QStringLiteral("TombolBatal"), QStringLiteral("Batalkan [Esc]"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttonRow({}, {pick, cancel}));
    connect(pick, &QPushButton::clicked, this, &TFormItemKembarPecah::chooseCurrent);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TFormItemKembarPecah::chooseCurrent);
}

std::optional<SplitItem> TFormItemKembarPecah::choose(const QString &code)
{
    SqlStatement st(Session::db(), SplitQueries::splittableByCodeSql());
    st.bind(QStringLiteral("KodeBarang"), code);
    // If the list cannot be opened, the dialog is not shown and the caller gets nothing.
    if (!openOrShow(m_grid, st))
        return std::nullopt;
    std::optional<SplitItem> chosen;
    if (exec() == QDialog::Accepted)
        chosen = SplitItem{m_grid->currentValue(QStringLiteral("IDTypeBarang")).toInt(),
                           m_grid->currentValue(QStringLiteral("Kategori")).toString(),
                           m_grid->currentValue(QStringLiteral("TypeBarang")).toString()};
    // The grid gives up its rows once a choice is made or cancelled.
    m_grid->close();
    return chosen;
}

void TFormItemKembarPecah::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_grid->setFocus(); // Up and Down move the rows, Enter chooses
}

void TFormItemKembarPecah::chooseCurrent()
{
    // With an empty list or no current row, nothing happens and the dialog stays open.
    if (m_grid->isEmpty() || m_grid->currentRow() < 0)
        return;
    accept();
}
