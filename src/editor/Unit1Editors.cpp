// The zone and restriction editors: the wallplate bits are written straight
// into the record at each change of a check mark, never gathered at save.
#include "Application.h"
#include "ConfigRecord.h"
#include "ListControls.h"
#include "RecordBits.h"
#include "Unit1.h"

void TForm1::ConnectEditorHandlers()
{
    // A list's click: a change of selection by mouse or keyboard, or a
    // release of the mouse on an item.
    ConnectHandler(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm1::ListBox1Click);
    ConnectHandler(ListBox1, &QListWidget::itemClicked, this, &TForm1::ListBox1Click);
    ConnectHandler(ListBox2, &QListWidget::itemSelectionChanged, this, &TForm1::ListBox2Click);
    ConnectHandler(ListBox2, &QListWidget::itemClicked, this, &TForm1::ListBox2Click);

    // A check mark toggled by mouse or space bar is written at once.
    ConnectHandler(CheckListBox1, &QListWidget::itemChanged, this, &TForm1::CheckListBox1Click);
    connect(CheckListBox3, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        RunHandler([&] {
            // The toggled source is the one written: select it, as a click does.
            SelectIndexSilently(CheckListBox3, CheckListBox3->row(item));
            CheckListBox3Click();
        });
    });
}

void TForm1::ListBox1Click()
{
    const int zone = SelectedIndex(ListBox1);
    if (zone < 0 || zone >= ZoneCount)
        return;
    for (int wallplate = 0; wallplate < WallplateCount; ++wallplate)
        SetCheckedSilently(CheckListBox1, wallplate,
                           GetZoneWallplate(ConfigRecord, zone, wallplate));
}

void TForm1::CheckListBox1Click()
{
    const int zone = SelectedIndex(ListBox1);
    if (zone < 0 || zone >= ZoneCount)
        return;
    for (int wallplate = 0; wallplate < WallplateCount; ++wallplate)
        PutZoneWallplate(ConfigRecord, zone, wallplate, IsChecked(CheckListBox1, wallplate));
}

void TForm1::ListBox2Click()
{
    const int wallplate = SelectedIndex(ListBox2);
    if (wallplate < 0 || wallplate >= WallplateCount)
        return;
    for (int source = 0; source < SourceCount; ++source)
        SetCheckedSilently(CheckListBox3, source,
                           GetWallplateRestriction(ConfigRecord, wallplate, source));
}

void TForm1::CheckListBox3Click()
{
    const int source = SelectedIndex(CheckListBox3);
    const int wallplate = SelectedIndex(ListBox2);
    if (source < 0 || source >= SourceCount || wallplate < 0 || wallplate >= WallplateCount)
        return;
    PutWallplateRestriction(ConfigRecord, wallplate, source, IsChecked(CheckListBox3, source));
}
