// The main window: six pages that show the configuration record, the menu
// bar, and the help panel over the pages.
#pragma once

#include "FileDialogs.h"
#include "ui_Unit1.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

class QMenuBar;

class TForm1 : public QMainWindow, public Ui::TForm1 {
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The factor by which the drawn layout was enlarged to fit the fonts.
    double LayoutFactor() const { return Factor; }
    // The bar in the menu bar's right-hand corner that holds the web link.
    QMenuBar* WebLinkBar() const { return LinkBar; }
    // Sets the firmware label's text; its right edge stays where it was drawn.
    void SetFirmwareLabel(const QString& text);

    QTimer* Timer1;
    TFileDialog OpenDialog1{TFileDialog::TKind::Open, QStringLiteral("Advanced Load")};
    TFileDialog SaveDialog1{TFileDialog::TKind::Save, QStringLiteral("Advanced Save")};

    // Opens the file (the card file browser's Open). A file that cannot be
    // read changes nothing and is reported in the error box; returns whether
    // the file was opened.
    bool OpenConfig(const QString& path);
    // Advanced Load through OpenDialog1.
    void OpenConfigMap();

    // Handlers of the menu and the controls.
    void Exit1Click();
    void Load1Click();
    void Save1Click();
    void AdvancedOpenSave1Click();
    void Button4Click();
    void Timer1Timer();
    void ListBox1Click();
    void CheckListBox1Click();
    void ListBox2Click();
    void CheckListBox3Click();
    void Help1Click();
    void Memo1Click();
    void About1Click();
    void VisitKestrovaOnline1Click();

protected:
    // Centres the window on the screen the first time it is shown.
    void showEvent(QShowEvent* event) override;

private:
    void SaveConfig();
    void SaveConfigAs();
    // Gathers the window into the record and writes it to the path.
    void WriteGathered(const QString& path);
    // The title: a prefix and the file name part of the path, shown as written.
    void SetTitle(const QString& prefix, const QString& path);

    void FormCreate();
    // Fills the help panel from the help text resource; nothing writes to it later.
    void LoadHelpText();
    void FitLayoutToFonts();
    void SetTabOrder();
    void PlaceWebLink();
    void ConnectHandlers();
    void ConnectEditorHandlers();

    // The file last opened or saved, which the title names while editing.
    QString EditedPath;
    double Factor = 1.0;
    bool ShownBefore = false;
    int FirmwareLabelRight = 0;
    int FirmwareLabelWidth = 0;
    QMenuBar* LinkBar = nullptr;
};

// The main window, set once by start-up.
extern TForm1* Form1;

// The file that plain Save writes; empty until a file is opened.
extern QString CurrentConfigPath;

// The file name part of a path: after its last backslash, slash or colon.
QString FileNamePart(const QString& path);

// Copies the record into the window, refreshes both editors and sets full or
// reduced functionality by the firmware version (with a notice for reduced).
void ShowConfig();

// Copies the window back into the record and stamps the software version.
void GatherConfig();
