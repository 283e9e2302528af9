// A bare Qt window of the main window's size: the yardstick for start-up time.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("barewindow"));
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(800, 600);
    window.show();
    return application.exec();
}
