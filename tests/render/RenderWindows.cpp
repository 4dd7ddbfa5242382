// Renders every page of the main window, then the help panel, to PNG files,
// for looking at the layout without a display:  nexolar-render-windows [folder]
#include "Application.h"
#include "Unit1.h"

#include <QDir>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("render");
    QDir().mkpath(folder);

    TForm1 form;
    Form1 = &form;
    form.show();
    QTextStream out(stdout);
    out << "window " << form.width() << " x " << form.height() << ", layout factor "
        << form.LayoutFactor() << "\n";

    for (int page = 0; page < form.PageControl1->count(); ++page) {
        form.PageControl1->setCurrentIndex(page);
        const QString file = QStringLiteral("%1/main-%2-%3.png")
                                 .arg(folder)
                                 .arg(page + 1)
                                 .arg(form.PageControl1->widget(page)->objectName());
        form.grab().save(file);
        out << file << "\n";
    }

    form.Help1->trigger();
    QApplication::processEvents();
    const QString helpFile =
        QStringLiteral("%1/main-%2-help.png").arg(folder).arg(form.PageControl1->count() + 1);
    form.grab().save(helpFile);
    out << helpFile << "\n";
    Form1 = nullptr;
    return 0;
}
