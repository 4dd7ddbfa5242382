// The editor's start-up, ended once its main window is on screen: the
// application, both windows as the editor makes them, the main window shown.
#include "Application.h"
#include "EditorWindows.h"
#include "QuitOnFirstExpose.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    TEditorWindows windows(SystemRemovableDrives());
    QuitOnFirstExpose();
    windows.Main().show();
    return TApplication::exec();
}
