/*
 * Wires the main window's menus to their commands. registermenucommands fills the shared command
 * registry with the File Options table, one command per sort choice and the two sort-button press
 * actions. processmenuitem later dispatches a chosen item: it closes the open mywindow, offers
 * Options menu items to the reminder and reminder-log handlers, handles Edit Options by position,
 * then runs each registered command that matches. Registration must come before any item is
 * processed.
 */
#include "shell/menucommands.h"

#include "organiser/organisermenus.h"
#include "organiser/reminderentry.h"
#include "organiser/reminderlogview.h"
#include "organiser/undopoints.h"
#include "platform/system.h"
#include "profiles/editions.h"
#include "profiles/profileprefs.h"
#include "profiles/profilesaving.h"
#include "shell/listrefill.h"
#include "shell/mainwindow.h"
#include "shell/splash.h"
#include "shell/tray.h"
#include "shell/views.h"
#include "shell/waysout.h"
#include "shell/webhost.h"
#include "skin/elementactions.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/viewids.h"

#include <iterator>
#include <utility>

namespace
{

// Each locate command passes one folder path to locatefolder; the skins and events folders lie
// under the program folder.
void locateprofile()
{
    locatefolder(profilefolder);
}

void locateskins()
{
    locatefolder(programfolder + "/Skins");
}

void locateevents()
{
    locatefolder(programfolder + "/Events");
}

// Both web commands pass only a page name; openprogramwebpage supplies the rest.
void openupdatepage()
{
    openprogramwebpage("download.htm");
}

void opendonatepage()
{
    openprogramwebpage("donate.htm");
}

// Without a PDF viewer the user is told so (once the desktop has answered)
// and gets the folder, from which the manual can still be copied or opened
// another way. A desktop that cannot show the folder either says so too,
// after the first message is answered.
void openmanual()
{
    opendesktopfile(programfolder + "/Manual/Manual.pdf", [] {
        showgeneralmessage(helperrortitle, helperrortext, 1);
        refreshmainwindow();
        opendesktopfile(programfolder + "/Manual/", [] {
            showgeneralmessageafter(helperrortitle, nofolderprogramtext);
            refreshmainwindow();
        });
    });
}

} // namespace

// The old view's elements are hidden while currentview still names it; only then is the view
// switched and the reminder log list refilled.
void openreminderlogview()
{
    contactsubview = noid;
    hidemainviewelements(currentview);
    currentview = view::reminderlog;
    showmainview(view::reminderlog);
    refreshlist("reminderlogs");
}

// Unlike openreminderlogview, this also records the reminder log as returnview.
void showreminderlogs()
{
    returnview = view::reminderlog;
    openreminderlogview();
}

namespace
{

// The File Options menu's commands, and those of its locked form that are
// the same ("New Profile" and "Load Profile" of the locked menu ask for the
// unlock first: the profiles register them).
constexpr menucommand filecommands[] = {
    {mywindowid::fileoptions, anymenucontext, "Save Profile", filemenusaveprofile},
    {mywindowid::fileoptions, anymenucontext, "Locate Profile", locateprofile},
    {mywindowid::fileoptions, anymenucontext, "Locate Skins", locateskins},
    {mywindowid::fileoptions, anymenucontext, "Locate Events", locateevents},
    {mywindowid::fileoptions, anymenucontext, "Update", openupdatepage},
    {mywindowid::fileoptions, anymenucontext, "Help", openmanual},
    {mywindowid::fileoptions, anymenucontext, enablequietmodecaption, EnableQuietMode1Click},
    {mywindowid::fileoptions, anymenucontext, disablequietmodecaption, EnableQuietMode1Click},
    {mywindowid::fileoptions, anymenucontext, "Reminder Logs", showreminderlogs},
    {mywindowid::fileoptions, anymenucontext, "Donate", opendonatepage},
    {mywindowid::fileoptions, anymenucontext, "About", showaboutwindow},
    {mywindowid::fileoptions, anymenucontext, "Exit", exitdecision},
    {mywindowid::lockedfileoptions, anymenucontext, "Donate", opendonatepage},
    {mywindowid::lockedfileoptions, anymenucontext, "Exit", exitdecision},
};

// A sort menu's item: the sort mode it chooses, remembered in the profile.
struct sortchoice {
    // The sort menu's mywindow id; applysortchoice switches on it.
    std::uint16_t menu;
    const char *caption;
    std::int16_t mode;
};

// Modes run 9 to 16, in ascending and descending pairs. For example, row 3 is "Surname >", so
// choosesort<3> stores mode 12 in personalsort and sorts the personal contacts by it.
constexpr sortchoice sortchoices[] = {
    {mywindowid::personalcontactsort, "First Name <", 9},    {mywindowid::personalcontactsort, "First Name >", 10},
    {mywindowid::personalcontactsort, "Surname <", 11},      {mywindowid::personalcontactsort, "Surname >", 12},
    {mywindowid::businesscontactsort, "Company Name <", 13}, {mywindowid::businesscontactsort, "Company Name >", 14},
    {mywindowid::reminderlogsort, "Most Recent First", 15},  {mywindowid::reminderlogsort, "Oldest First", 16},
};

// The default branch serves the reminder-log menu. The logs are not re-sorted here: only logorder
// is stored and the list refilled.
void applysortchoice(const sortchoice &choice)
{
    switch (choice.menu) {
    case mywindowid::personalcontactsort:
        profileoptions.personalsort = choice.mode;
        sortpersonalcontacts(choice.mode);
        refreshlist("personalcontacts");
        break;
    case mywindowid::businesscontactsort:
        profileoptions.businesssort = choice.mode;
        sortbusinesscontacts(choice.mode);
        refreshlist("businesscontacts");
        break;
    default:
        profileoptions.logorder = choice.mode;
        refreshlist("reminderlogs");
        break;
    }
}

// Each instantiation is a plain argumentless function bound to one table row, which is the form a
// menucommand's command takes.
template <int choice> void choosesort()
{
    applysortchoice(sortchoices[choice]);
}

// The fold expression registers one command per index in table order, so each caption gets the
// instantiation for its own row.
template <int... choices> void registersortchoices(std::integer_sequence<int, choices...>)
{
    (addmenucommand({sortchoices[choices].menu, anymenucontext, sortchoices[choices].caption, choosesort<choices>}),
     ...);
}

// Any subview other than personal contacts gets the business sort menu.
void sortcontactspress(std::int16_t)
{
    opensortmenu(contactsubview == view::personalcontacts ? mywindowid::personalcontactsort
                                                          : mywindowid::businesscontactsort,
                 "sortcontacts");
}

void sortreminderlogspress(std::int16_t)
{
    opensortmenu(mywindowid::reminderlogsort, "sortreminderlogs");
}

// The Edit Options menu: its two items carry the undo and redo names, so
// they go by their place, not their caption.
void chooseedititem()
{
    // A highlighted item other than 0 or 1 does nothing.
    if (highlightedmywindowitem == 0)
        undolastaction();
    else if (highlightedmywindowitem == 1)
        redolastaction();
}

} // namespace

void processmenuitem(mywindowid::id menu, std::uint16_t context, std::string_view caption)
{
    // The menu is closed first, so it closes even when no command matches the caption.
    hidemywindow(openmywindow);
    // The reminder-log handler is tried only if the reminder handler declines. An item taken by
    // either ends the dispatch before the registry is searched.
    if (menu == mywindowid::optionsmenu && (choosereminderoptionmenuitem(optionmenucontext, caption) ||
                                            choosereminderlogoptionmenuitem(optionmenucontext, caption)))
        return;
    if (menu == mywindowid::editoptions) {
        chooseedititem();
        refreshmainwindow();
        return;
    }
    // Options menu items match on the global optionmenucontext, ignoring the context argument;
    // other menus use the argument.
    const std::uint16_t applies = menu == mywindowid::optionsmenu ? optionmenucontext : context;
    // The loop does not stop at the first match, so every matching entry runs. Both quiet-mode
    // captions map to the same command, so whichever caption is showing toggles quiet mode.
    for (int index = 0; index < menucommandcount(); ++index) {
        const menucommand &entry = menucommandat(index);
        if (entry.menu == menu && (entry.context == anymenucontext || entry.context == applies) &&
            menucaptionmatches(entry, caption))
            entry.command();
    }
}

void registermenucommands()
{
    for (const menucommand &entry : filecommands)
        addmenucommand(entry);
    // The sequence holds 0 to 7, one index per row of sortchoices.
    registersortchoices(std::make_integer_sequence<int, int(std::size(sortchoices))>{});
    // The sort buttons are press actions, not menu items. Each passes its element's name to
    // opensortmenu with the menu to open.
    addpressaction({"sortcontacts", nullptr, pressrule::nomywindow, sortcontactspress});
    addpressaction({"sortreminderlogs", nullptr, pressrule::nomywindow, sortreminderlogspress});
}
