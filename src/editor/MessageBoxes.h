// The program's message boxes, behind one seam: tests install an observer
// that records what would be shown instead of opening a modal box.
#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class TMessageKind { Information, Error };

struct TShownMessage {
    TMessageKind Kind;
    QString Title;
    QString Text;
};

// Modal box with the kind's icon, the text as plain text and one "OK" button.
void ShowMessageBox(QWidget* parent, TMessageKind kind, const QString& title, const QString& text);

// Title "Information" / "Error".
void ShowInformationBox(QWidget* parent, const QString& text);
void ShowErrorBox(QWidget* parent, const QString& text);

// While set, boxes are handed to the observer and not shown.
using TMessageObserver = std::function<void(const TShownMessage&)>;
void SetMessageObserver(TMessageObserver observer);
