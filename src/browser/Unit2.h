// The card file browser: lists the configuration files of the removable
// drives, with the configuration name stored in each, and opens the chosen
// one in the main window.
#pragma once

#include "RemovableDrives.h"
#include "ui_Unit2.h"

#include <QString>
#include <QWidget>
#include <memory>

class TForm2 : public QWidget, public Ui::TForm2 {
public:
    // The drives to offer come from the given layer; the window is a window
    // of its own that stays above the main window (its parent).
    TForm2(std::unique_ptr<TRemovableDrives> drives, QWidget* parent);

    double LayoutFactor() const { return Factor; }

    void FormShow();
    void ComboBox1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    // The file a line stands for, kept with the line rather than read back
    // from its text.
    static QString LinePath(const QListWidgetItem* line);

protected:
    // The drive scan runs each time the window turns from hidden to visible.
    void showEvent(QShowEvent* event) override;

private:
    void FitLayoutToFonts();
    void ConnectHandlers();

    std::unique_ptr<TRemovableDrives> Drives;
    double Factor = 1.0;
    bool ShownBefore = false;
};

extern TForm2* Form2;

// A line of the list and the file it stands for.
struct TConfigFileLine {
    QString Text;
    QString Path;
};

// Reads the file in the drive's root for its line: "[", the name
// right-aligned in 13, "]   ", the configuration name. A blank file reads
// "<Blank Config File>", one that cannot be read "<Unreadable File>".
TConfigFileLine ReadConfigFileLine(const QString& root, const QString& fileName);

// The line of a file as the list shows it.
QString ConfigFileLine(const QString& fileName, const QString& configName);
