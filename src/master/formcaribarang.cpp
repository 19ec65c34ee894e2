/*
 * Lets the user find an item by category and name and hands its code back to the caller. choose()
 * runs the dialog modally, and each showing refills the category chooser, puts "Semua Kategori"
 * last and selects it, then reads the first kFirstRows rows. Typing or changing the category
 * starts again at kFirstRows. Reaching the grid's end calls readMore(), which multiplies the row
 * limit by four and reopens the statement. Enter or a double click records the row's key and code,
 * writes the code into the target field if that field still exists, and accepts.
 */
#include "formcaribarang.h"

#include "datagrid.h"
#include "numberedits.h"
#include "readon.h"
#include "runstatement.h"
#include "session.h"
#include "statementchooser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The last entry of the category chooser; allCategories() finds it by its position, not by this
// text.
const QString kAllCategories = QStringLiteral("Semua Kategori");

} // namespace

// The index hint is added only when all categories are searched; with one category the server
// picks its own plan. With :Mode 1 the category test is always true and :IDKategori is ignored.
// For example, rows 200 gives "Limit 200", and a later reading of 800 gives "Limit 800".
QString TFormCariBarang::listSql(bool allCategories, int rows)
{
    // The name index holds (TypeBarang, IDTypeBarang, IDKategori, KodeBarang):
    // read in its order the items come sorted and need no row of their own.
    // The key after the name makes the order the same at every reading, so a
    // longer reading begins with the rows shown before.
    return QStringLiteral(
               "Select STRAIGHT_JOIN B.IDTypeBarang,B.IDKategori,K.Kategori,B.KodeBarang, B.TypeBarang as TypeBarang "
               "from MasterTypeBarang B %1,MasterKategori K Where (B.IDKategori=:IDKategori or :Mode) "
               "and (B.IDKategori=K.IDKategori) and (UCASE(Concat(K.Kategori,' ',B.TypeBarang)) like UCASE(:Barang) ) "
               "Order By B.TypeBarang asc, B.IDTypeBarang asc Limit %2")
        .arg(allCategories ? QStringLiteral("FORCE INDEX (ix_barang_nama)") : QString())
        .arg(rows);
}

TFormCariBarang::TFormCariBarang(QWidget *parent)
    : QDialog(parent), m_category(new QComboBox(this)), m_name(new QLineEdit(this)), m_grid(new DataGrid(this))
{
    setObjectName(QStringLiteral("TFormCariBarang"));
    setWindowTitle(QStringLiteral("FormCariBarang"));
    resize(640, 460);
    m_category->setObjectName(QStringLiteral("ComboKategori"));
    m_name->setObjectName(QStringLiteral("EditNamaBarang"));
    limitTyping(m_name, 120);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    // No column shows IDTypeBarang, yet chooseCurrent() reads it from the current row, so the
    // statement must keep selecting it.
    m_grid->setColumns({GridColumn::code(QStringLiteral("KodeBarang"), QStringLiteral("Kode#"), 110),
                        GridColumn::text(QStringLiteral("TypeBarang"), QStringLiteral("Nama Barang"), 330),
                        GridColumn::text(QStringLiteral("Kategori"), QStringLiteral("Kategori"), 140)});

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kategori"), this));
    top->addWidget(m_category);
    top->addWidget(new QLabel(QStringLiteral("Nama Barang"), this));
    top->addWidget(m_name, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);

    // Each keystroke reopens the list from its first kFirstRows rows, not from the longer reading.
    connect(m_name, &QLineEdit::textChanged, this, &TFormCariBarang::search);
    // Another category searches at once too: the list never shows rows of a
    // category other than the one chosen.
    connect(m_category, &QComboBox::currentIndexChanged, this, &TFormCariBarang::search);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TFormCariBarang::chooseCurrent);
    // Reaching the grid's last row calls readMore(); its guard decides whether anything more is
    // read.
    readOnAtEnd(m_grid, [this] { readMore(); });
}

bool TFormCariBarang::choose(QLineEdit *target)
{
    // The earlier choice is cleared first, so a Cancel yields an invalid key and empty code.
    // m_target is dropped after exec() so a later Enter writes nowhere.
    m_target = target;
    m_chosenId = QVariant();
    m_chosenCode.clear();
    const bool chosen = exec() == QDialog::Accepted;
    m_target = nullptr;
    return chosen;
}

void TFormCariBarang::fillCategories()
{
    // Signals are blocked so that refilling and selecting the last entry do not run search() once
    // per change; showEvent() searches once afterwards.
    const QSignalBlocker quiet(m_category);
    StatementChooser::fill(m_category, QStringLiteral("Select IDKategori,Kategori From MasterKategori Order by Kategori asc"),
                           QStringLiteral("Kategori"), QStringLiteral("IDKategori"));
    m_category->addItem(kAllCategories);
    m_category->setCurrentIndex(m_category->count() - 1);
}

void TFormCariBarang::showEvent(QShowEvent *event)
{
    // Each showing refills the categories and goes back to all of them. The old keyword stays but
    // is selected, so typing replaces it.
    QDialog::showEvent(event);
    fillCategories();
    search();
    m_name->setFocus();
    m_name->selectAll();
}

bool TFormCariBarang::allCategories() const
{
    // An empty chooser (index -1) also counts as all categories.
    return m_category->currentIndex() < 0 || m_category->currentIndex() == m_category->count() - 1;
}

void TFormCariBarang::search()
{
    m_rows = kFirstRows;
    open();
}

void TFormCariBarang::open()
{
    const bool all = allCategories();
    SqlStatement st(Session::db(), listSql(all, m_rows));
    // All categories binds Mode 1 and IDKategori 0; one category binds Mode 0 and the key stored
    // as the chooser entry's data. The keyword is trimmed and upper-cased, then made a containing
    // pattern.
    st.bind(QStringLiteral("Mode"), all ? 1 : 0);
    st.bind(QStringLiteral("IDKategori"), all ? QVariant(0) : m_category->currentData());
    st.bind(QStringLiteral("Barang"), likeContaining(m_name->text().trimmed().toUpper()));
    openOrShow(m_grid, st);
}

void TFormCariBarang::readMore()
{
    // m_reading stops re-entry while the reopened grid is scrolled back. Fewer rows than asked
    // means everything was read. For example, 200 asked and 137 came gives nothing more, while 200
    // came gives 800 next.
    if (m_reading || !m_grid->isOpen() || m_grid->rowCountAll() < m_rows)
        return;
    m_reading = true;
    // open() reloads the grid, so the current row and scroll position are saved here and restored
    // after it.
    const int row = m_grid->currentRow();
    const int scrolled = m_grid->verticalScrollBar()->value();
    m_rows *= 4;
    open();
    m_grid->setCurrentRow(row);
    m_grid->verticalScrollBar()->setValue(scrolled);
    m_reading = false;
}

void TFormCariBarang::chooseCurrent()
{
    // Nothing is chosen on an empty list or with no current row, and the dialog stays open.
    if (m_grid->isEmpty() || m_grid->currentRow() < 0)
        return;
    m_chosenId = m_grid->currentValue(QStringLiteral("IDTypeBarang"));
    m_chosenCode = m_grid->currentValue(QStringLiteral("KodeBarang")).toString();
    // m_target is a QPointer, so a field destroyed while the dialog was open reads as null and is
    // skipped.
    if (m_target)
        m_target->setText(m_chosenCode);
    accept();
}

void TFormCariBarang::keyPressEvent(QKeyEvent *event)
{
    // Reached from the name field (which leaves these keys alone) and the
    // grid (which passes Enter on); the category chooser keeps its arrows.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        chooseCurrent();
        return;
    }
    // Navigation keys move the grid from anywhere in the dialog; other keys, Esc among them, go to
    // QDialog.
    if (!moveByNavigationKey(m_grid, event))
        QDialog::keyPressEvent(event);
}
