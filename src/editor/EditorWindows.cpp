/*
 * Builds both windows, publishes them as Form1 and Form2, and clears those pointers before the
 * windows are destroyed.
 */
#include "EditorWindows.h"

TEditorWindows::TEditorWindows(std::unique_ptr<TRemovableDrives> drives)
    : BrowserWindow(std::move(drives), &MainWindow)
{
    Form1 = &MainWindow;
    Form2 = &BrowserWindow;
}

TEditorWindows::~TEditorWindows()
{
    Form2 = nullptr;
    Form1 = nullptr;
}
