/*
 * Shows information and error boxes, or hands their kind, title and text to an observer function
 * when one is set, with no box opened. The observer sits in a function-local static, so it is
 * built on first use whatever the order of static initialisation. Setting an empty function brings
 * the real boxes back.
 */
#include "MessageBoxes.h"

#include <QMessageBox>

namespace {

TMessageObserver& Observer()
{
    static TMessageObserver observer;
    return observer;
}

} // namespace

void SetMessageObserver(TMessageObserver observer)
{
    Observer() = std::move(observer);
}

void ShowMessageBox(QWidget* parent, TMessageKind kind, const QString& title, const QString& text)
{
    // An empty std::function tests false, so only a set observer diverts the message.
    if (Observer()) {
        Observer()({kind, title, text});
        return;
    }
    QMessageBox box(kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    title, text, QMessageBox::Ok, parent);
    // Messages may carry text from a file or a path: never read as markup.
    box.setTextFormat(Qt::PlainText);
    // exec blocks until the user closes the box.
    box.exec();
}

void ShowInformationBox(QWidget* parent, const QString& text)
{
    ShowMessageBox(parent, TMessageKind::Information, QStringLiteral("Information"), text);
}

void ShowErrorBox(QWidget* parent, const QString& text)
{
    ShowMessageBox(parent, TMessageKind::Error, QStringLiteral("Error"), text);
}
