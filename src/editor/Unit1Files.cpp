// File commands and the title bar.
#include "ConfigFile.h"
#include "FilePaths.h"
#include "MessageBoxes.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

// Reads a file into a scratch record, so that a failed read leaves the
// editor's record as it was. Reports the failure in the error box.
bool LoadScratch(QWidget* parent, const QString& path, TConfigRecord& scratch)
{
    try {
        LoadConfigFile(ToFilePath(path), scratch);
        return true;
    } catch (const EInOutError& error) {
        ShowErrorBox(parent, QString::fromLocal8Bit(error.what()));
        return false;
    }
}

} // namespace

QString FileNamePart(const QString& path)
{
    const qsizetype separator =
        std::max({path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')),
                  path.lastIndexOf(QLatin1Char(':'))});
    return path.mid(separator + 1);
}

void TForm1::SetTitle(const QString& prefix, const QString& path)
{
    // Qt reads "[*]" in a title as the modified-marker; doubled, it is shown
    // as written.
    QString title = prefix + FileNamePart(path);
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title);
}

void TForm1::AdvancedOpenSave1Click()
{
    // The action is checkable: Qt has already reversed its check mark, which
    // decides what the next Open and Save do. Nothing else changes.
}

void TForm1::Load1Click()
{
    if (AdvancedOpenSave1->isChecked()) {
        OpenConfigMap();
        return;
    }
    // Shown without blocking this window; if it is on screen already it only
    // comes to the front.
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Save1Click()
{
    if (AdvancedOpenSave1->isChecked())
        SaveConfigAs();
    else if (!CurrentConfigPath.isEmpty())
        SaveConfig();
}

bool TForm1::OpenConfig(const QString& path)
{
    TConfigRecord scratch{};
    if (!LoadScratch(this, path, scratch))
        return false;
    ConfigRecord = scratch;
    SaveDialog1.FileName = path;
    EditedPath = path;
    SetTitle(QStringLiteral("Editing: "), path);
    ShowConfig();
    return true;
}

void TForm1::OpenConfigMap()
{
    if (!OpenDialog1.Execute(this))
        return;
    const QString path = OpenDialog1.FileName;
    TConfigRecord scratch{};
    if (!LoadScratch(this, path, scratch))
        return;
    ConfigRecord = scratch;
    CurrentConfigPath = path;
    EditedPath = path;
    SetTitle(QStringLiteral("Editing: "), path);
    ShowConfig();
}

void TForm1::SaveConfig()
{
    WriteGathered(CurrentConfigPath);
}

void TForm1::SaveConfigAs()
{
    if (!SaveDialog1.Execute(this))
        return;
    WriteGathered(SaveDialog1.FileName);
}

void TForm1::WriteGathered(const QString& path)
{
    GatherConfig();
    try {
        WriteConfigFile(ToFilePath(path), ConfigRecord);
    } catch (const EInOutError& error) {
        ShowErrorBox(this, QString::fromLocal8Bit(error.what()));
        return;
    }
    EditedPath = path;
    SetTitle(QStringLiteral("Saved: "), path);
    // A save while the title shows "Saved: " does not restart the five
    // seconds: the title returns five seconds after the first save.
    if (!Timer1->isActive())
        Timer1->start();
}

void TForm1::Timer1Timer()
{
    Timer1->stop();
    SetTitle(QStringLiteral("Editing: "), EditedPath);
}

void TForm1::Button4Click()
{
    ClearConfigRecord(ConfigRecord);
    ShowConfig();
}
