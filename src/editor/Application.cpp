/*
 * Sets up the application and sends every exception thrown during event handling to one error box,
 * after which the event loop goes on. notify catches whatever escapes Qt's dispatch. RunHandler,
 * which ConnectEvent and ConnectHandler both use, catches inside each handler so that control
 * returns normally.
 */
#include "Application.h"

#include "AppInfo.h"
#include "EditorResources.h"
#include "MessageBoxes.h"

#include <QWidget>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(AppInfo::Title);
    setWindowIcon(EditorResources::AppIcon());
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportUnhandledException(std::current_exception());
        // The event is reported as unhandled, and the exception goes no further.
        return false;
    }
}

void ReportUnhandledException(std::exception_ptr error)
{
    QString text = QStringLiteral("Unknown error");
    try {
        // Rethrowing is the only way to reach the message inside an exception_ptr; an exception
        // not derived from std::exception keeps "Unknown error".
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        text = QString::fromLocal8Bit(exception.what());
    } catch (...) {
    }
    // The box is parented to the active window so that it sits over it.
    ShowMessageBox(QApplication::activeWindow(), TMessageKind::Error,
                   QApplication::applicationName(), text);
}

void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }
}

namespace {

class TEventHandlerFilter : public QObject {
public:
    TEventHandlerFilter(QObject* parent, QEvent::Type type, std::function<void()> handler)
        : QObject(parent), Type(type), Handler(std::move(handler))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == Type)
            RunHandler(Handler);
        // The filter never consumes the event: after the handler runs, the base result lets it
        // reach the widget.
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type Type;
    std::function<void()> Handler;
};

} // namespace

void ConnectEvent(QWidget* watched, QEvent::Type type, std::function<void()> handler)
{
    // The filter is parented to the watched widget, so it is deleted along with it.
    watched->installEventFilter(new TEventHandlerFilter(watched, type, std::move(handler)));
}
