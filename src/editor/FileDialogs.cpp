#include "FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

TFileDialog::TAnswerer& Answerer()
{
    static TFileDialog::TAnswerer answerer;
    return answerer;
}

// Windows and macOS dialogs match "*.cfg" without regard to case, as cards
// need; elsewhere Qt's own dialog does, where the desktop's may not.
bool& UseNativeDialogs()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    static bool useNative = true;
#else
    static bool useNative = false;
#endif
    return useNative;
}

const QString ConfigFilter = QStringLiteral("QX40 Configuration File (*.cfg)");
const QString AllFilesFilter = QStringLiteral("All Files (*.*)");

} // namespace

TFileDialog::TFileDialog(TKind kind, QString title)
    : DialogKind(kind), DialogTitle(std::move(title))
{}

QStringList TFileDialog::Filters()
{
    return {ConfigFilter, AllFilesFilter};
}

void TFileDialog::SetAnswerer(TAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

void TFileDialog::SetUseNativeDialogs(bool useNative)
{
    UseNativeDialogs() = useNative;
}

bool TFileDialog::Execute(QWidget* parent)
{
    const std::optional<QString> chosen =
        Answerer() ? Answerer()(*this) : RunPlatformDialog(parent);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

std::optional<QString> TFileDialog::RunPlatformDialog(QWidget* parent) const
{
    QFileDialog dialog(parent, DialogTitle);
    dialog.setNameFilters(Filters());
    dialog.selectNameFilter(ConfigFilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog, !UseNativeDialogs());
    // Cards hold upper-case names: the filter must show "LIVING.CFG" too.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (DialogKind == TKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // A typed name need not exist: the load then reports it.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Open"));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("cfg"));
        // Saving over an existing file asks nothing.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}
