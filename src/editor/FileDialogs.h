// The file dialogs of Advanced Load and Advanced Save. Each keeps its file
// name between runs, as the platform's dialog components do; tests install
// an answerer in place of the platform dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

class TFileDialog {
public:
    enum class TKind { Open, Save };

    TFileDialog(TKind kind, QString title);

    TKind Kind() const { return DialogKind; }
    const QString& Title() const { return DialogTitle; }
    // "QX40 Configuration File (*.cfg)" first, then "All Files (*.*)".
    static QStringList Filters();

    // The full path the dialog proposes and, after a confirmed run, holds.
    QString FileName;

    // Runs the dialog modally. True when the user confirmed a name, which is
    // then in FileName; false when cancelled, FileName unchanged.
    bool Execute(QWidget* parent);

    // Stands in for the platform dialog while set: given the dialog, returns
    // the confirmed name or nothing for a cancel.
    using TAnswerer = std::function<std::optional<QString>(const TFileDialog&)>;
    static void SetAnswerer(TAnswerer answerer);

    // Use Qt's own dialog instead of the platform's (for tests that drive
    // the real dialog).
    static void SetUseNativeDialogs(bool useNative);

private:
    std::optional<QString> RunPlatformDialog(QWidget* parent) const;

    TKind DialogKind;
    QString DialogTitle;
};
