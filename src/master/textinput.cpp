#include "textinput.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>

MemoEdit::MemoEdit(const QString &objectName, int typingLimit, QWidget *parent)
    : QPlainTextEdit(parent), m_limit(typingLimit)
{
    setObjectName(objectName);
    setTabChangesFocus(true);
    setFixedHeight(52);
}

int MemoEdit::room() const
{
    const QTextCursor cursor = textCursor();
    const int selected = int(cursor.selectionEnd() - cursor.selectionStart());
    return m_limit - int(toPlainText().size()) + selected;
}

void MemoEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool typesCharacter = !text.isEmpty() && !(event->modifiers() & Qt::ControlModifier)
        && (text.at(0).isPrint() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    if (typesCharacter && room() < 1) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    const int space = room();
    if (space <= 0)
        return;
    insertPlainText(source->text().left(space));
}

void upperCaseTyping(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int caret = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(caret);
    });
}
