#include "hiddenmemory.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int kTrimDelayMs = 200;

// QWidget::destroy() is what Qt itself calls to give a window's native
// surface back (when a window changes parent, say); show() makes it again.
struct SurfaceRelease : QWidget {
    static void release(QWidget *window) { static_cast<SurfaceRelease *>(window)->destroy(true, false); }
};

bool hasVisibleWindowAbove(const QWidget *window)
{
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *w : widgets)
        if (w->isWindow() && w->isVisible())
            return true;
    return false;
}

class HiddenWindows : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Hide || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        if (!widget->isWindow() || (type != Qt::Window && type != Qt::Dialog))
            return false;
        QPointer<QWidget> window(widget);
        QTimer::singleShot(0, this, [window] {
            if (!window || window->isVisible() || !window->windowHandle()
                || hasVisibleWindowAbove(window))
                return;
            SurfaceRelease::release(window);
            returnFreedMemorySoon();
        });
        returnFreedMemorySoon();
        return false;
    }
};

} // namespace

void returnFreedMemorySoon()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [] {
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
        });
    }
    // A moment after the last call: what the window's closing frees after
    // it hid (a report dropped once its preview's loop returned, windows
    // deleted later) is free by then, and a row of windows closed at once
    // is one trim.
    timer->start(kTrimDelayMs);
}

void returnMemoryOfHiddenWindows()
{
    static QPointer<HiddenWindows> filter;
    if (filter || !qApp)
        return;
    filter = new HiddenWindows(qApp);
    qApp->installEventFilter(filter);
}
