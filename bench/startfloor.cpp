// The least a start can cost that shows what the organiser's start shows, with
// no work of its own: a splash of the organiser's size with a picture, shown
// and painted, then a window of the main window's size with a picture and two
// lines of text drawn into it before it is shown, as the organiser draws its
// main window. The font list is read on a thread of its own while the splash
// shows, as the organiser reads it. bench/startup.sh starts it beside the bare
// window: the budgets are ratios to the bare window, and this is what no start
// showing a splash and then a drawn window can go below.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <future>

namespace
{

class picturewindow : public QWidget
{
public:
    picturewindow(int width, int height, const QString &title) : picture(width, height, QImage::Format_RGB32)
    {
        picture.fill(QColor(40, 60, 120));
        setWindowTitle(title);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        resize(width, height);
    }

    QImage picture;
    bool painted = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).drawImage(0, 0, picture);
        painted = true;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    auto fontlist = std::async(std::launch::async, [] { QFontDatabase::families(); });
    picturewindow splash(439, 493, QStringLiteral("startfloorsplash"));
    splash.show();
    while (!splash.painted)
        application.processEvents(QEventLoop::WaitForMoreEvents);

    picturewindow window(800, 600, QStringLiteral("startfloor"));
    fontlist.wait();
    QPainter painter(&window.picture);
    QFont font = QApplication::font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(10, 20, QStringLiteral("Monday 14 December 2026"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(10, 40, QStringLiteral("Reminders"));
    painter.end();
    window.show();
    splash.hide();
    return application.exec();
}
