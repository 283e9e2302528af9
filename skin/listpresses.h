// The presses a list takes before anything else sees them: its slider's thumb
// and track, the row under the pointer and the wheel; the table through which
// the feature that owns a list acts on a pressed row; and the option menu a
// row's right press opens at the pointer.
#pragma once
#include "skin/formids.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the list presses keep between a press and its release, given up whole
// by resetlistpressesstate.
struct listpressesstate {
    // The list whose thumb is held; noid while none is.
    std::uint16_t draggedlistbox = noid;
    // The record of the row pressed last: a daily or general slot, a to-do, a
    // contact or a bill (the bill whose transactions "billtransactions" shows).
    std::uint16_t selectedrecord = 0;
    std::string pressedlistname; // the list whose row was pressed last
    // What the release does for the row a left press chose (openaction below).
    std::uint16_t pendingopenaction = noid;
    // What the release does for a press on a row's check column (rowaction below).
    std::uint16_t pendingrowaction = noid;
    std::uint16_t pressedrow = noid;        // the pressed search result or reminder-log entry
    std::uint16_t optionmenucontext = noid; // the list the open option menu belongs to (menucontext below)
    std::uint8_t skiprowpressonce = 0;      // the next press leaves the rows alone
};
extern listpressesstate listpresseskept;
void resetlistpressesstate();

// The names the program uses, into listpresseskept.
extern std::uint16_t &draggedlistbox;
extern std::uint16_t &selectedrecord;
extern std::string &pressedlistname;
extern std::uint16_t &pendingopenaction;
extern std::uint16_t &pendingrowaction;
extern std::uint16_t &pressedrow;
extern std::uint16_t &optionmenucontext;
extern std::uint8_t &skiprowpressonce;

namespace openaction
{
constexpr std::uint16_t daily = 1;
constexpr std::uint16_t general = 3;
constexpr std::uint16_t todo = 4;
constexpr std::uint16_t contact = 5;
constexpr std::uint16_t bill = 11;
constexpr std::uint16_t searchresult = 15;
constexpr std::uint16_t logentry = 16;
} // namespace openaction

namespace rowaction
{
constexpr std::uint16_t general = 3; // delete a general reminder
constexpr std::uint16_t todo = 4;    // cross a to-do off, or delete it
constexpr std::uint16_t personalcontact = 6;
constexpr std::uint16_t businesscontact = 7;
constexpr std::uint16_t bill = 11;        // a bill's quick payment
constexpr std::uint16_t transaction = 12; // delete a transaction
} // namespace rowaction

namespace menucontext
{
constexpr std::uint16_t daily = 1;
constexpr std::uint16_t general = 3;
constexpr std::uint16_t todo = 4;
constexpr std::uint16_t personalcontact = 6;
constexpr std::uint16_t businesscontact = 7;
constexpr std::uint16_t bill = 11;
constexpr std::uint16_t transaction = 12;
constexpr std::uint16_t searchresult = 15;
constexpr std::uint16_t logentry = 16;
} // namespace menucontext

// A feature's handling of a press on a row of its list. The selected row is
// already set to the row under the pointer (it may lie past the last row);
// the handler decides what it means, and sets it back to noid when nothing.
struct listrowpress {
    const char *name; // the list's name
    void (*press)(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton, std::int16_t x, std::int16_t y);
    // A press on a row with no text, or past the last row, leaves the list as
    // it was (its selection, the pressed list) and does not reach the handler.
    bool emptyrowsignored = false;
};

constexpr int maxlistrowpresses = 24;

// Appends the entry; false when it has no name or handler, its list already
// has one, or the table is full.
bool addlistrowpress(const listrowpress &entry);
const listrowpress *findlistrowpress(std::string_view name);

// A feature's handling of a press on the column of icons beside its list's
// rows (a tick, cross-off, pay or delete icon). The column starts at the x of
// Skin.mas line 31 and is as wide as the icon's image; the row is the one
// under the pointer, which may lie past the last row.
struct listcheckcolumn {
    const char *name; // the list's name
    int iconimage;    // the image slot that gives the column's width
    void (*press)(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton);
};

// Appends the entry; false when it has no name or handler, its list already
// has one, or the table is full.
bool addlistcheckcolumn(const listcheckcolumn &entry);
// A press on the main window: the first list in the view whose check column
// lies under the point takes it, while no mywindow is open and none was
// closed by this press. True when one did.
bool listcheckcolumnpress(std::int16_t x, std::int16_t y, std::uint8_t rightbutton);

// The pixel offset of the list's mywindow (0, 0 for a list in no mywindow).
struct listorigin {
    int x = 0;
    int y = 0;
};
listorigin listoriginof(std::int16_t list);

// The row under a press at y: counted from the list's top row, 5 pixels of
// margin above the first row; the division truncates towards zero, so a
// press on the margin is the top row.
std::int16_t listrowaty(std::int16_t list, int y);

// The record row shows (its source index); noid for a row past the last.
std::uint16_t listrowsource(std::int16_t list, std::uint16_t row);

// Whether the list on this form is the one a press there may concern: in
// use, of the open mywindow, and on the main window in the view (and contact
// sub-view) showing when it lies in no mywindow.
bool listtakespresses(form::id formid, std::int16_t list);

// The first list of the form whose thumb lies under the point becomes
// draggedlistbox, with the pointer's offset from the thumb's top.
void grablistscrollthumb(form::id formid, std::int16_t x, std::int16_t y);
// Selects the row under the point in the first list that takes the press and
// hands it to the list's owner. rightbutton 1 for a right press.
void listrowclickandoptionmenus(form::id formid, std::int16_t x, std::int16_t y, std::uint8_t rightbutton);
// Pages the first list whose track is hit above or below its thumb.
void scrolllistonclick(form::id formid, std::int16_t x, std::int16_t y);
// Follows the pointer with the held thumb: the top row follows the thumb,
// which stays on its track. Returns true when a thumb is held.
bool draglistthumb(std::int16_t y);
// Lets go of every thumb.
void releaselistthumbs();
// The wheel over a list (its rows or its slider): scrolls it by rows (up
// when negative) as its arrows would. Returns true when a list took it.
bool scrolllistatpoint(form::id formid, std::int16_t x, std::int16_t y, int rows);
// Scrolls the list until the row is visible: the last visible row when it
// lay below, the first when it lay above.
void scrolllisttorow(std::int16_t list, std::int16_t row);

// The option menu of a context, before it is placed.
constexpr int optionmenumaxitems = 13;
struct optionmenu {
    std::string title = "Options";
    std::string items[optionmenumaxitems] = {"Delete"};
    std::int16_t itemcount = 1;
    std::int16_t width = 150;
    std::int16_t height = 55;
};
// Where a menu opened by a press at (x, y) sits: a little up and left of the
// pointer, moved back inside a window of the given size.
struct menuposition {
    std::int16_t x = 0;
    std::int16_t y = 0;
};
menuposition optionmenuposition(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                int windowwidth, int windowheight);
// Defines the option menu anew from the menu, places it at the pointer and
// opens it with nothing highlighted.
void openoptionmenu(std::uint16_t context, std::int16_t x, std::int16_t y, const optionmenu &menu);
// The width of the wide option menus: "Delete All This Month" in the main
// picture's font, with room for the bar's margins.
std::int16_t wideoptionmenuwidth();
