// Transfer between the one configuration record and the main window.
#include "Latin1Text.h"
#include "ListControls.h"
#include "MessageBoxes.h"
#include "RecordBits.h"
#include "TextCodec.h"
#include "Unit1.h"
#include "VersionCodec.h"

#include <array>

namespace {

// The short and full name edits of one source or zone.
struct TNameEdits {
    QLineEdit* Short;
    QLineEdit* Full;
};

// Index n is record entry n in both ShowConfig and GatherConfig, so changing a pair changes which
// record field that pair of edits shows and gathers.
std::array<TNameEdits, SourceCount> SourceNameEdits(const TForm1& form)
{
    return {{{form.Edit2, form.Edit3},
             {form.Edit4, form.Edit5},
             {form.Edit6, form.Edit7},
             {form.Edit8, form.Edit9},
             {form.Edit10, form.Edit11},
             {form.Edit12, form.Edit13}}};
}

std::array<TNameEdits, ZoneCount> ZoneNameEdits(const TForm1& form)
{
    // Short names are the even edits and full names the odd ones; the tab order runs down the
    // first column and back up the second.
    return {{{form.Edit18, form.Edit19},
             {form.Edit20, form.Edit21},
             {form.Edit22, form.Edit23},
             {form.Edit24, form.Edit25},
             {form.Edit26, form.Edit27},
             {form.Edit28, form.Edit29}}};
}

std::array<QLineEdit*, InstallerLineCount> InstallerEdits(const TForm1& form)
{
    return {form.Edit14, form.Edit15, form.Edit16, form.Edit17};
}

struct TOptionBox {
    QCheckBox* Box;
    ConfigOption Option;
};

// ShowConfig and GatherConfig both run over this list, so a box listed here is shown and gathered
// alike.
std::array<TOptionBox, 5> OptionBoxes(const TForm1& form)
{
    return {{{form.CheckBox1, ConfigOption::InfraredSourceControl},
             {form.CheckBox2, ConfigOption::DisableFrontPanel},
             {form.CheckBox3, ConfigOption::DisableFrontInfrared},
             {form.CheckBox4, ConfigOption::DisplayBlanking},
             {form.CheckBox6, ConfigOption::RestrictionFeedback}}};
}

// The field's width W comes from the array type, so each field passes its own size to ReadText.
template <std::size_t W>
void ShowText(QLineEdit* edit, const Byte (&field)[W])
{
    edit->setText(FromRecordText(ReadText(field)));
}

template <std::size_t W>
void GatherText(QLineEdit* edit, Byte (&field)[W])
{
    WriteText(field, ToRecordText(edit->text()));
}

QString VersionCaption(const char* what, TVersion version)
{
    // For example, "Firmware Version: " followed by the version's text.
    return QString::fromLatin1(what) + QString::fromStdString(VersionText(version));
}

const QString ReducedFunctionalityNotice =
    QStringLiteral("Notice: Firmware versions 2.5 and below have reduced functionality.\n\n"
                   "Some configuration options have been disabled.");

// Zero-based tab index: the sixth tab, hidden for reduced functionality.
constexpr int RestrictionsPage = 5;

// Runs at each ShowConfig, so every open or clear of a record with reduced firmware shows the
// notice again.
void SetFunctionality(TForm1& form, bool full)
{
    form.PageControl1->setTabVisible(RestrictionsPage, full);
    form.CheckBox6->setVisible(full);
    // The same option bit gets a different caption depending on the firmware version.
    form.CheckBox1->setText(full ? QStringLiteral("Front Panel Infrared Source Control")
                                 : QStringLiteral("Disable AutoSelect"));
    if (!full)
        ShowInformationBox(&form, ReducedFunctionalityNotice);
}

} // namespace

// Fills every control from ConfigRecord. Silent selection raises no click, so the list clicks are
// then called directly to fill the dependent check lists. Functionality is set last, so any notice
// appears over a filled window.
void ShowConfig()
{
    TForm1& form = *Form1;
    const TConfigRecord& record = ConfigRecord;

    ShowText(form.Edit1, record.ConfigName);
    const auto sources = SourceNameEdits(form);
    for (int n = 0; n < SourceCount; ++n) {
        ShowText(sources[n].Short, record.SourceShortName[n]);
        ShowText(sources[n].Full, record.SourceFullName[n]);
    }
    const InstallerLines lines = ReadInstallerInfo(record);
    const auto installer = InstallerEdits(form);
    for (int k = 0; k < InstallerLineCount; ++k)
        installer[k]->setText(FromRecordText(lines[k]));

    form.Label28->setText(VersionCaption("Software Version: ", SoftwareVersion(record)));
    const TVersion firmware = FirmwareVersion(record);
    form.SetFirmwareLabel(VersionCaption("Firmware Version: ", firmware));

    for (const TOptionBox& box : OptionBoxes(form))
        box.Box->setChecked(GetOption(record, box.Option));

    const auto zones = ZoneNameEdits(form);
    for (int n = 0; n < ZoneCount; ++n) {
        ShowText(zones[n].Short, record.ZoneShortName[n]);
        ShowText(zones[n].Full, record.ZoneFullName[n]);
    }
    // These two lists are read back only by GatherConfig, unlike CheckListBox1 and CheckListBox3,
    // whose bits are written at each change.
    for (int i = 0; i < ZoneCount; ++i)
        SetCheckedSilently(form.CheckListBox2, i, GetZoneMainOutput(record, i));
    for (int i = 0; i < SourceCount; ++i)
        SetCheckedSilently(form.CheckListBox4, i, GetMainRestriction(record, i));

    // SelectIndexSilently raises no signal, so ListBox1Click is called to load zone 0's wallplate
    // marks.
    SelectIndexSilently(form.ListBox1, 0);
    form.ListBox1Click();
    SelectIndexSilently(form.ListBox2, 0);
    form.ListBox2Click();

    SetFunctionality(form, HasFullFunctionality(firmware));
}

// Reads the window into ConfigRecord. The software version is stamped first, and the zone
// wallplate and wallplate restriction bits are not gathered here, since their editors already
// wrote them.
void GatherConfig()
{
    const TForm1& form = *Form1;
    TConfigRecord& record = ConfigRecord;

    WriteSoftwareVersion(record);
    GatherText(form.Edit1, record.ConfigName);
    const auto sources = SourceNameEdits(form);
    for (int n = 0; n < SourceCount; ++n) {
        GatherText(sources[n].Short, record.SourceShortName[n]);
        GatherText(sources[n].Full, record.SourceFullName[n]);
    }
    // All installer lines are collected first and then written in one call.
    InstallerLines lines;
    const auto installer = InstallerEdits(form);
    for (int k = 0; k < InstallerLineCount; ++k)
        lines[k] = ToRecordText(installer[k]->text());
    WriteInstallerInfo(record, lines);

    for (const TOptionBox& box : OptionBoxes(form))
        PutOption(record, box.Option, box.Box->isChecked());

    const auto zones = ZoneNameEdits(form);
    for (int n = 0; n < ZoneCount; ++n) {
        GatherText(zones[n].Short, record.ZoneShortName[n]);
        GatherText(zones[n].Full, record.ZoneFullName[n]);
    }
    for (int i = 0; i < ZoneCount; ++i)
        PutZoneMainOutput(record, i, IsChecked(form.CheckListBox2, i));
    for (int i = 0; i < SourceCount; ++i)
        PutMainRestriction(record, i, IsChecked(form.CheckListBox4, i));
}
