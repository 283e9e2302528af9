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

// What the message boxes keep, given up whole by resetmessageboxesstate.
struct messageboxesstate {
    // Which question the prompt box asks; its Yes and No are acted on by this id.
    prompt::id promptid = prompt::none;
    // The message text's own colour (0x00BBGGRR) and font style, which its OK
    // puts back after a highlighted message.
    std::uint32_t generalmessagecolour = 0;
    std::uint8_t generalmessagestyle = 0;
};
extern messageboxesstate messageboxeskept;
void resetmessageboxesstate();

// The names the program uses, into messageboxeskept.
extern prompt::id &promptid;
extern std::uint32_t &generalmessagecolour;
extern std::uint8_t &generalmessagestyle;

// Opens the message box over whatever is open; its OK reopens that box. With
// showok 0 the message shows without its button. The caller repaints.
void showgeneralmessage(std::string_view title, std::string_view message, std::uint8_t showok);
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
// Opens the prompt box with a question; the caller repaints.
void showpromptmessage(std::string_view title, std::string_view message, prompt::id id);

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
