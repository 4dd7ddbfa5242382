// Renders every page of the main window, the help panel and the card file
// browser to PNG files, for looking at the layout without a display:
//   nexolar-render-windows [folder]
#include "Application.h"
#include "ConfigFile.h"
#include "TextCodec.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstring>

namespace {

// A card with a few files, so that the browser shows lines of each kind.
void FillCard(const QString& folder)
{
    // Each call writes one configuration file into the card folder; the lambda captures the folder
    // by reference, so it must run while FillCard is still active.
    const auto write = [&](const char* fileName, const char* configName, bool blank) {
        TConfigRecord record{};
        WriteText(record.ConfigName, configName);
        // For the blank entry the first byte of the record is set to 0xFF and the name is left
        // empty, which gives the browser a line of another kind than the named ones.
        if (blank)
            record[0] = 0xFF;
        WriteConfigFile(QFile::encodeName(folder + QLatin1Char('/') + fileName).toStdString(),
                        record);
    };
    write("LIVING.CFG", "Main House", false);
    write("BLANK.CFG", "", true);
    // The name is exactly 32 characters long, and the file name is longer than eight characters,
    // so the widest lines can be checked.
    write("CONFIGURATION.CFG", "Thirty-two characters of a name!", false);
    write("B.CFG", "Basement", false);
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt reads the platform when the application object is built, so this has to be set before
    // TApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("render");
    QDir().mkpath(folder);
    // The card folder and its files are removed when main returns.
    QTemporaryDir card;
    FillCard(card.path());

    TForm1 form;
    // The global form pointers are cleared again before main returns, so they never point at
    // destroyed forms.
    Form1 = &form;
    const std::string root = QFile::encodeName(card.path()).toStdString();
    // The browser sees one drive whose label and root are the card folder (the root with a
    // trailing slash). It is parented to the form, which owns and deletes it.
    auto* browser = new TForm2(
        std::make_unique<TFolderDrives>(std::vector<TRemovableDrive>{{root, root + "/"}}), &form);
    Form2 = browser;
    form.show();
    QTextStream out(stdout);
    out << "main window " << form.width() << " x " << form.height() << ", layout factor "
        << form.LayoutFactor() << "\n";

    for (int page = 0; page < form.PageControl1->count(); ++page) {
        form.PageControl1->setCurrentIndex(page);
        // Example: the second page, named TabSheet2, is saved as render/main-2-TabSheet2.png when
        // no folder is given.
        const QString file = QStringLiteral("%1/main-%2-%3.png")
                                 .arg(folder)
                                 .arg(page + 1)
                                 .arg(form.PageControl1->widget(page)->objectName());
        form.grab().save(file);
        out << file << "\n";
    }

    // The help image is numbered after the last page: with four pages it becomes main-5-help.png.
    // Help1 is triggered again after the grab.
    form.Help1->trigger();
    QApplication::processEvents(); // let the panel's scroll bars settle
    const QString helpFile =
        QStringLiteral("%1/main-%2-help.png").arg(folder).arg(form.PageControl1->count() + 1);
    form.grab().save(helpFile);
    out << helpFile << "\n";
    form.Help1->trigger();

    form.Load1->trigger();
    const QString browserFile = folder + QStringLiteral("/browser.png");
    browser->grab().save(browserFile);
    out << browserFile << " (" << browser->width() << " x " << browser->height() << ")\n";
    // The browser is grabbed again 120 by 80 pixels larger, to show how its layout follows a
    // resize.
    browser->resize(browser->size() + QSize(120, 80));
    const QString largerFile = folder + QStringLiteral("/browser-enlarged.png");
    browser->grab().save(largerFile);
    out << largerFile << "\n";

    Form2 = nullptr;
    Form1 = nullptr;
    return 0;
}
