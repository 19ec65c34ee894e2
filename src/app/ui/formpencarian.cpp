/*
 * Builds the keyword search dialog and a registry of editors keyed by mode. configure() stores the
 * request: the list and delete SQL, the key field, the mode and the one grid column. Each showing,
 * and the Cari button, runs the list SQL with the trimmed keyword bound. Detail, Ctrl+Enter or the
 * context menu hand the current record to the editor registered for the request's mode. Delete
 * goes to the shared confirm-and-delete, and both paths read the list again afterwards.
 */
#include "formpencarian.h"

#include "buttons.h"
#include "keyfilters.h"
#include "listactions.h"
#include "runstatement.h"
#include "messages.h"
#include "numberedits.h"
#include "session.h"
#include "windowkeys.h"

#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QHash<QString, TFormPencarian::Editor> &editors()
{
    // A function-local static, so editors can be registered before any dialog exists.
    static QHash<QString, TFormPencarian::Editor> registry;
    return registry;
}

} // namespace

void TFormPencarian::registerEditor(const QString &mode, Editor editor)
{
    // The key is in lower case, so lookups ignore letter case, and a second registration of a mode
    // replaces the first.
    editors().insert(mode.toLower(), std::move(editor));
}

TFormPencarian::TFormPencarian(QWidget *parent)
    : QDialog(parent), m_keyword(new QLineEdit(this)), m_grid(new DataGrid(this)),
      m_search(new QPushButton(QStringLiteral("Cari  [Enter]"), this))
{
    setObjectName(QStringLiteral("TFormPencarian"));
    setWindowTitle(QStringLiteral("  Modul Pencarian"));
    resize(520, 420);
    m_keyword->setObjectName(QStringLiteral("EditKataKunci"));
    limitTyping(m_keyword, 120);
    m_grid->setObjectName(QStringLiteral("Daftar"));
    m_grid->setColumns({GridColumn::text(QString(), QStringLiteral("Nama Pelanggan"), 420)});
    m_search->setObjectName(QStringLiteral("TombolCari"));
    // As the default button, Cari takes Enter typed in the keyword entry.
    m_search->setDefault(true);
    auto *detail = makeButton(this, QStringLiteral("TombolDetail"), QStringLiteral("Detail...  [Ctrl+Enter]"));
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup Form  [Esc]"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kata Kunci"), this));
    top->addWidget(m_keyword, 1);
    top->addWidget(m_search);
    auto *bottom = buttonRow({detail}, {close});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);

    ListActions::addEditDeleteMenu(this, m_grid, [this] { editCurrent(); }, [this] { deleteCurrent(); });

    connect(m_search, &QPushButton::clicked, this, &TFormPencarian::TombolCariClick);
    connect(detail, &QPushButton::clicked, this, &TFormPencarian::editCurrent);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    onDeleteKey(m_grid, [this] { deleteCurrent(); });
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { editCurrent(); });
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Enter), [this] { editCurrent(); });
    bindKey(this, QKeySequence(Qt::CTRL | Qt::Key_Delete), [] {});
}

void TFormPencarian::configure(const Request &request)
{
    m_request = request;
    m_grid->close();
    GridColumn column = request.column;
    // Widths under 200 are widened to 420, the design width: a column of 150 shows at 420, one of
    // 300 keeps 300.
    if (column.width < 200)
        column.width = 420;
    m_grid->setColumns({column});
}

void TFormPencarian::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_keyword->setFocus();
    TombolCariClick();
}

void TFormPencarian::TombolCariClick()
{
    SqlStatement st(Session::db(), m_request.refreshSql);
    // Unlike the browse list, the keyword is trimmed first, so "  ab " searches for "ab".
    st.bind(QStringLiteral("KataKunci"), likeContaining(m_keyword->text().trimmed()));
    openOrShow(m_grid, st);
}

void TFormPencarian::editCurrent()
{
    if (m_grid->isEmpty())
        return;
    const auto editor = editors().value(m_request.mode.toLower());
    // With no editor registered for the mode, Detail does nothing.
    if (!editor)
        return;
    // The row is kept because opening the list again moves to the first row; setCurrentRow clamps
    // it if the list has shrunk.
    const int row = m_grid->currentRow();
    if (editor(m_grid->currentRecord())) {
        TombolCariClick();
        m_grid->setCurrentRow(row);
    }
}

void TFormPencarian::deleteCurrent()
{
    // The refresh callback reads the list again after the delete.
    ListActions::confirmAndDelete(m_grid, m_request.deleteSql, m_request.keyField, [this] { TombolCariClick(); });
}

void TFormPencarian::keyPressEvent(QKeyEvent *event)
{
    if (!moveByNavigationKey(m_grid, event))
        QDialog::keyPressEvent(event);
}

