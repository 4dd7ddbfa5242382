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

    // The file the line of a row stands for, kept with the line rather than
    // read back from its text.
    QString LinePath(int row) const;

protected:
    // The drive scan runs each time the window turns from hidden to visible.
    void showEvent(QShowEvent* event) override;

private:
    void ClearLines();
    void FitLayoutToFonts();
    void ConnectHandlers();

    std::unique_ptr<TRemovableDrives> Drives;
    QStringList LinePaths; // row by row, as ListBox1
    double Factor = 1.0;
    bool ShownBefore = false;
};

extern TForm2* Form2;
