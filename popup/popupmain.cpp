// The pop-up program: a borderless window on top of the others that shows the
// picture the organiser drew for a due reminder, with live buttons over it;
// it never takes the keyboard from the window the user types in.
// It is started by the organiser only, finds it through the socket named in
// its environment, presents the token it read from its standard input, says
// "ready", and gets the reminder's picture
// and the settings record: where the skin is, which buttons show, where they
// stand and what the snooze buttons say. Nothing of a pop-up is read from
// the disk but the skin's buttons: a full disk shows the pop-ups all the same. A press on a button sends the
// button's name back; every button but Show closes the pop-up. The program
// then waits hidden for the organiser's next pop-up, which comes with a token
// of its own to present; one started ahead of the first pop-up waits so from
// the start. It ends when the organiser goes away or lets it go: only then
// does its connection close. What went wrong, when it ends or waits on for
// another reason, it says on its standard error.
#include "platform/bmpfile.h"
#include "platform/localsockets.h"
#include "platform/popupmessages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace
{

constexpr const char *fixedcaptions[popupbuttoncount] = {"OK", "Show", "Restart", "Paid", "Stop", "Snooze"};
constexpr int pictureheight = popuppictureheight;
constexpr int picturewidth = popuppicturewidth;
// The idle counters of the organiser are reset at most this often.
constexpr int inactivityreportms = 1000;

struct buttonpictures {
    QImage up;
    QImage down;
};

struct popupstate {
    localconnection *socket = nullptr;
    std::string received;
    std::optional<popupsettings> settings;
    QImage picture;
    // The picture that came for the settings to come, until they come.
    std::optional<QImage> nextpicture;
    buttonpictures large;
    buttonpictures small;
    int pressed = -1;
    QElapsedTimer lastreport;
};

popupstate popup;

// A skin button as a picture whose magenta pixels are see-through; the skin's
// usual size when it cannot be read.
QImage buttonpicture(const std::string &skinfolder, const char *name, int width)
{
    if (const std::optional<std::string> path = findincasepath(skinfolder, std::string("Buttons/") + name))
        if (const std::optional<canvas> picture = readbmpfile(*path)) {
            QImage image = picture->image().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                        image.setPixel(x, y, 0);
            return image;
        }
    QImage image(width, 17, QImage::Format_ARGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    return image;
}

bool smallbutton(int button)
{
    return button >= popupsnoozefor5;
}

const buttonpictures &picturesof(int button)
{
    return smallbutton(button) ? popup.small : popup.large;
}

QRect buttonrect(int button)
{
    const QImage &image = picturesof(button).up;
    return QRect(popup.settings->buttonx[button], popup.settings->buttony, image.width(), image.height());
}

int buttonat(QPoint point)
{
    if (!popup.settings)
        return -1;
    for (int button = 0; button < popupbuttoncount; ++button)
        if (popup.settings->shown[button] && buttonrect(button).contains(point))
            return button;
    return -1;
}

// Told only when something is wrong: an end the organiser asked for, by
// closing the connection, says nothing.
void say(const std::string &what)
{
    std::fprintf(stderr, "Popup: %s\n", what.c_str());
}

// Ends the program from wherever it stands. The quit waits in the event
// loop's queue: asked for before the loop runs (the connection lost while the
// first words were sent), a direct quit would be lost and leave the program
// waiting hidden, with no connection, for ever.
void quitprogram()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
}

void send(const std::string &word)
{
    if (!popup.socket->connected())
        return;
    popup.socket->write(framepopupcommand(word));
}

void endpopup()
{
    if (popup.socket->connected())
        popup.socket->waitforbyteswritten(1000);
    quitprogram();
}

void hidepopup();

xcb_atom_t xatom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A window that takes no input but lists WM_TAKE_FOCUS among its protocols,
// as every window Qt makes does, is one the window manager may still hand the
// keyboard to, asking it to take the focus itself: when the window the user
// typed in closes (the welcome's OK) a window manager looking for the next
// one may choose the pop-up, which takes nothing, and the keys then go
// nowhere. Without WM_TAKE_FOCUS no window manager offers it the keyboard.
void offernokeyboard(QWidget &widget)
{
    // Only on X itself: the offscreen platform answers as X11 with no connection.
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QStringLiteral("xcb"))
        return;
    xcb_connection_t *connection = x11->connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(widget.winId());
    const xcb_atom_t protocols = xatom(connection, "WM_PROTOCOLS");
    const xcb_atom_t takefocus = xatom(connection, "WM_TAKE_FOCUS");
    if (protocols == XCB_ATOM_NONE || takefocus == XCB_ATOM_NONE)
        return;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, protocols, XCB_ATOM_ATOM, 0, 32), nullptr);
    if (!reply)
        return;
    std::vector<xcb_atom_t> kept;
    const auto *listed = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
    for (int index = 0; index < count; ++index)
        if (listed[index] != takefocus)
            kept.push_back(listed[index]);
    if (int(kept.size()) != count)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, protocols, XCB_ATOM_ATOM, 32,
                            std::uint32_t(kept.size()), kept.data());
    std::free(reply);
    xcb_flush(connection);
}

struct popupwindow : QWidget {
    popupwindow()
    {
        // It comes up while the user may be typing elsewhere: the keys stay
        // where they were, and the buttons answer the pointer alone.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowTitle(QStringLiteral("popup"));
        setFixedSize(picturewidth, pictureheight);
        setMouseTracking(true);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, popup.picture);
        if (!popup.settings)
            return;
        const std::uint32_t colour = popup.settings->captioncolour;
        QFont font(QStringLiteral("DejaVu Sans"));
        // The skin gives the caption's cell height; the character is a little smaller.
        font.setPixelSize(std::max(6, popup.settings->captionsize * 3 / 4));
        painter.setFont(font);
        painter.setPen(QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));
        for (int button = 0; button < popupbuttoncount; ++button) {
            if (!popup.settings->shown[button])
                continue;
            const bool down = button == popup.pressed;
            const QRect rect = buttonrect(button);
            painter.drawImage(rect.topLeft(), down ? picturesof(button).down : picturesof(button).up);
            const QString caption = QString::fromStdString(
                button >= popupsnoozefor5 ? popup.settings->snoozecaptions[button - popupsnoozefor5]
                                          : std::string(fixedcaptions[button]));
            painter.drawText(rect.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, caption);
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        popup.pressed = buttonat(event->position().toPoint());
        update();
    }

    void mouseMoveEvent(QMouseEvent *) override
    {
        if (!popup.lastreport.isValid() || popup.lastreport.elapsed() >= inactivityreportms) {
            popup.lastreport.start();
            send("resetinactivitytimer");
        }
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const int button = popup.pressed;
        popup.pressed = -1;
        update();
        if (button < 0 || buttonat(event->position().toPoint()) != button)
            return;
        send(popupbuttonnames[button]);
        if (button != popupshoworvane)
            hidepopup();
    }
};

popupwindow *window = nullptr;

void hidepopup()
{
    popup.pressed = -1;
    window->hide();
}

// The picture the organiser drew, as the bytes of a bitmap file of the
// pop-up's size; nothing for anything else.
std::optional<QImage> pictureof(std::string_view message)
{
    const std::optional<canvas> picture = decodebmp(message);
    if (!picture || picture->width() != picturewidth || picture->height() != pictureheight)
        return std::nullopt;
    return picture->image();
}

void showsettings(const popupsettings &settings)
{
    if (!popup.nextpicture) {
        say("the reminder's settings came without its picture; ending");
        endpopup(); // the organiser hears it end and goes on with the queue
        return;
    }
    popup.settings = settings;
    popup.picture = *std::exchange(popup.nextpicture, std::nullopt);
    const std::string skinfolder = settings.programfolder + "/Skins/" + settings.skinname;
    popup.large = {buttonpicture(skinfolder, "butlargerectup.bmp", 50),
                   buttonpicture(skinfolder, "butlargerectdown.bmp", 50)};
    popup.small = {buttonpicture(skinfolder, "butsmallrectup.bmp", 25),
                   buttonpicture(skinfolder, "butsmallrectdown.bmp", 25)};
    // The bottom right corner of the screen, as desktop notices stand.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.right() - picturewidth - 10, area.bottom() - pictureheight - 10);
    }
    window->show();
    window->raise();
    window->update();
}

void hear()
{
    popup.received.append(popup.socket->readall());
    std::string message;
    for (;;) {
        const popupmessageresult result = takepopupmessage(popup.received, popupmessagelimit, message);
        if (result == popupmessageresult::needmore)
            return;
        if (result == popupmessageresult::broken) {
            say("the organiser sent a message longer than any it sends; ending");
            popup.socket->abort(); // heard as the end of the connection
            return;
        }
        // The next pop-up: its token, then "ready" for its settings.
        const std::optional<std::string> word = popupcommandword(message);
        if (word && word->rfind(popupnextword, 0) == 0) {
            hidepopup();
            popup.nextpicture.reset();
            send(word->substr(std::string_view(popupnextword).size()));
            send("ready");
            continue;
        }
        // The picture of the pop-up whose settings come next.
        if (std::optional<QImage> picture = message.size() != popupsettingssize ? pictureof(message) : std::nullopt) {
            popup.nextpicture = std::move(picture);
            continue;
        }
        const std::optional<popupsettings> settings = decodepopupsettings(message);
        if (!settings) {
            say("a message from the organiser that is neither a word, a picture nor the settings was passed over; "
                "waiting");
            continue;
        }
        if (settings->close) {
            hidepopup();
            continue;
        }
        showsettings(*settings);
    }
}

// The token is the one line the organiser writes to our standard input (a
// pipe only we hold); nothing when there is none.
std::string tokenfromstandardinput()
{
    std::string line;
    char character = 0;
    while (line.size() < std::size_t(popuptokenlinelimit)) {
        const ssize_t got = ::read(STDIN_FILENO, &character, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || character == '\n')
            break;
        line.push_back(character);
    }
    return line;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray socketname = qgetenv(popupsocketvariable);
    if (socketname.isEmpty()) {
        say(std::string("no ") + popupsocketvariable + " names the organiser's socket: only the organiser starts it");
        return 2;
    }
    const std::string token = tokenfromstandardinput();
    if (token.empty()) {
        // An organiser killed before it wrote the token closes the pipe unwritten.
        say("no token came on the standard input: the organiser ended before it sent one, or never started this; "
            "ending");
        return 2;
    }
    QApplication application(argc, argv);
    // Hiding between pop-ups is no close; a window closed from outside ends it.
    application.setQuitOnLastWindowClosed(true);
    popupwindow popupwindow;
    window = &popupwindow;
    // What the first show would otherwise wait for is done now, while nobody
    // waits: the window made on the display (not shown) and the captions'
    // font found and drawn once.
    popupwindow.winId();
    offernokeyboard(popupwindow);
    {
        QImage scratch(picturewidth, pictureheight, QImage::Format_RGB32);
        QPainter painter(&scratch);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(9);
        painter.setFont(font);
        painter.drawText(scratch.rect(), Qt::AlignCenter, QStringLiteral("OK"));
    }

    errno = 0;
    const int connected = connecttolocalpath(socketname.toStdString());
    if (connected < 0) {
        const int error = errno;
        say("the organiser cannot be reached at " + socketname.toStdString() + " (" +
            (error ? std::strerror(error) : "the name is too long") + "); ending");
        return 1;
    }
    localconnection socket(connected);
    popup.socket = &socket;
    socket.onreadable = hear;
    socket.ondisconnected = quitprogram;
    send(token);
    send("ready");
    // An organiser that went between our connect and these words (killed,
    // say) is heard of here, before the event loop runs.
    if (!socket.connected()) {
        say("the organiser's connection closed before the pop-up presented its token; ending");
        return 1;
    }
    return application.exec();
}
