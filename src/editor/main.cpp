// Start-up: the application with its title, the main window, then the card
// file browser (hidden until File > "Open"), then the event loop until the
// main window closes.
#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    TForm1 form1;
    Form1 = &form1;
    // A window of the main window's: closing the main window ends the
    // program even while the browser is open.
    TForm2 form2(SystemRemovableDrives(), &form1);
    Form2 = &form2;
    form1.show();
    const int result = TApplication::exec();
    Form2 = nullptr;
    Form1 = nullptr;
    return result;
}
