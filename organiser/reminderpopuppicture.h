// The picture of a due reminder that the pop-up program shows: 450 x 115 from
// the skin's frame pieces, with the heading, the due line ("Today @ 2:30pm"),
// the kind's title, the message and the buttons the entry's kind allows; and
// the settings record that tells the pop-up program which buttons are live.
#pragma once

#include "organiser/reminderlog.h"
#include "platform/popupmessages.h"

#include <string>

constexpr int reminderpopupwidth = popuppicturewidth;
constexpr int reminderpopupheight = popuppictureheight;

// The pop-up's four snooze-for buttons, in order: a reminder of a time of day
// snoozes for minutes, one of a date (general reminders and bills) for days.
// Each button's caption is its number, so what a button says is what it does.
struct popupsnoozelength {
    int minutes;
    int days;
};
constexpr popupsnoozelength popupsnoozelengths[4] = {{5, 1}, {10, 3}, {15, 5}, {30, 7}};

// What the picture of one entry says and shows, decided without drawing.
struct reminderpopupview {
    std::string heading;             // "Remember!", "URGENT!", "High Priority!", "Don't Forget!"
    std::string dueline;             // empty for the kinds without a date
    std::string title;               // the kind's title
    std::string descriptor;          // "mins", "days", "Showing urgent reminders" or empty
    bool descriptorbysnooze = false; // after the last snooze button, else where Stop's group starts
    std::string snoozecaptions[4];
    bool urgentbackground = false;
    bool shown[popupbuttoncount] = {};
};

// Today is day 1-31, month 0-11 of year.
reminderpopupview reminderpopupviewof(const reminderpopup &entry, int day, int month, int year);

// The message's text item keeps the characters that fit the picture.
void registerreminderpopuppicture();

// Defines the picture's parts (form 2); called by every skin load between the
// calculator's parts and the main window's. The picture waits for the first
// pop-up: most runs of the organiser show none for hours.
void buildreminderpopupwindow();
// Renders the entry's picture into skinbitmaps.reminderpopuppicture, composing
// its background from the skin's frame first when it has none, and sets the
// buttons' shown flags and the snooze captions as the record passes them on.
void drawreminderpopup(const reminderpopup &entry, int day, int month, int year);
// Once the picture is in the bytes sent to the pop-up it is not needed: the
// picture and its background are given back until the next pop-up draws them
// again.
void releasereminderpopuppicture();

// The settings record as the last rendering left the buttons.
popupsettings reminderpopupsettings(const std::string &programfolder, const std::string &datafolder,
                                    const std::string &skinname, bool close);
