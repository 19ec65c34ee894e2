#pragma once

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class QWidget;

// Enter and Shift+Enter in a window's entry fields: Enter moves to the next
// field of the chain the window gives, or does what the window says instead
// (adds the line, confirms the dialog); Shift+Enter goes back to the field
// the window names. Keys with Ctrl pass on (Ctrl+Enter edits a line).
// Fields without an Enter of their own keep the window's default (a
// dialog's default button).
class EnterKeys : public QObject
{
    Q_OBJECT
public:
    explicit EnterKeys(QWidget *window);

    // Enter in each field moves to the next one of the list that is enabled
    // and shown (the last field's Enter is left to onEnter).
    void chain(const QList<QWidget *> &fields);
    // Enter in `field` runs `handler` instead (replacing the chain's move).
    void onEnter(QWidget *field, std::function<void()> handler);
    void onShiftEnter(QWidget *field, std::function<void()> handler);
    void shiftEnterTo(QWidget *field, QWidget *target);

    // Gives `field` the focus the way Tab does (an entry's text selected).
    static void focus(QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Keys {
        std::function<void()> enter;
        std::function<void()> shiftEnter;
    };
    Keys &keysOf(QWidget *field);

    QWidget *m_window;
    QHash<QObject *, Keys> m_keys;
};
