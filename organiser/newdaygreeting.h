// The new-day greeting (form 3): what it says for a moment of the day (the
// salutation, the date in words, the urgent reminders, today's special day,
// the countdown to the next one and today's own general reminders), the
// window built from those texts, and its OK and Show buttons.
#pragma once

#include "organiser/calendarnotes.h"
#include "platform/forms.h"

#include <cstdint>
#include <string>
#include <vector>

// What the greeting needs of the program; the shell fills it in at start-up.
struct newdaygreetinghostset {
    // OK (showlog false) or Show (true) acknowledged the day: the stamp, the
    // save, the main window, the lock and, for Show, the reminder log.
    void (*acknowledged)(bool showlog) = [](bool) {};
    // The pointer moved over the window: the idle counters start again.
    void (*pointermoved)() = [] {};
    // The window came up: the profile's normal reminder sound.
    void (*playgreetingsound)() = [] {};
};
extern newdaygreetinghostset newdaygreetinghost;

// The moment the greeting is built for.
struct newdaygreetingsituation {
    int hhmm = 0;
    int day = 1;     // 1-31
    int month = 0;   // 0-11
    int weekday = 0; // 0 = Monday
    int urgentcount = 0;
    specialday special;    // today's; an empty event text for none
    int countdowndays = 0; // 0: no countdown
    std::string countdowntext;
    std::vector<std::string> generalreminders; // today's own, still to be acknowledged
};

// Every text of the window, and its height.
struct newdaygreetingtexts {
    std::string greeting;
    std::string date;
    std::string urgent;       // empty without urgent reminders
    std::string specialevent; // empty on an ordinary day
    std::string countdownheading;
    std::string countdowntext;
    std::string generalheading;            // empty without general reminders today
    std::vector<std::string> generallines; // as many as the window shows
    bool showbutton = false;               // "Show" is offered
    int height = 0;

    bool operator==(const newdaygreetingtexts &) const = default;
};

// What the greeting keeps, given up whole by resetnewdaygreetingstate.
struct newdaygreetingstate {
    // The day the greeting was built for.
    int greetingday = 1;
    int greetingmonth = 0;
    // What the window shows now.
    newdaygreetingtexts shown;
};
extern newdaygreetingstate newdaygreetingkept;

// At most this many of today's general reminders are listed; a last line says
// how many more the general view holds.
constexpr int greetinggenerallines = 5;

// "Good Morning!" before 12:00, "Good Afternoon!" to 17:59, "Good Evening!" from 18:00.
std::string greetingfortime(int hhmm);
// "Today is Monday the 21st of January".
std::string newdaydatetext(int weekday, int day, int month);
// "You have 1 urgent reminder", "You have 3 urgent reminders"; empty for none.
std::string urgentremindertext(int count);
// "1 day until", "Only 2 days until", "Only 3 days until", "4 days until".
std::string countdownheadingtext(int days);
// The texts and the height of the greeting for a moment.
newdaygreetingtexts composenewdaygreeting(const newdaygreetingsituation &situation);

// The first later date whose special day counts down: the days until it and
// its event's text; 0 days and no text when there is none.
struct specialeventcountdown {
    int days = 0;
    std::string text;
};
// The countdown search from today (day 1-31, month 0-11) to 31 December of
// the current year (monthlengths).
specialeventcountdown nextspecialeventcountdown(int day, int month);

// The texts of today's general reminders waiting in the reminder log (kind 3,
// dated today, not done), in log order.
std::vector<std::string> todaysgeneralreminders(int day, int month);

// Defines the window's parts for the moment given and sizes the window.
void buildnewdaygreetingwindow(const newdaygreetingsituation &situation);
// Paints the window from its parts; nothing while painting is suspended.
void drawnewdaygreetingwindow();
// Once a second while the window shows: the greeting follows the clock, and
// the urgent count the log (Show comes with the first urgent reminder). The
// parts are defined again only when a text changed; a button held down
// stays down.
void refreshnewdaygreetingwindow(const newdaygreetingsituation &situation);
// Every part of the window freed (before a rebuild or a skin change).
void removenewdaygreetingparts();

// OK: today's general reminders in the log are acknowledged (done, their slots
// reminded), the window closes and the host is told.
void newdaygreetingok();
// Show: as OK for the day, and every urgent entry is acknowledged; the host
// opens the reminder log.
void newdaygreetingshow();

void newdaygreetingformimageMouseDown(mousebutton button, int x, int y);
void newdaygreetingformimageMouseUp(mousebutton button, int x, int y);
void newdaygreetingformimageMouseMove(int x, int y);
formhandlers newdaygreetinghandlers();

void resetnewdaygreetingstate();
