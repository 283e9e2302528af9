// The press and release tables of the main window: element name to handler,
// in the order the dispatch (shell/pressdispatch, shell/releasedispatch) tries
// them. The shell adds its own entries and has each feature add the entries
// of its windows from the feature's registration, in the order the behaviour
// needs. A name already in a table is not added again, so registering twice
// changes nothing. Beside them, the menus a feature closes its own way.
#pragma once

#include "skin/mywindowids.h"

#include <cstdint>
#include <string_view>

// nomywindow: the entry acts only while no mywindow is open.
enum class pressrule : std::uint8_t { always, nomywindow };

struct pressaction {
    const char *name;
    const char *lastmember; // the last member of a family; nullptr for one element
    pressrule rule;
    void (*action)(std::int16_t member); // member number in a family, else the element
};

enum class releaserule : std::uint8_t { always, unclosed };

struct releaseaction {
    const char *name;
    releaserule rule;
    void (*action)();
    const char *lastmember = nullptr; // the last member of a family; the action reads which from pressedelementname
};

// A registration table out of room is a fault of the build, not of the
// user's data: it stops the program at start-up with the table's name, where
// a silently dropped entry would leave a button or command dead.
[[noreturn]] void registrationtablefull(const char *table);

constexpr int maxpressactions = 128;
constexpr int maxreleaseactions = 128;

// Appends the entry; false when its name is empty or already there, or the table is full.
bool addpressaction(const pressaction &entry);
bool addreleaseaction(const releaseaction &entry);

// Check boxes a feature refuses to tick while its other choices forbid it:
// the press leaves the box unticked and runs none of its press entries, and
// the rule, which answers true, has told the user why. A press that unticks
// a box is never refused.
struct tickrefusal {
    const char *name;
    bool (*refused)();
};

constexpr int maxtickrefusals = 16;

// Appends the entry; false when its name is empty or already there, or the table is full.
bool addtickrefusal(const tickrefusal &entry);
// Whether the tick of the named box is refused now (its rule has said why).
bool tickrefused(std::string_view name);

int pressactioncount();
const pressaction &pressactionat(int entry); // entry 0 .. pressactioncount() - 1
int releaseactioncount();
const releaseaction &releaseactionat(int entry); // entry 0 .. releaseactioncount() - 1

// Menus that Esc and a press outside close through their feature's handler,
// which hides the menu and shows again the box it was opened from (the
// converter's unit menus). Ranges do not overlap; the menus the shell closes
// by hiding them alone are in its own tables.
struct menuclosing {
    mywindowid::id first; // mywindow ids first .. last
    mywindowid::id last;
    void (*close)(mywindowid::id id);
};

constexpr int maxmenuclosings = 16;

// Appends the entry; false when it has no handler, its range is empty or
// overlaps one already there, or the table is full.
bool addmenuclosing(const menuclosing &entry);
// The entry whose range holds the mywindow; nullptr when none does.
const menuclosing *findmenuclosing(mywindowid::id id);

// The commands of menu items: the menu (mywindow id), the context the item
// means this command in and its caption. The option menu of list rows takes
// its context from the list it was opened on, every other menu from the view.
// Features add the commands of their own menus; the dispatch runs every entry
// that matches, in table order.
constexpr std::uint16_t anymenucontext = 0xFFFF;

struct menucommand {
    std::uint16_t menu;
    std::uint16_t context; // anymenucontext: in every context
    const char *caption;
    void (*command)();
};

constexpr int maxmenucommands = 128;

// Appends the entry; false when it has no caption or command, the same menu,
// context and caption are already there, or the table is full.
bool addmenucommand(const menucommand &entry);
int menucommandcount();
const menucommand &menucommandat(int entry); // entry 0 .. menucommandcount() - 1
// Whether a chosen item is the command's: the same caption, or, for a caption
// that ends inside quotes (Delete All Matches For '), any item that begins
// with it and closes the quote (the menu names the row it was opened on).
bool menucaptionmatches(const menucommand &entry, std::string_view caption);
