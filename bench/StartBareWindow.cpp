// The baseline of the start-up figure: the least a Qt program with a window
// of six pages does, ended the same way once the window is on screen.
#include "QuitOnFirstExpose.h"

#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    auto* pages = new QTabWidget(&window);
    for (int page = 1; page <= 6; ++page)
        pages->addTab(new QWidget, QStringLiteral("Page %1").arg(page));
    (new QVBoxLayout(&window))->addWidget(pages);
    QuitOnFirstExpose();
    window.show();
    return QApplication::exec();
}
