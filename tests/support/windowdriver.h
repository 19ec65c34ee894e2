#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>

class QAction;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableView;

// Drives real windows offscreen the way a user does.
namespace Driver {

// The child of `root` with this objectName; fails the test when missing.
template <class T>
T *find(QWidget *root, const QString &name)
{
    T *child = root->findChild<T *>(name);
    if (!child)
        QTest::qFail(qPrintable(QStringLiteral("no control %1 in %2").arg(name, root->objectName())), __FILE__, __LINE__);
    return child;
}

// Focuses the edit, selects its text and types `text` over it, key by key
// (any character, an emoji too); the field's typing limit applies as it
// does to a user.
void type(QLineEdit *edit, const QString &text);
void type(QPlainTextEdit *area, const QString &text);
// Types `text` into the edit named `name` inside `root`, then presses Enter
// on it, as a user fills a field and moves on.
void enter(QWidget *root, const QString &name, const QString &text);
// Sets the period of a report or list window: its EditTanggalAwal and
// EditTanggalAkhir date fields.
void setPeriod(QWidget *root, const QDate &from, const QDate &to);
// Presses a key on the widget that has the focus inside `window` (or the window).
void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Shows a window as the user sees it (not modal, so the test keeps going).
void open(QWidget *window);
// Hides every top-level window a test left open, so that the next test
// starts with none in the way.
void hideWindows();
// Minimises the shown window and restores it: the window system shows it
// again (a spontaneous show event), as after the user brought it back from
// the task bar.
void minimiseAndRestore(QWidget *window);
// Clicks the cell of `row` and `column`, scrolled into view, then
// double-clicks it, as a user opens a row with the mouse.
void doubleClick(QTableView *grid, int row, int column = 0);
// Clicks the one item of the list whose text is `text`, scrolled into
// view; fails the test when the list has not exactly one such item.
void clickItem(QListWidget *list, const QString &text);
// The action of a menu or pop-up with this objectName or text.
QAction *action(QWidget *root, const QString &nameOrText);

// Runs `handler` on the next modal dialog that opens (an edit dialog shown
// with exec()), then returns. The handler must close the dialog.
void onNextModal(std::function<void(QDialog *)> handler);

} // namespace Driver
