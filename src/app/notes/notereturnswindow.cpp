/*
 * Implements the shared returns window. The constructor binds F10 to clearNote after the user
 * confirms. setUpLines creates the line table and its grid and sends edit requests for valid rows
 * to openLine. reject asks before closing.
 */
#include "notereturnswindow.h"

#include "buttons.h"
#include "messages.h"
#include "windowkeys.h"

#include <QPushButton>

NoteReturnsWindow::NoteReturnsWindow(const QString &objectName, const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(title);
    bindKey(this, Qt::Key_F10, [this] {
        if (messages().askYesNo(QStringLiteral("Apakah akan dibersihkan?")))
            clearNote();
    });
}

void NoteReturnsWindow::setUpLines(LineTable::Field subtotal)
{
    m_lines = new LineTable(this);
    m_lines->setObjectName(QStringLiteral("VDaftar"));
    m_grid = new LineTableView(m_lines, this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setColumns(LineTableView::noteColumns(subtotal));
    m_grid->setDeleteQuestion(QString());
    connect(m_grid, &LineTableView::editRequested, this, [this](int row) {
        // Only a row the table holds reaches openLine, which expects a valid row.
        if (row >= 0 && row < m_lines->count())
            openLine(row);
    });
}

QPushButton *NoteReturnsWindow::makeCloseButton()
{
    auto *close = makeButton(this, QStringLiteral("TombolTutup"), QStringLiteral("Tutup [Esc]"));
    connect(close, &QPushButton::clicked, this, &NoteReturnsWindow::reject);
    return close;
}

void NoteReturnsWindow::reject()
{
    // Esc and the close button both end up in reject, so each asks before the window closes.
    if (messages().askYesNo(QStringLiteral("Apakah yakin akan keluar?")))
        QDialog::reject();
}
