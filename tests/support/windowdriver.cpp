#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTimer>

namespace Driver {

namespace {

// Selects what the field holds and types `text` over it key by key.
// keyClicks() would send every character through Latin-1; a character
// outside it (an emoji, a surrogate pair) goes as one key event carrying
// its text, as a keyboard's input method delivers it.
void typeOver(QWidget *field, const std::function<void()> &selectAll, const QString &text)
{
    field->setFocus();
    selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

} // namespace

void type(QLineEdit *edit, const QString &text)
{
    typeOver(edit, [edit] { edit->selectAll(); }, text);
}

void type(QPlainTextEdit *area, const QString &text)
{
    typeOver(area, [area] { area->selectAll(); }, text);
}

void enter(QWidget *root, const QString &name, const QString &text)
{
    QLineEdit *field = find<QLineEdit>(root, name);
    type(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void setPeriod(QWidget *root, const QDate &from, const QDate &to)
{
    find<QDateEdit>(root, QStringLiteral("EditTanggalAwal"))->setDate(from);
    find<QDateEdit>(root, QStringLiteral("EditTanggalAkhir"))->setDate(to);
}

void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = window->focusWidget();
    if (!target || !window->isAncestorOf(target))
        target = window;
    QTest::keyClick(target, key, modifiers);
}

void open(QWidget *window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
}

void hideWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
}

void doubleClick(QTableView *grid, int row, int column)
{
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    const QPoint at = grid->visualRect(index).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

void clickItem(QListWidget *list, const QString &text)
{
    const auto items = list->findItems(text, Qt::MatchExactly);
    if (items.size() != 1) {
        QTest::qFail(qPrintable(QStringLiteral("no single item %1 in %2").arg(text, list->objectName())), __FILE__,
                     __LINE__);
        return;
    }
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
}

QAction *action(QWidget *root, const QString &nameOrText)
{
    const auto actions = root->findChildren<QAction *>();
    for (QAction *a : actions)
        if (a->objectName() == nameOrText || a->text() == nameOrText)
            return a;
    QTest::qFail(qPrintable(QStringLiteral("no action %1").arg(nameOrText)), __FILE__, __LINE__);
    return nullptr;
}

void minimiseAndRestore(QWidget *window)
{
    window->showMinimized();
    QApplication::processEvents();
    window->showNormal();
    QApplication::processEvents();
}

void onNextModal(std::function<void(QDialog *)> handler)
{
    QWidget *before = QApplication::activeModalWidget();
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, before, handler] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == before || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        // As on a desktop, the dialog that opens is the active window: keys
        // go to its focus field and leaving a field moves the focus, also
        // when a busy machine has not activated it yet.
        QApplication::setActiveWindow(dialog);
        handler(dialog);
    });
    timer->start();
}

} // namespace Driver
