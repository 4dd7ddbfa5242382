// Shared set-up of the window tests: a fresh main window as Form1 and card
// file browser as Form2 (on folders standing in for removable drives), a
// zeroed record, and message boxes and file dialogs answered by the test.
#pragma once

#include "ConfigRecord.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "RemovableDrives.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QList>
#include <QListWidget>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct TShownDialog {
    TFileDialog::TKind Kind;
    QString Title;
    QString Proposed; // the file name the dialog held when it opened
};

class TEditorFixture {
public:
    explicit TEditorFixture(std::vector<TRemovableDrive> drives = {});
    ~TEditorFixture();

    TForm1& Form() { return *Window; }
    TForm2& Browser() { return *Form2; }

    // Boxes shown since the fixture was made.
    QList<TShownMessage> Messages;
    // Answers for the next file dialogs, in turn: a path, or nothing for
    // Cancel. A dialog with no answer left is cancelled.
    QList<std::optional<QString>> DialogAnswers;
    // The dialogs that were run.
    QList<TShownDialog> Dialogs;

private:
    std::unique_ptr<TForm1> Window;
};

// A folder standing in for a removable drive.
TRemovableDrive FolderDrive(const QString& folder);

// Where a real mouse click toggles the check mark of a list item.
QPoint CheckIndicatorPoint(QListWidget* list, int row);

// Clicks an item's check mark with the mouse, as a user does.
void ClickCheckMark(QListWidget* list, int row);

// Answers the next modal window once it is open: the answer runs from the
// event loop of the modal window. The answer records what it needs and closes
// the window; checks belong after the modal call returns, so that a failed
// check can never leave a window open.
void AnswerModal(std::function<void(QWidget*)> answer);

// Double-clicks an item as a user does: the first click selects it.
void DoubleClickItem(QListWidget* list, int row);

// Types any text key by key, also characters that have no key of their own.
void TypeText(QWidget* widget, const QString& text);

// Clicks an item of a list (its text, not its check mark).
void ClickItem(QListWidget* list, int row);

// A caption without its access-key mark.
QString WithoutAccessKey(QString text);

// Whether the web link stands at the right end of the menu bar, clear of the
// commands on its left.
bool WebLinkStandsAtTheRightEnd(TForm1& form);
