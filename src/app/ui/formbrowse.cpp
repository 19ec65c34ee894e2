/*
 * Builds the keyword pick-list dialog: a keyword entry over a DataGrid and a button row. Each
 * keyword change, and each showing, binds the keyword into the caller's SQL and reopens the grid.
 * Pilih, Enter or a double click accepts only when there are rows, and the caller reads the
 * current row afterwards. begin() restores the design columns, size and hidden add button.
 * setColumn and setColumnVisible change the list kept in m_columns and push the whole list into
 * the grid again.
 */
#include "formbrowse.h"

#include "buttons.h"
#include "runstatement.h"
#include "messages.h"
#include "numberedits.h"
#include "session.h"
#include "windowkeys.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Design sizes that begin() restores through setWidths.
constexpr int kDesignWidth = 640;
constexpr int kDesignGridWidth = 620;
}

TFormBrowse::TFormBrowse(QWidget *parent)
    : QDialog(parent), m_keyword(new QLineEdit(this)), m_grid(new DataGrid(this)),
      m_add(new QPushButton(QStringLiteral("Tambah"), this))
{
    setObjectName(QStringLiteral("TFormBrowse"));
    setWindowTitle(QStringLiteral("  Modul Browse"));
    m_keyword->setObjectName(QStringLiteral("EditKataKunci"));
    limitTyping(m_keyword, 120);
    m_grid->setObjectName(QStringLiteral("Daftar"));
    m_add->setObjectName(QStringLiteral("Button1"));
    // Not auto-default, so Tambah having focus does not take Enter away from Pilih.
    m_add->setAutoDefault(false);
    auto *pick = makeButton(this, QStringLiteral("TombolPilih"), QStringLiteral("Pilih [Enter]"), ButtonRole::Default);
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form  [Esc]"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kata Kunci"), this));
    top->addWidget(m_keyword, 1);
    auto *bottom = buttonRow({m_add}, {pick, close});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);

    connect(m_keyword, &QLineEdit::textChanged, this, &TFormBrowse::search);
    connect(pick, &QPushButton::clicked, this, &TFormBrowse::choose);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TFormBrowse::choose);
    // The list is read again even when no add action is set.
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (m_addAction)
            m_addAction();
        search();
    });
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Delete), [] {});
    // Called last, once every widget exists, so that the dialog starts from the design state.
    begin();
}

QList<GridColumn> TFormBrowse::designColumns() const
{
    QList<GridColumn> columns;
    columns << GridColumn::code(QStringLiteral("Kode"), QStringLiteral("Kode"), 80);
    // Column 1 has no field until setColumn binds one.
    columns << GridColumn::text(QString(), QStringLiteral("Nama Pelanggan"), 300);
    // Columns 2 to 6 are hidden placeholders. The list then holds kColumns entries, which
    // setColumn and setColumnVisible index directly.
    for (int i = 2; i < kColumns; ++i) {
        GridColumn c;
        c.visible = false;
        columns << c;
    }
    return columns;
}

void TFormBrowse::begin()
{
    m_sql.clear();
    m_columns = designColumns();
    // The previous caller's rows are closed before the design columns go in.
    m_grid->close();
    m_grid->setColumns(m_columns);
    m_add->hide();
    m_addAction = nullptr;
    setWidths(kDesignWidth, kDesignGridWidth);
}

void TFormBrowse::setColumn(int index, const QString &field, const QString &caption, bool visible, int width)
{
    // Index 0, the code column, keeps its design field; only setColumnVisible may hide it.
    if (index < 1 || index >= kColumns)
        return;
    GridColumn &c = m_columns[index];
    c.field = field;
    c.title = caption;
    c.visible = visible;
    c.width = width;
    m_grid->setColumns(m_columns);
}

void TFormBrowse::setColumnVisible(int index, bool visible)
{
    if (index < 0 || index >= kColumns)
        return;
    m_columns[index].visible = visible;
    m_grid->setColumns(m_columns);
}

void TFormBrowse::showAddButton(std::function<void()> action)
{
    m_addAction = std::move(action);
    m_add->show();
}

void TFormBrowse::setWidths(int dialogWidth, int gridWidth)
{
    resize(dialogWidth, 460);
    // The grid's minimum width stays 20 pixels inside the dialog. The design gives 620; a 500-wide
    // dialog with a 620 grid gives 480.
    m_grid->setMinimumWidth(std::min(gridWidth, dialogWidth - 20));
}

void TFormBrowse::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Blocked, so that clearing the keyword does not search through textChanged; the one explicit
    // search below runs instead.
    const QSignalBlocker quiet(m_keyword);
    m_keyword->clear();
    m_keyword->setFocus();
    search();
}

void TFormBrowse::search()
{
    SqlStatement st(Session::db(), m_sql);
    // The keyword is used as typed, blanks included.
    st.bind(QStringLiteral("KataKunci"), likeContaining(m_keyword->text()));
    openOrShow(m_grid, st);
}

void TFormBrowse::choose()
{
    // With no rows nothing is accepted, so a caller seeing Accepted has a current row to read.
    if (m_grid->isEmpty())
        return;
    accept();
}

void TFormBrowse::keyPressEvent(QKeyEvent *event)
{
    // Up, Down, PgUp and PgDn move the list even while the keyword entry has focus.
    if (!moveByNavigationKey(m_grid, event))
        QDialog::keyPressEvent(event);
}
