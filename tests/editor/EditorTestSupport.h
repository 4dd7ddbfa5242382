// Shared set-up of the window tests: a fresh main window as Form1, a zeroed
// record, and the message boxes recorded instead of shown.
#pragma once

#include "ConfigRecord.h"
#include "MessageBoxes.h"
#include "Unit1.h"

#include <QList>
#include <QListWidget>
#include <QPoint>
#include <QString>
#include <memory>

class TEditorFixture {
public:
    TEditorFixture();
    ~TEditorFixture();

    TForm1& Form() { return *Window; }
    // Boxes shown since the fixture was made (or since Messages was cleared).
    QList<TShownMessage> Messages;

private:
    std::unique_ptr<TForm1> Window;
};

// Where a real mouse click toggles the check mark of a list item.
QPoint CheckIndicatorPoint(QListWidget* list, int row);

// Clicks an item's check mark with the mouse, as a user does.
void ClickCheckMark(QListWidget* list, int row);

// Clicks an item of a list (its text, not its check mark).
void ClickItem(QListWidget* list, int row);

// A caption without its access-key mark.
QString WithoutAccessKey(QString text);

// Whether the web link stands at the right end of the menu bar, clear of the
// commands on its left.
bool WebLinkStandsAtTheRightEnd(TForm1& form);
