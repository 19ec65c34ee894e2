/*
 * Lets the user pick one item among several that share a code. choose opens the grid on
 * ItemLookup's code query, runs the dialog modally, and turns the current row into the result when
 * the dialog is accepted. It closes the grid afterwards. When the grid fails to open, it returns a
 * failure without showing the dialog. The pick button and a double click both go to chooseCurrent,
 * which accepts only while a row is current.
 */
#include "formpilihbarangkembar.h"

#include "buttons.h"
#include "datagrid.h"
#include "session.h"
#include "windowkeys.h"

#include <QPushButton>
#include <QVBoxLayout>

TFormPilihBarangKembar::TFormPilihBarangKembar(QWidget *parent) : QDialog(parent), m_grid(new DataGrid(this))
{
    setObjectName(QStringLiteral("TFormPilihBarangKembar"));
    setWindowTitle(QStringLiteral("  Pilih Barang Kembar"));
    resize(520, 320);
    m_grid->setObjectName(QStringLiteral("Daftar"));
    m_grid->setColumns({GridColumn::code(QStringLiteral("KodeBarang"), QStringLiteral("Kode"), 120),
                        GridColumn::text(QStringLiteral("TypeBarang"), QStringLiteral("Nama Barang"), 360)});
    auto *pick = makeButton(this, QStringLiteral("TombolPilih"), QStringLiteral("Pilih [Enter]"), ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form  [Esc]"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttonRow({}, {pick, close}));

    connect(pick, &QPushButton::clicked, this, &TFormPilihBarangKembar::chooseCurrent);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // A double click chooses, as in every other pick list of the program.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TFormPilihBarangKembar::chooseCurrent);
    // Ctrl+Del is given an empty action, so that combination does nothing while this dialog has
    // it.
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Delete), [] {});
}

ItemLookup::Result TFormPilihBarangKembar::choose(const QString &code)
{
    SqlStatement st(Session::db(), ItemLookup::byCodeSql());
    st.bind(QStringLiteral("KodeBarang"), code);
    if (!m_grid->open(st))
        return ItemLookup::Result::failure(m_grid->errorText());
    // Blocks until the dialog closes. Any rejection, whether Esc, the close button or closing the
    // window, leaves result.item unset.
    const bool chosen = exec() == QDialog::Accepted;
    ItemLookup::Result result;
    if (chosen)
        result.item = ItemLookup::Item::fromRecord(m_grid->currentRecord());
    // The grid is closed whether or not a row was chosen; this happens after the item has been
    // built from the current record.
    m_grid->close();
    return result;
}

void TFormPilihBarangKembar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_grid->setFocus(); // Up and Down move the rows, Enter chooses
}

void TFormPilihBarangKembar::chooseCurrent()
{
    // The rows may have gone between the lookup and the showing.
    if (m_grid->isEmpty() || m_grid->currentRow() < 0)
        return;
    accept();
}
