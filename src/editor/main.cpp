// Start-up: the application with its title, the main window, then the event
// loop until the main window closes.
#include "Application.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TForm1 form1;
    Form1 = &form1;
    form1.show();
    const int result = TApplication::exec();
    Form1 = nullptr;
    return result;
}
