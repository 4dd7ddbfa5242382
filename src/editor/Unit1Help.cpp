// The help panel, the About box and the web link.
#include "Unit1.h"

void TForm1::Help1Click() {}
void TForm1::Memo1Click() {}
void TForm1::About1Click() {}
void TForm1::VisitKestrovaOnline1Click() {}
