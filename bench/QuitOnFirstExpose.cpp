/*
 * Installs an event filter on the whole application. On the first expose event of a window that
 * reports itself exposed, the filter queues a quit of the event loop. The Seen flag makes every
 * later expose pass through untouched.
 */
#include "QuitOnFirstExpose.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace {

class TFirstExposeWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Expose events also arrive when a window becomes unexposed, so isExposed separates the
        // real showing from those.
        if (event->type() == QEvent::Expose && !Seen) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) {
                Seen = true;
                // Queued, so that the expose that paints the window is handled first.
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            }
        }
        // The event is never consumed: it still reaches the window and gets painted.
        return QObject::eventFilter(watched, event);
    }

private:
    bool Seen = false;
};

} // namespace

void QuitOnFirstExpose()
{
    QCoreApplication* application = QCoreApplication::instance();
    // Parented to the application, which owns the watcher and deletes it.
    application->installEventFilter(new TFirstExposeWatcher(application));
}
