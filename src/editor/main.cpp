// Start-up: the application with its title, the main window, then the card
// file browser (hidden until File > "Open"), then the event loop until the
// main window closes.
#include "Application.h"
#include "EditorWindows.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    TEditorWindows windows(SystemRemovableDrives());
    windows.Main().show();
    return TApplication::exec();
}
