/*
 * Implements the save and close flow every note window shares. save() runs the window's
 * checkNote() and storeNote() hooks and reports the result through messages(). reject() sends
 * every close through aboutToClose(), which may ask the close question and save first. m_saving
 * and m_closing hold only for their call and are restored by scoped rollbacks, even on an early
 * return.
 */
#include "notewindow.h"

#include "enterkeys.h"
#include "linetable.h"
#include "messages.h"
#include "windowkeys.h"

#include <QScopedValueRollback>

NoteWindow::NoteWindow(const QString &objectName, const QString &caption, QWidget *parent)
    : QDialog(parent), m_enterKeys(new EnterKeys(this))
{
    setObjectName(objectName);
    setWindowTitle(caption);
}

QAction *NoteWindow::addKey(const QKeySequence &key, std::function<void()> handler)
{
    return bindKey(this, key, std::move(handler));
}

void NoteWindow::watchLines(LineTable *table)
{
    connect(table, &LineTable::changed, this, [this] { linesChanged(); });
}

bool NoteWindow::save()
{
    // A save started while another runs, for example from the event loop of a message box it
    // shows, returns false without checking or storing anything.
    if (m_saving)
        return false;
    QScopedValueRollback<bool> saving(m_saving, true);
    if (!checkNote())
        return false;
    const SaveResult result = storeNote();
    if (!result.ok) {
        messages().error(saveFailure(result.error));
        return false;
    }
    if (!m_savedMessage.isEmpty())
        messages().information(m_savedMessage);
    noteSaved(result.id);
    return true;
}

QString NoteWindow::saveFailure(const QString &error) const
{
    const QString text = QStringLiteral("Gagal disimpan, terdapat kesalahan!!!");
    return error.isEmpty() ? text : text + QLatin1Char('\n') + error;
}

void NoteWindow::noteSaved(const QString &id)
{
    Q_UNUSED(id)
    clearNote();
}

void NoteWindow::askAndClear()
{
    if (messages().askYesNo(QStringLiteral("Apakah akan dibersihkan?")))
        clearNote();
}

bool NoteWindow::hasUnsavedLines() const
{
    return m_unsavedLines && !m_unsavedLines->isEmpty();
}

bool NoteWindow::aboutToClose()
{
    if (!m_closeQuestion.isEmpty() && hasUnsavedLines() && messages().askYesNo(m_closeQuestion))
        return save();
    return true;
}

void NoteWindow::reject()
{
    // A close started while the question or its save is still open returns at once. The inner
    // scope ends before QDialog::reject(), so m_closing is false again when the window hides.
    if (m_closing)
        return;
    {
        QScopedValueRollback<bool> closing(m_closing, true);
        if (!aboutToClose())
            return;
    }
    QDialog::reject();
}
