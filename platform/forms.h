// The organiser's top-level windows: borderless windows that show one picture
// drawn by the program and pass the pointer and keys to the program's handlers.
#pragma once

#include <functional>
#include <string>

class QImage;

// Form ids: 0 main window, 1 calculator, 2 pop-up picture (never a window),
// 3 new-day greeting, 4 file selector, 5 unlock, 6 new-year setup, 7 splash and
// about, 8 event selector.
constexpr int formcount = 9;

enum class mousebutton { left, right, middle };

struct formhandlers {
    std::function<void()> show; // every show of the window
    std::function<void(mousebutton, int x, int y)> press;
    std::function<void(int x, int y)> move;
    std::function<void(mousebutton, int x, int y)> release;
    std::function<void(mousebutton, int x, int y)> doubleclick;
    // The wheel turned over (x, y): rows to scroll, down when positive, as
    // many per notch as the desktop asks.
    std::function<void(int x, int y, int rows)> wheel;
    std::function<void(int key, bool shift, bool control)> keydown;
    std::function<void()> closerequest; // the window manager asked the window to close
    std::function<void()> restored;     // the window came back from being minimised
};

// Creates the form hidden, with no border and the given title; the picture
// source is asked for the window's picture whenever it is painted.
void createform(int form, const std::string &title, formhandlers handlers);
void setformpicture(int form, std::function<const QImage *()> picturesource);
bool formexists(int form);
// Runs the action once the form's next paint is on screen (at the latest after
// the timeout); at once, queued, when the form is not visible.
void whenformpainted(int form, std::function<void()> action, int timeoutms = 250);

void showform(int form);
void hideform(int form);
bool formvisible(int form);
// Runs the form modally: returns when it is hidden.
void showformmodal(int form);

void setformgeometry(int form, int x, int y, int width, int height);
void setformsize(int form, int width, int height);
void moveform(int form, int x, int y);
// The primary screen's area for windows; all zero when there is no screen.
struct screenrect {
    int x = 0, y = 0, width = 0, height = 0;
};
screenrect primaryscreen();
// The area for windows of the screen that holds the point; the primary
// screen's when none does.
screenrect screenat(int x, int y);
struct screenpoint {
    int x = 0, y = 0;
};
// Where a window of that size asked for at (x, y) stands whole inside the
// area: moved back as little as it needs; a window larger than the area keeps
// its top-left corner inside. An empty area (no screen) changes nothing.
screenpoint insidearea(screenrect area, int x, int y, int width, int height);
// Moves the form to (x, y), pulled whole inside the screen that holds the point.
void moveforminside(int form, int x, int y);
// Moves the form beside the anchor form at the anchor's top: right of it, or
// left of it where the right has no room and the left has, and whole inside
// the anchor's screen.
void moveformbeside(int form, int anchor);
int formleft(int form);
int formtop(int form);
int formwidth(int form);
int formheight(int form);

void setformstayontop(int form, bool ontop);
void bringformtofront(int form);
void minimiseform(int form);
void restoreform(int form);
bool formminimised(int form);
// Redraws the form's picture on screen now, without processing other events.
void repaintform(int form);

// Turns the form's pointer into an hourglass or back.
void setbusycursor(bool busy);

// The application: created once before any form (X11 unless QT_QPA_PLATFORM
// says otherwise), run until quit.
void createapplication(int &argc, char **argv, const std::string &title);
int runapplication();
void quitapplication(int status = 0);
// Forgets a quit asked for while the application's loop was not running (a
// test that ended the program): Qt keeps it, and every event loop started
// afterwards, a modal window's too, would return at once.
void forgetquitrequest();
// Runs a function on the GUI thread after the current handler returns.
void runlater(std::function<void()> action, int delayms = 0);
// Drops every action runlater holds: they were queued for a program state
// that a reset has since replaced (a modal window opened by one would wait
// for an answer nobody gives).
void forgetlateractions();
