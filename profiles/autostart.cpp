/*
 * Manages the desktop autostart entry. autostartfolder finds the folder from XDG_CONFIG_HOME or
 * HOME. autostartentry builds the entry's text around the Exec value that autostartexec quotes.
 * setrunonstartup, clearrunonstartup and runonstartupentryexists write, remove or look for that
 * one file in the folder, and write failures to the error log.
 */
#include "profiles/autostart.h"

#include "platform/files.h"
#include "skin/errorlog.h"

#include <cstdlib>

std::string autostartfolder()
{
    // Only absolute values count: an unset or relative XDG_CONFIG_HOME falls back to HOME, and
    // with neither the result is empty.
    if (const char *config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return joinpath(config, "autostart");
    if (const char *home = std::getenv("HOME"); home && home[0] == '/')
        return joinpath(joinpath(home, ".config"), "autostart");
    return {};
}

std::string autostartexec(std::string_view programpath)
{
    // Traced for the path /a/$b: this pass gives "/a/\$b" in quotes, then the pass below doubles
    // the backslash into "/a/\\$b".
    std::string quoted = "\"";
    for (char c : programpath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // The value is a string too, whose own escapes are undone first.
    std::string value;
    for (char c : quoted) {
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return value + " /runbywinstartup";
}

std::string autostartentry(std::string_view programpath)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Orvane\n"
           "Comment=Personal organiser\n"
           "Exec=" +
           autostartexec(programpath) +
           "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool setrunonstartup(std::string_view programpath)
{
    // A desktop entry is UTF-8 text (the desktop skips one that is not): a
    // program whose path is no UTF-8 cannot be named in one.
    if (!isutf8text(programpath)) {
        writeerrorlog(std::string(autostartfailedtext) + autostartnotutf8text);
        return false;
    }
    // An empty folder means no place for the entry, reported as the same failure as a folder or
    // file that could not be written.
    const std::string folder = autostartfolder();
    if (folder.empty() || !makefolder(folder) ||
        !writefileatomic(joinpath(folder, autostartentryname), autostartentry(programpath))) {
        writeerrorlog(autostartfailedtext);
        return false;
    }
    return true;
}

bool clearrunonstartup()
{
    const std::string folder = autostartfolder();
    // Without a folder no entry can exist, so there is nothing to clear and the call succeeds.
    if (folder.empty())
        return true;
    const std::string entry = joinpath(folder, autostartentryname);
    if (!fileexists(entry))
        return true;
    if (!removefile(entry)) {
        writeerrorlog(autostartfailedtext);
        return false;
    }
    return true;
}

bool runonstartupentryexists()
{
    const std::string folder = autostartfolder();
    return !folder.empty() && fileexists(joinpath(folder, autostartentryname));
}
