// The program's two windows, made as start-up makes them: the main window as
// Form1 and the card file browser as Form2, a window of the main window's
// that stays hidden until File > "Open". The editor, its start-up benchmark
// and the fuzz targets all make them through this one place.
#pragma once

#include "RemovableDrives.h"
#include "Unit1.h"
#include "Unit2.h"

#include <memory>

class TEditorWindows {
public:
    // Needs the application object; the browser offers the given drives.
    explicit TEditorWindows(std::unique_ptr<TRemovableDrives> drives);
    ~TEditorWindows();
    TEditorWindows(const TEditorWindows&) = delete;
    TEditorWindows& operator=(const TEditorWindows&) = delete;

    TForm1& Main() { return MainWindow; }
    TForm2& Browser() { return BrowserWindow; }

private:
    TForm1 MainWindow;
    // Declared after the main window, so it goes first: closing the main
    // window ends the program even while the browser is open.
    TForm2 BrowserWindow;
};
