// The organiser's top-level windows: borderless windows that show one picture
// drawn by the program and pass the pointer and keys to the program's handlers.
#pragma once

#include "platform/formid.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class QImage;

// The plain ground a window shows where its picture does not reach (0x00BBGGRR).
constexpr std::uint32_t formgroundcolour = 0x3B302B;

enum class mousebutton { left, right, middle };

// A key as the window got it: the text it types (empty for none) and the keys
// held with it, kept whole so that it can be typed again later.
struct typedkey {
    int key = 0;
    std::string text;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool keypad = false; // a key of the numeric keypad
};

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
    // A key with the text it types; a form that has this handler gets no keydown.
    std::function<void(const typedkey &)> keytyped;
    std::function<void()> closerequest; // the window manager asked the window to close
    std::function<void()> restored;     // the window came back from being minimised
};

// Creates the form hidden, with no border and the given title; the picture
// source is asked for the window's picture whenever it is painted.
void createform(form::id form, const std::string &title, formhandlers handlers);
void setformpicture(form::id form, std::function<const QImage *()> picturesource);
bool formexists(form::id form);
// Runs the action once the form's next paint is on screen (at the latest after
// the timeout); at once, queued, when the form is not visible.
void whenformpainted(form::id form, std::function<void()> action, int timeoutms = 250);

// The window the program's others belong to: another shown modally comes up
// above it and stays above it, kept on top or not, with or without a window
// manager.
void setmainform(form::id form);
void showform(form::id form);
void hideform(form::id form);
// Hides those of the forms that show.
void hidevisibleforms(std::initializer_list<form::id> forms);
// A hidden form gives back what the system holds for its window, the picture
// the window is composed in on screen among it (four bytes a pixel); the next
// show makes them afresh. A form shown now keeps them.
void releaseformwindow(form::id form);
bool formvisible(form::id form);
// Runs the form modally, above the main form (setmainform): returns when it is hidden.
void showformmodal(form::id form);

void setformgeometry(form::id form, int x, int y, int width, int height);
void setformsize(form::id form, int width, int height);
void moveform(form::id form, int x, int y);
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
void moveforminside(form::id form, int x, int y);
// Moves the form beside the anchor form at the anchor's top: right of it, or
// left of it where the right has no room and the left has, and whole inside
// the anchor's screen.
void moveformbeside(form::id form, form::id anchor);
// Moves the form so that its middle is the anchor form's middle, pulled whole
// inside the anchor's screen.
void centreformover(form::id form, form::id anchor);
// Moves the form to the middle of the primary screen.
void centreformonscreen(form::id form);
int formleft(form::id form);
int formtop(form::id form);
int formwidth(form::id form);
int formheight(form::id form);

void setformstayontop(form::id form, bool ontop);
void bringformtofront(form::id form);
// Puts the form above the others without making it the active window: a
// window that floats over another keeps that one's keys.
void raiseform(form::id form);
void minimiseform(form::id form);
void restoreform(form::id form);
bool formminimised(form::id form);
// Redraws the form's picture on screen now, without processing other events.
void repaintform(form::id form);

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
