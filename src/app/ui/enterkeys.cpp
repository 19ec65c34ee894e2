/*
 * Keeps, for each field it watches, the handlers for Enter and Shift+Enter, and runs them from an
 * event filter. The filter is installed on a field the first time any handler is set for it.
 * chain() fills the Enter handlers and onEnter or onShiftEnter replace them. A key for which the
 * field has no handler passes on to the field and the window.
 */
#include "enterkeys.h"

#include <QKeyEvent>
#include <QWidget>

EnterKeys::EnterKeys(QWidget *window) : QObject(window), m_window(window)
{
}

EnterKeys::Keys &EnterKeys::keysOf(QWidget *field)
{
    auto it = m_keys.find(field);
    if (it == m_keys.end()) {
        // The filter is installed only once per field. The destroyed connection drops the field's
        // entry together with its handlers.
        field->installEventFilter(this);
        connect(field, &QObject::destroyed, this, [this](QObject *gone) { m_keys.remove(gone); });
        it = m_keys.insert(field, Keys());
    }
    return *it;
}

void EnterKeys::chain(const QList<QWidget *> &fields)
{
    for (int i = 0; i + 1 < fields.size(); ++i) {
        // Each field captures every field after it, not only the next one, so that disabled or
        // hidden fields are passed over. With A, B, C and B disabled, Enter in A focuses C. When
        // none qualifies nothing moves, yet the key is still consumed.
        const QList<QWidget *> rest = fields.mid(i + 1);
        keysOf(fields.at(i)).enter = [this, rest] {
            for (QWidget *next : rest) {
                if (next->isEnabled() && next->isVisibleTo(m_window)) {
                    focus(next);
                    return;
                }
            }
        };
    }
}

void EnterKeys::onEnter(QWidget *field, std::function<void()> handler)
{
    keysOf(field).enter = std::move(handler);
}

void EnterKeys::onShiftEnter(QWidget *field, std::function<void()> handler)
{
    keysOf(field).shiftEnter = std::move(handler);
}

void EnterKeys::shiftEnterTo(QWidget *field, QWidget *target)
{
    onShiftEnter(field, [target] { focus(target); });
}

void EnterKeys::focus(QWidget *field)
{
    field->setFocus(Qt::TabFocusReason);
}

bool EnterKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    const auto it = m_keys.constFind(watched);
    if (it == m_keys.constEnd())
        return false;
    // Keypad Enter carries KeypadModifier; masking it lets that key match like Return. Ctrl or Alt
    // select no handler, so the key goes on.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const std::function<void()> &handler = modifiers == Qt::NoModifier      ? it->enter
                                           : modifiers == Qt::ShiftModifier ? it->shiftEnter
                                                                            : std::function<void()>();
    if (!handler)
        return false;
    // A copy: the handler may replace the keys of this field.
    const std::function<void()> run = handler;
    run();
    return true;
}
