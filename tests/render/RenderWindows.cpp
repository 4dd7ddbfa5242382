// Renders every page of the main window to PNG files, for looking at the
// layout without a display:  nexolar-render-windows [folder]
#include "Application.h"
#include "Unit1.h"

#include <QDir>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char* argv[])
{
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
    Form1 = nullptr;
    return 0;
}
