/*
 * Installs on a dialog an event filter, owned by that dialog, that remembers which window was
 * active when the dialog was shown modally. When the dialog is hidden, the filter reactivates that
 * window. At show time it also makes the owner's native window the dialog's transient parent, so
 * the window system keeps the dialog above it.
 */
#include "modalowner.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

class ModalOwner : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = static_cast<QWidget *>(watched);
        // Only shows and hides caused by the program itself are handled. A non-modal dialog, or
        // one that is already the active window, gets no owner.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            QWidget *active = QApplication::activeWindow();
            m_owner = dialog->isModal() && active != dialog ? active : nullptr;
            // Before the window is mapped: the window system keeps it over
            // its owner.
            if (m_owner && dialog->windowHandle() && m_owner->windowHandle())
                dialog->windowHandle()->setTransientParent(m_owner->windowHandle());
        } else if (event->type() == QEvent::Hide && !event->spontaneous() && m_owner) {
            // The owner is reactivated only while it is still visible and not already active.
            // QPointer turns m_owner null if the owner was destroyed meanwhile, which skips this
            // branch.
            if (m_owner->isVisible() && QApplication::activeWindow() != m_owner)
                m_owner->activateWindow();
            m_owner = nullptr;
        }
        // Events always pass on to the dialog unchanged.
        return false;
    }

private:
    QPointer<QWidget> m_owner;
};

} // namespace

void returnKeyboardToOwner(QWidget *dialog)
{
    // The filter is a child of the dialog, so it is deleted with it.
    dialog->installEventFilter(new ModalOwner(dialog));
}
