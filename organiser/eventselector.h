// The event selector (form 8, "Special Event Manager"): a small modal window
// over the main window in which the user browses the special-event packs by
// category, reads a pack's country, region and description, installs and
// removes packs for the profile and changes a pack's display switches. Its
// parts, painter, handlers and the File menu's "Event Manager".
#pragma once

#include "organiser/eventpacks.h"
#include "platform/forms.h"
#include "skin/fixedtable.h"
#include "skin/mywindowids.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the selector asks of the program that hosts it; the shell fills it in.
struct eventselectorhostset {
    // Opens the page of more packs on the program's web site in the browser;
    // nobrowser runs once the desktop has said it has no browser for it.
    void (*openmorepackspage)(void (*nobrowser)()) = [](void (*nobrowser)()) { nobrowser(); };
    // The profile's own skin counts again at the next load (the window's
    // opening clears the choice to ignore it).
    void (*clearignoreprofileskin)() = [] {};
    void (*refreshmainwindow)() = [] {};
    // The main window shown (from the tray when it is there) and in front.
    void (*showmainwindow)() = [] {};
    // The pointer moved over the window: the idle counters start again.
    void (*pointermoved)() = [] {};
};
extern eventselectorhostset eventselectorhost;

constexpr const char *incompatiblepacktitle = "Incompatible Event Pack";
constexpr const char *incompatiblepacktext = "Please update your copy of Orvane to use this pack";
constexpr const char *interneterrortitle = "Internet Error";
constexpr const char *nowebbrowsertext = "No web browser found";

// The window's state while it is open, given up whole by reseteventselectorstate.
struct eventselectorstate {
    // The installed list as it was when the window opened.
    fixedtable<std::string, installedeventpackcount> cancelcopy;
    std::string selectedeventlist; // the list whose row was pressed last ("" for none)
};
extern eventselectorstate eventselectorkept;

// The names the program uses, into eventselectorkept.
extern fixedtable<std::string, installedeventpackcount> &eventselectorcancelcopy;
extern std::string &selectedeventlist;

// What adding a pack to the installed list did, or why it was refused.
enum class packinstall : std::uint8_t {
    installed,
    incompatible,     // the pack is for a newer edition of the program
    badname,          // no pack name
    alreadyinstalled, // the list has it
    full,             // the list has no free place
};
// Adds the pack of that name (its file name without the suffix) to the
// installed list, as the window's Add and a double click do.
packinstall installeventpack(std::string_view name);

// Builds the window's parts and background at every skin load.
void buildeventselectorwindow();
// Paints the whole window: background, areas, texts, buttons, lists and an open message.
void draweventselectorwindow();

// The lists filled from the folders and the installed list.
void refilleventlists();
// Everything the opening does short of running the window: the cancel copy,
// both lists, the info and switches emptied, the window placed over the main window.
void prepareeventselector();
// "Event Manager": prepares the window and runs it modally; the main window
// comes back to the front when it closes.
void openeventselector();
// The same from a preferences mywindow ("Select" beside "Special Events"):
// that mywindow is hidden meanwhile and shown again when the window closes.
void openeventselectorover(mywindowid::id mywindow);

// The window's handlers; a button other than the left one does nothing.
void eventselectorformimageMouseDown(mousebutton button, int x, int y);
void eventselectorformimageMouseUp(mousebutton button, int x, int y);
// Esc answers the selector's message as its OK, else closes the selector as
// its Cancel does (the installed packs as they were).
void eventselectorFormKeyDown(std::uint16_t key);
void eventselectorformimageDblClick(int x, int y);
formhandlers eventselectorhandlers();

// The menu command, the list presses and the toolkit hooks.
void registereventselector();
void reseteventselectorstate();
