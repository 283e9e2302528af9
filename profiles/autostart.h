// Run at start-up: the desktop's autostart entry "Orvane.desktop" in the
// user's autostart folder ($XDG_CONFIG_HOME/autostart, else ~/.config/autostart),
// which starts the program with "/runbywinstartup".
#pragma once

#include <string>
#include <string_view>

constexpr const char *autostartentryname = "Orvane.desktop";
constexpr const char *autostartfailedtext = "Could not write startup preferences";
// Added to it in the log where the program's path cannot be written in an entry.
constexpr const char *autostartnotutf8text = " - the program's folder has a name that is not UTF-8";
// What the user is told when the entry could not be written.
constexpr const char *autostartfailedmessage = "The program will not start with the desktop; the option stays off.";

// The folder the entry lives in; empty when neither variable gives one.
std::string autostartfolder();
// The Exec value: the program path quoted as the Desktop Entry format asks
// (in double quotes, with ", `, $ and \ escaped by a backslash, then every
// backslash doubled once more for the string value), and the argument.
std::string autostartexec(std::string_view programpath);
// The whole entry for the program path.
std::string autostartentry(std::string_view programpath);
// Writes the entry; false (and a line in the error log) when it cannot, or
// when the path is no UTF-8 and so cannot be written in it.
bool setrunonstartup(std::string_view programpath);
// Removes our entry and nothing else; a missing entry is no failure.
bool clearrunonstartup();
bool runonstartupentryexists();
