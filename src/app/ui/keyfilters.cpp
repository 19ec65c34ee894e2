/*
 * Implements the shared key filters as small QObjects parented to the widget they watch, so each
 * filter is deleted together with that widget. DigitsOnly blocks printable non-digit keys before
 * the edit sees them. In the Swallowed mode it also strips non-digits from text that arrives by
 * paste or drop. DeleteKeyFilter turns a plain Del press into a handler call.
 */
#include "keyfilters.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

class DigitsOnly : public QObject
{
public:
    DigitsOnly(QLineEdit *edit, DigitsBackspace backspace) : QObject(edit), m_backspace(backspace)
    {
        edit->installEventFilter(this);
        if (backspace == DigitsBackspace::Passes)
            return;
        // textEdited fires only for user changes, not for setText, so the rewrite below does not
        // trigger this slot again.
        connect(edit, &QLineEdit::textEdited, this, [edit](const QString &text) {
            QString digits;
            for (QChar c : text)
                if (isDigit(c))
                    digits += c;
            if (digits == text)
                return;
            // The caret moves back by the number of characters dropped: pasting "1a2b" with the
            // caret ending at 4 leaves "12" with the caret at 2, and the result is kept at 0 or
            // more.
            const int caret = edit->cursorPosition() - int(text.size() - digits.size());
            edit->setText(digits);
            edit->setCursorPosition(std::max(0, caret));
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Backspace && m_backspace == DigitsBackspace::Swallowed)
            return true;
        const QString text = key->text();
        // Ctrl combinations such as Ctrl+V, and keys with no single printable character, pass
        // through untouched.
        if (text.size() != 1 || !text.at(0).isPrint() || (key->modifiers() & Qt::ControlModifier))
            return false;
        return !isDigit(text.at(0));
    }

private:
    const DigitsBackspace m_backspace;
};

class DeleteKeyFilter : public QObject
{
public:
    DeleteKeyFilter(QWidget *list, std::function<void()> handler) : QObject(list), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Delete || key->modifiers() != Qt::NoModifier)
            return false;
        m_handler();
        return true;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void digitsOnly(QLineEdit *edit, DigitsBackspace backspace)
{
    new DigitsOnly(edit, backspace);
}

void onDeleteKey(QWidget *list, std::function<void()> handler)
{
    list->installEventFilter(new DeleteKeyFilter(list, std::move(handler)));
}
