#include "platform/forms.h"

#include "platform/canvas.h"
#include "platform/startuptimeline.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace
{

mousebutton buttonof(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        return mousebutton::right;
    if (button == Qt::MiddleButton)
        return mousebutton::middle;
    return mousebutton::left;
}

typedkey typedkeyof(const QKeyEvent &event)
{
    typedkey key;
    key.key = event.key();
    key.text = event.text().toStdString();
    key.shift = event.modifiers() & Qt::ShiftModifier;
    key.control = event.modifiers() & Qt::ControlModifier;
    key.alt = event.modifiers() & Qt::AltModifier;
    key.keypad = event.modifiers() & Qt::KeypadModifier;
    return key;
}

class formwindow : public QWidget
{
  public:
    formwindow(formhandlers handlers) : handlers(std::move(handlers))
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

    formhandlers handlers;
    std::function<const QImage *()> picturesource;
    std::function<void()> afterpaint; // run once, after the next paint has reached the screen
    QEventLoop *modalloop = nullptr;
    QPointer<QWindow> watchednative;
    bool painted = false;
    int wheelremainder = 0; // eighths of a degree not yet a whole notch (touchpads turn in small steps)

    // The native window and its backing store go; the widget stays, with its
    // size, place and flags, and show() makes a window again.
    void releasewindow()
    {
        if (!isVisible() && testAttribute(Qt::WA_WState_Created))
            destroy();
    }

  protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!painted) {
            painted = true;
            if (startuptimelineon())
                markstartup("painted: " + windowTitle().toStdString());
        }
        QPainter painter(this);
        const QImage *picture = picturesource ? picturesource() : nullptr;
        const QColor ground = qcolorfromcolour(formgroundcolour);
        if (picture && !picture->isNull()) {
            painter.drawImage(0, 0, *picture);
            // A window made larger than its picture (by another program)
            // shows the plain ground beyond it, never what was there before.
            const QRegion beyond = QRegion(rect()).subtracted(QRect(QPoint(0, 0), picture->size()));
            for (const QRect &part : beyond)
                painter.fillRect(part, ground);
        } else {
            painter.fillRect(rect(), ground);
        }
        if (afterpaint)
            QTimer::singleShot(0, this, [this] {
                if (auto action = std::exchange(afterpaint, nullptr))
                    action();
            });
    }
    void showEvent(QShowEvent *) override
    {
        // The window on the display, once there (made anew when its flags change), is watched too.
        if (QWindow *native = windowHandle(); native && native != watchednative) {
            native->installEventFilter(this);
            watchednative = native;
        }
        if (handlers.show)
            handlers.show();
    }
    // A size another program gives the window just after the program changed
    // it itself, before the display told of the program's own change, reaches
    // Qt as no change when it is the size the window had before: the display
    // tells of both sizes at once and Qt keeps only the last, the one it had
    // last heard. The window is then larger on the display than Qt paints it,
    // and shows there what the display last held (an unlocked list below the
    // locked band). The area's exposure tells: the window takes the size it
    // has on the display, as if the resize had been heard. A hidden window's
    // size is the program's alone: the display's is of its last showing (an
    // exposure still on its way then must not undo a size set since).
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Expose || event->type() == QEvent::Paint) && watched == watchednative &&
            isVisible() && watchednative->size() != size()) {
            QResizeEvent resize(watchednative->size(), size());
            QCoreApplication::sendEvent(watchednative, &resize);
        }
        return QWidget::eventFilter(watched, event);
    }
    void hideEvent(QHideEvent *) override
    {
        if (modalloop)
            modalloop->quit();
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (handlers.press)
            handlers.press(buttonof(event->button()), int(event->position().x()), int(event->position().y()));
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (handlers.move)
            handlers.move(int(event->position().x()), int(event->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (handlers.release)
            handlers.release(buttonof(event->button()), int(event->position().x()), int(event->position().y()));
    }
    void wheelEvent(QWheelEvent *event) override
    {
        constexpr int notch = 120;
        wheelremainder += event->angleDelta().y();
        const int notches = wheelremainder / notch;
        wheelremainder -= notches * notch;
        if (notches != 0 && handlers.wheel)
            handlers.wheel(int(event->position().x()), int(event->position().y()),
                           -notches * QApplication::wheelScrollLines());
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (handlers.doubleclick)
            handlers.doubleclick(buttonof(event->button()), int(event->position().x()), int(event->position().y()));
        else
            mousePressEvent(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (handlers.keytyped) {
            handlers.keytyped(typedkeyof(*event));
            return;
        }
        if (handlers.keydown)
            handlers.keydown(event->key(), event->modifiers() & Qt::ShiftModifier,
                             event->modifiers() & Qt::ControlModifier);
    }
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            const auto previous = static_cast<QWindowStateChangeEvent *>(event)->oldState();
            if (previous.testFlag(Qt::WindowMinimized) && !isMinimized() && handlers.restored)
                handlers.restored();
        }
        QWidget::changeEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        // The program decides how it ends; a close from the window manager asks it.
        event->ignore();
        if (handlers.closerequest)
            handlers.closerequest();
    }
};

std::array<QPointer<formwindow>, formcount> forms;
int mainform = -1;

formwindow *formof(int form)
{
    if (form < 0 || form >= formcount)
        return nullptr;
    return forms[std::size_t(form)].data();
}

// A window shown modally over the main one comes up on top of it and takes
// the presses and keys. X maps a window again where it last stood in the
// stacking order: hidden, then left below the main window when that was
// brought to the front, it would open under it, its presses going to the
// main window, which ignores them while the modal window is open. A window
// manager keeps a window over the one it belongs to, also over a main window
// kept on top, when it is told which that is: a dialog, whose transient
// parent the main window is.
void showabovemain(formwindow *window)
{
    const formwindow *main = formof(mainform);
    if (main && window != main) {
        if (window->windowType() != Qt::Dialog)
            window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        window->winId();
        if (QWindow *native = window->windowHandle())
            native->setTransientParent(main->testAttribute(Qt::WA_WState_Created) ? main->windowHandle() : nullptr);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void createapplication(int &argc, char **argv, const std::string &title)
{
    // Absolute placement, stay-on-top and dragging a borderless window need X11.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    auto *application = new QApplication(argc, argv);
    application->setApplicationName(QString::fromStdString(title));
    application->setQuitOnLastWindowClosed(false);
}

int runapplication()
{
    return QApplication::exec();
}

namespace
{
bool quitrequested = false;
} // namespace

void quitapplication(int status)
{
    quitrequested = true;
    QCoreApplication::exit(status);
}

void forgetquitrequest()
{
    if (!std::exchange(quitrequested, false) || !QCoreApplication::instance())
        return;
    // The application's own loop clears the request as it starts and again as
    // it ends; one run that ends at once leaves nothing asked for.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

namespace
{
unsigned lateractiongeneration = 0;
}

void runlater(std::function<void()> action, int delayms)
{
    QTimer::singleShot(delayms, QCoreApplication::instance(),
                       [generation = lateractiongeneration, action = std::move(action)] {
                           if (generation == lateractiongeneration)
                               action();
                       });
}

void forgetlateractions()
{
    ++lateractiongeneration;
}

void createform(form::id form, const std::string &title, formhandlers handlers)
{
    if (form >= formcount || formof(form))
        return;
    auto *window = new formwindow(std::move(handlers));
    window->setWindowTitle(QString::fromStdString(title));
    window->setProperty("orvaneform", int(form));
    forms[std::size_t(form)] = window;
}

void setformpicture(form::id form, std::function<const QImage *()> picturesource)
{
    if (formwindow *window = formof(form))
        window->picturesource = std::move(picturesource);
}

void whenformpainted(form::id form, std::function<void()> action, int timeoutms)
{
    formwindow *window = formof(form);
    if (!window || !window->isVisible()) {
        runlater(std::move(action));
        return;
    }
    window->afterpaint = std::move(action);
    // A window that is never exposed (no screen, or covered) must not hold things up.
    QTimer::singleShot(timeoutms, window, [window] {
        if (auto pending = std::exchange(window->afterpaint, nullptr))
            pending();
    });
}

bool formexists(form::id form)
{
    return formof(form) != nullptr;
}

void setmainform(form::id form)
{
    mainform = form;
}

void showform(form::id form)
{
    if (formwindow *window = formof(form))
        window->show();
}

void hideform(form::id form)
{
    if (formwindow *window = formof(form))
        window->hide();
}

void hidevisibleforms(std::initializer_list<form::id> forms)
{
    for (form::id form : forms)
        if (formvisible(form))
            hideform(form);
}

void releaseformwindow(form::id form)
{
    if (formwindow *window = formof(form))
        window->releasewindow();
}

bool formvisible(form::id form)
{
    const formwindow *window = formof(form);
    return window && window->isVisible();
}

void showformmodal(form::id form)
{
    formwindow *window = formof(form);
    if (!window)
        return;
    window->setWindowModality(Qt::ApplicationModal);
    showabovemain(window);
    QEventLoop loop;
    window->modalloop = &loop;
    if (window->isVisible())
        loop.exec();
    window->modalloop = nullptr;
    window->setWindowModality(Qt::NonModal);
}

void setformgeometry(form::id form, int x, int y, int width, int height)
{
    if (formwindow *window = formof(form)) {
        window->move(x, y);
        window->setFixedSize(width, height);
    }
}

void setformsize(form::id form, int width, int height)
{
    if (formwindow *window = formof(form))
        window->setFixedSize(width, height);
}

void moveform(form::id form, int x, int y)
{
    if (formwindow *window = formof(form))
        window->move(x, y);
}

screenrect primaryscreen()
{
    const QScreen *screen =
        qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

screenrect screenat(int x, int y)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    const QScreen *screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen)
        return primaryscreen();
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

screenpoint insidearea(screenrect area, int x, int y, int width, int height)
{
    if (area.width <= 0 || area.height <= 0)
        return {x, y};
    // The right and bottom edges first, so that the left and top win for a window too large.
    x = std::max(std::min(x, area.x + area.width - width), area.x);
    y = std::max(std::min(y, area.y + area.height - height), area.y);
    return {x, y};
}

void moveforminside(form::id form, int x, int y)
{
    formwindow *window = formof(form);
    if (!window)
        return;
    const screenpoint at = insidearea(screenat(x, y), x, y, window->width(), window->height());
    window->move(at.x, at.y);
}

void moveformbeside(form::id form, form::id anchor)
{
    const formwindow *beside = formof(anchor);
    formwindow *window = formof(form);
    if (!beside || !window)
        return;
    const screenrect area = screenat(beside->x() + beside->width() / 2, beside->y());
    int x = beside->x() + beside->width();
    if (area.width > 0 && x + window->width() > area.x + area.width && beside->x() - window->width() >= area.x)
        x = beside->x() - window->width();
    const screenpoint at = insidearea(area, x, beside->y(), window->width(), window->height());
    window->move(at.x, at.y);
}

void centreformover(form::id form, form::id anchor)
{
    const formwindow *over = formof(anchor);
    formwindow *window = formof(form);
    if (!over || !window)
        return;
    const int x = over->x() + (over->width() - window->width()) / 2;
    const int y = over->y() + (over->height() - window->height()) / 2;
    const screenrect area = screenat(over->x() + over->width() / 2, over->y() + over->height() / 2);
    const screenpoint at = insidearea(area, x, y, window->width(), window->height());
    window->move(at.x, at.y);
}

void centreformonscreen(form::id form)
{
    formwindow *window = formof(form);
    const screenrect screen = primaryscreen();
    if (!window || screen.width <= 0 || screen.height <= 0)
        return;
    window->move(screen.x + (screen.width - window->width()) / 2, screen.y + (screen.height - window->height()) / 2);
}

int formleft(form::id form)
{
    const formwindow *window = formof(form);
    return window ? window->x() : 0;
}

int formtop(form::id form)
{
    const formwindow *window = formof(form);
    return window ? window->y() : 0;
}

int formwidth(form::id form)
{
    const formwindow *window = formof(form);
    return window ? window->width() : 0;
}

int formheight(form::id form)
{
    const formwindow *window = formof(form);
    return window ? window->height() : 0;
}

void setformstayontop(form::id form, bool ontop)
{
    formwindow *window = formof(form);
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == ontop)
        return;
    const bool wasvisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, ontop);
    if (wasvisible) // changing the flags hides a window
        window->show();
}

void bringformtofront(form::id form)
{
    if (formwindow *window = formof(form)) {
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
    }
}

void raiseform(form::id form)
{
    if (formwindow *window = formof(form))
        window->raise();
}

void minimiseform(form::id form)
{
    if (formwindow *window = formof(form))
        window->showMinimized();
}

void restoreform(form::id form)
{
    if (formwindow *window = formof(form))
        window->showNormal();
}

bool formminimised(form::id form)
{
    const formwindow *window = formof(form);
    return window && window->isMinimized();
}

void repaintform(form::id form)
{
    if (formwindow *window = formof(form); window && window->isVisible())
        window->repaint();
}

void setbusycursor(bool busy)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}
