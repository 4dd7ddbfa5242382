#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Nexolar PC Configuration Utility");
    QWidget window;
    window.setWindowTitle("Nexolar PC Configuration Utility");
    window.show();
    return QApplication::exec();
}
