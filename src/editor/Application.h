// The application object and the general error handler: an exception that
// escapes a handler is shown in an error box titled with the application's
// title, and the program goes on.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <exception>
#include <functional>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    // The last net for exceptions thrown from event handlers.
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the general error box for the exception being handled.
void ReportUnhandledException(std::exception_ptr error);

// Runs a handler so that no exception leaves it into Qt's event loop.
void RunHandler(const std::function<void()>& handler);

// Runs a handler, guarded by RunHandler, whenever the watched widget gets an
// event of the given type: the click or double-click events that Qt's
// widgets have no signal for.
void ConnectEvent(QWidget* watched, QEvent::Type type, std::function<void()> handler);

// Connects a signal to a handler of the receiver that takes no arguments; the
// handler runs guarded by RunHandler.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { RunHandler([&] { (receiver->*handler)(); }); });
}
