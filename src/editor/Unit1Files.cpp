// File commands and the title bar.
#include "Unit1.h"

void TForm1::Load1Click() {}
void TForm1::Save1Click() {}
void TForm1::AdvancedOpenSave1Click() {}
void TForm1::Button4Click() {}
void TForm1::Timer1Timer() {}
