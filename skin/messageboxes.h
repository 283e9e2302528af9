// The message and prompt boxes every feature opens inside the main window, and
// two mywindows rebuilt at run time: the lists' option menu and the file
// selector's drive chooser.
#pragma once

#include "skin/mywindowids.h"
#include "skin/promptids.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A message or question raised while the profile is locked, or a message
// raised behind one still standing, kept until it can open: a question keeps
// its prompt id, a message prompt::none.
struct waitingbox {
    prompt::id question = prompt::none;
    std::string title;
    std::string text;
    bool highlighted = false;
    std::uint32_t colour = 0; // a highlighted message's text colour (0x00BBGGRR)
};
// No more wait than this: a further box's reason is in the error log.
constexpr std::size_t maxwaitingboxes = 8;

// What the message boxes keep, given up whole by resetmessageboxesstate.
struct messageboxesstate {
    // Which question the prompt box asks; its Yes and No are acted on by this id.
    prompt::id promptid = prompt::none;
    // The message text's own colour (0x00BBGGRR) and font style, which its OK
    // puts back after a highlighted message.
    std::uint32_t generalmessagecolour = 0;
    std::uint8_t generalmessagestyle = 0;
    // The boxes that wait for the profile to be unlocked, or for the message
    // before them to be answered, in the order raised.
    std::vector<waitingbox> waitingboxes;
};
extern messageboxesstate messageboxeskept;
void resetmessageboxesstate();

// The names the program uses, into messageboxeskept.
extern prompt::id &promptid;
extern std::uint32_t &generalmessagecolour;
extern std::uint8_t &generalmessagestyle;

// Opens the message box over whatever is open; its OK reopens that box. With
// showok 0 the message shows without its button. The caller repaints.
// While the profile is locked the main window is cut down to its bars: a
// message with its OK, or a question, would stand under them unseen and take
// every press (the padlock, File, minimise and close with it). Raised then,
// by the program itself (a new day's bills, the autosave, a drive put in, a
// late answer from the desktop), it waits instead, and opens once the
// profile is unlocked (openwaitingbox). A message without its OK ("Please
// Wait") is its caller's to close, and shows as ever.
void showgeneralmessage(std::string_view title, std::string_view message, std::uint8_t showok);
// A message that follows one the program may still show (a second answer
// from the desktop to the same command): while a message with its OK stands,
// it waits behind it, as one raised under the lock does, and opens once that
// one is answered (openwaitingbox); otherwise it shows at once, as
// showgeneralmessage does. The caller repaints.
void showgeneralmessageafter(std::string_view title, std::string_view message);
// Takes the message text's colour and style as they are now (each skin load
// does, after the windows are defined); restoregeneralmessagelook puts them back.
void keepgeneralmessagelook();
void restoregeneralmessagelook();
// The message with its text in that colour and bold; its OK puts the text's
// own look back (the one the skin load took). The caller repaints.
void showhighlightedmessage(std::string_view title, std::string_view message, std::uint32_t colour);
// Shows a folder in the desktop's file manager. A desktop with no program for
// folders is said in the message box (once the desktop has answered), and
// the main window repainted.
void locatefolder(const std::string &folder);
inline constexpr const char *locateerrortitle = "Locate Error";
inline constexpr const char *nofolderprogramtext = "No program capable of displaying folders found";
// Opens the prompt box with a question; the caller repaints. Locked, it
// waits as a message does; a question of the same id raised meanwhile takes
// its place, since its answer acts on what its caller chose last.
void showpromptmessage(std::string_view title, std::string_view message, prompt::id id);

// The boxes that wait for the unlock, or behind a message: whether any does,
// and the first of them opened (in the order raised, one at a time, so that
// none covers another), false when none waits. The caller opens one only
// where nothing else stands in the main window, and repaints.
bool boxeswaiting();
bool openwaitingbox();
// The lock comes, or the first run's welcome: a message with its OK, or a
// question, standing alone in the main window (a message over a question
// with its question) is taken down and waits with the boxes raised under the
// lock, before a message that waited behind it.
void waitstandingboxes();
// Another profile is loaded: what waited was the last one's to read.
void forgetwaitingboxes();

// A box whose one button is its OK (a message: the main window's, the
// unlock window's, the file and event selectors'; the purged transactions'
// history) is answered by Enter and by Esc as by a press of its OK: the OK's
// name when the key is one of them and the box, shown, is such a box; empty
// otherwise.
std::string_view okanswerofkey(mywindowid::id box, std::uint16_t key);

// What a feature does when its own question is answered: Yes and No by
// prompt id (the box is already closed for No). Added once from the
// feature's registration; the shell answers its own questions itself.
struct promptanswerset {
    prompt::id promptid;
    void (*yes)() = nullptr;
    void (*no)() = nullptr;
};
constexpr int maxpromptanswers = 16;
// Puts the answers of a prompt id into the table, replacing those of the same
// id; false when the table is full.
bool setpromptanswers(const promptanswerset &answers);
// The answers of the id; nullptr when no feature gave any.
const promptanswerset *findpromptanswers(prompt::id id);

// Defines the option menu of the lists anew: "Options" with the one item "Delete".
void setupoptionsmenu();
// Defines the drive chooser "Select A Drive" anew from the mounted volumes'
// names, up to the first empty name.
void setupdriveselector(std::span<const std::string> drives);
