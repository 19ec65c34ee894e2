#include "numberedits.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QValidator>

namespace {

enum class Kind { Money, Quantity };

class NumberEditFilter : public QObject
{
public:
    NumberEditFilter(QLineEdit *edit, Kind kind, NumberEdits::Keys keys)
        : QObject(edit), m_edit(edit), m_kind(kind), m_keys(keys)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_edit)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            NumberEdits::EditAngkaEnter(m_edit);
            break;
        case QEvent::FocusOut:
            if (m_kind == Kind::Money)
                NumberEdits::EditUangExit(m_edit);
            else
                NumberEdits::EditAngkaExit(m_edit);
            break;
        case QEvent::KeyPress:
            if (m_keys != NumberEdits::Keys::Any)
                return filterKey(static_cast<QKeyEvent *>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    // True when the key is swallowed (or replaced).
    bool filterKey(QKeyEvent *key)
    {
        const QString text = key->text();
        if (text.size() != 1 || !text.at(0).isPrint() || (key->modifiers() & Qt::ControlModifier))
            return false; // Enter, Backspace, arrows, shortcuts: not characters the filter judges
        const QChar typed = text.at(0);
        const QChar result = NumberText::filterKey(typed, m_edit->text(),
                                                      m_keys == NumberEdits::Keys::AllowMinus
                                                          ? NumberText::SignPolicy::AllowMinus
                                                          : NumberText::SignPolicy::Unsigned);
        if (result.isNull())
            return true;
        if (result != typed) {
            m_edit->insert(QString(result));
            return true;
        }
        return false;
    }

    QLineEdit *m_edit;
    Kind m_kind;
    NumberEdits::Keys m_keys;
};

void attach(QLineEdit *edit, Kind kind, NumberEdits::Keys keys)
{
    edit->installEventFilter(new NumberEditFilter(edit, kind, keys));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// What a user may type into an edit: at most `length` characters and at
// most `decimals` digits after the decimal comma (-1: no limit). One
// validator per edit carries both limits.
class TypingLimit : public QValidator
{
public:
    explicit TypingLimit(QObject *parent) : QValidator(parent) {}
    State validate(QString &input, int &) const override
    {
        if (m_length >= 0 && input.size() > m_length)
            return Invalid;
        const qsizetype comma = input.indexOf(QLatin1Char(','));
        if (m_decimals >= 0 && comma >= 0 && input.size() - comma - 1 > m_decimals)
            return Invalid;
        return Acceptable;
    }
    void setLength(int length) { m_length = length; }
    void setDecimals(int decimals) { m_decimals = decimals; }

private:
    int m_length = -1;
    int m_decimals = -1;
};

TypingLimit *typingLimit(QLineEdit *edit)
{
    if (auto *limit = dynamic_cast<TypingLimit *>(const_cast<QValidator *>(edit->validator())))
        return limit;
    auto *limit = new TypingLimit(edit);
    edit->setValidator(limit);
    return limit;
}

} // namespace

namespace NumberEdits {

void attachMoney(QLineEdit *edit, Keys keys)
{
    attach(edit, Kind::Money, keys);
}

void attachQuantity(QLineEdit *edit, Keys keys)
{
    attach(edit, Kind::Quantity, keys);
}

void EditAngkaEnter(QLineEdit *edit)
{
    edit->setText(NumberText::HapusTitik(edit->text()));
    // A mouse click that gave the focus places the caret after this event:
    // select on the next turn of the loop so the selection stays.
    QTimer::singleShot(0, edit, [edit] { if (edit->hasFocus()) edit->selectAll(); });
    edit->selectAll();
}

void EditUangExit(QLineEdit *edit)
{
    edit->setText(NumberText::FormatUang(edit->text()));
}

void EditAngkaExit(QLineEdit *edit)
{
    edit->setText(NumberText::FormatAngka(edit->text()));
}

QLineEdit *makeNumberEdit(QWidget *parent, const QString &objectName, Figure figure, int length)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setAlignment(Qt::AlignRight);
    if (figure == Figure::Money)
        attachMoney(edit, Keys::Unsigned);
    else
        attachQuantity(edit);
    limitTyping(edit, length);
    limitDecimals(edit, kNoteDecimals);
    return edit;
}

} // namespace NumberEdits

void limitTyping(QLineEdit *edit, int length)
{
    typingLimit(edit)->setLength(length);
}

void limitDecimals(QLineEdit *edit, int decimals)
{
    typingLimit(edit)->setDecimals(decimals);
}

void limitTyping(QPlainTextEdit *edit, int length)
{
    // A text area has no validator: what the user just typed, pasted or
    // dropped past the limit is taken out again at once. Only while the
    // user is in the field (it has the focus), so text the program writes
    // stays whole.
    QTextDocument *document = edit->document();
    QObject::connect(document, &QTextDocument::contentsChange, edit,
                     [edit, document, length](int position, int, int added) {
                         const int excess = document->characterCount() - 1 - length;
                         if (excess <= 0 || added <= 0 || !edit->hasFocus())
                             return;
                         int start = position + added - qMin(excess, added);
                         // A character outside the 16-bit range (an emoji) is two units:
                         // it goes whole, never half of it left as a broken character.
                         if (start > position && document->characterAt(start).isLowSurrogate())
                             --start;
                         QTextCursor cursor(document);
                         cursor.setPosition(start);
                         cursor.setPosition(position + added, QTextCursor::KeepAnchor);
                         cursor.removeSelectedText();
                         QTextCursor caret = edit->textCursor();
                         caret.setPosition(start);
                         edit->setTextCursor(caret);
                     });
}
