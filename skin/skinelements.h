// The two tables every skinned window hangs on: skin elements (buttons, check
// boxes, tabs, pictures) and mywindows (boxes drawn inside a window), with the
// reset of every part table and the centring rules of the window definitions.
#pragma once

#include "platform/canvas.h"
#include "platform/typedid.h"
#include "skin/fixedtable.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/viewids.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr int skinelementcount = 550;
constexpr int mywindowcount = 66;
constexpr int mywindowitemcount = 50;

// Anchor modes of a skin element.
constexpr std::uint16_t anchorplain = 0;
constexpr std::uint16_t anchorclosebutton = 1; // sits at the top-right corner of its mywindow
constexpr std::uint16_t anchorscrollarrow = 2; // left hidden by showmywindow

// Toggle kinds of a skin element.
constexpr std::uint16_t togglepush = 0;   // pressed at the press, up again at the release
constexpr std::uint16_t togglecheck = 1;  // each press flips it
constexpr std::uint16_t toggleoption = 2; // pressed at the press and stays so

struct skinelement {
    std::int16_t x = 0; // absolute on the host picture, also inside a mywindow
    std::int16_t y = 0;
    std::int16_t image = 0;          // index in the skin image list
    std::int16_t pressedimage = 0;   // image + 1, drawn while state is not 0
    std::int16_t alternateimage = 0; // drawn while disabled
    form::id formid = form::mainwindow;
    mywindowid::id mywindowid = noid;
    view::id viewid = noid;
    std::uint16_t anchormode = anchorplain;
    std::uint16_t state = 0; // 0 up, 1 pressed or ticked
    std::uint16_t togglekind = togglepush;
    std::uint8_t shown = 0;
    std::uint8_t disabled = 0;
    std::uint8_t inuse = 0;
    std::string name;
    std::string caption;
    std::string secondtext;
};

struct mywindow {
    std::int16_t x = 0; // absolute on the host picture
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t itemx = 0;      // relative to the mywindow
    std::int16_t firstitemy = 0; // relative to the mywindow
    std::int16_t itemcount = 0;  // 0-50
    // Unsigned so that the "no icon" value reads as noid wherever it is compared.
    std::uint16_t iconx = noid;
    // Where the box's definition put the icon: its column stays while iconx
    // says no icon is shown.
    std::uint16_t iconcolumn = noid;
    std::int16_t icony = 0;
    std::uint16_t selecteditem = noid;
    form::id formid = form::mainwindow;
    std::uint8_t defined = 0;
    std::uint8_t visible = 0;
    std::string items[mywindowitemcount]; // "-" is a separator line
    std::string title;
    canvas icon;
    canvas frame;
    canvas highlightbar;
    std::uint8_t bitmapsstale = 0; // 1: frame and bar are built again before they are drawn
    // The button Esc presses, the box's own way out (Cancel, Close or OK);
    // empty for a box that Esc simply hides.
    std::string escapebutton;
};

extern fixedtable<skinelement, skinelementcount> skinelements;
extern fixedtable<mywindow, mywindowcount> mywindows;

// What the feature that owns a mywindow says of it once at start-up, which the
// toolkit follows wherever it draws or clears the box. Kept apart from the
// mywindow's record, which every skin load clears and defines afresh.
struct mywindowtraits {
    // Drawn again over the main window's free-standing fields while open (the
    // preference boxes, which cover the window's fields).
    bool coversfields = false;
    // Two dividing lines across the frame under the tabs (the preference boxes).
    bool tabdividers = false;
    // The item selected again whenever the part tables are cleared; noid:
    // none (the converter's menus start on their first entry).
    std::uint16_t startitem = noid;
    // Above 0: an outline this tall from the top of the items, round the
    // icon's column 5 pixels wider than the icon each side, drawn whether or
    // not an icon shows (the skin chooser's preview frame).
    std::int16_t iconoutlineheight = 0;
};
void setmywindowtraits(mywindowid::id id, const mywindowtraits &traits);
// The traits registered for the mywindow; the defaults for one without.
const mywindowtraits &traitsofmywindow(mywindowid::id id);

// The main window's mywindows beside their table, given up whole by
// resetskinelementsstate (the tables keep their own reset).
struct skinelementsstate {
    mywindowid::id openmywindow = noid;           // the open mywindow of the main window
    mywindowid::id previousmywindow = noid;       // reopened when the general message closes
    std::uint16_t highlightedmywindowitem = noid; // item of the open mywindow under the pointer
    std::uint8_t mywindowclosedflag = 0;          // a mywindow was closed during this press
    std::uint8_t mywindowopenedflag = 0;          // a mywindow was opened during this press
};
extern skinelementsstate skinelementskept;
void resetskinelementsstate();

// The names the program uses, into skinelementskept.
extern mywindowid::id &openmywindow;
extern mywindowid::id &previousmywindow;
extern std::uint16_t &highlightedmywindowitem;
extern std::uint8_t &mywindowclosedflag;
extern std::uint8_t &mywindowopenedflag;

// Fills the first free slot and returns it; a full table adds nothing (-1).
// Inside a mywindow the position is made absolute (close buttons and centred
// elements are placed by rule).
std::int16_t addskinelement(form::id formid, mywindowid::id mywindowid, std::string_view name, std::uint16_t anchormode,
                            std::int16_t x, std::int16_t y, std::int16_t image, std::int16_t alternateimage,
                            std::uint8_t centre, std::uint8_t shown, std::uint16_t togglekind,
                            std::string_view caption);
// The first slot not in use; -1 when the table is full.
std::int16_t firstfreeskinelement();

// Index of the first element in use with exactly this name; -1 when none.
std::int16_t findskinelement(std::string_view name);
void showskinelement(std::string_view name);
void hideskinelement(std::string_view name);
void removeskinelement(std::string_view name);
// Frees one slot as removeskinelement frees the element it finds.
void freeskinelement(std::int16_t element);

void showmywindow(mywindowid::id id);
void hidemywindow(mywindowid::id id);
// A menu dropped from its button (a large rectangle): the menu's right edge
// level with the button's, its top at the button's foot. Nothing when no
// element has the name.
void dropmywindowfrom(mywindowid::id id, std::string_view button);
// A sort menu dropped from its button and opened with nothing chosen.
void opensortmenu(mywindowid::id menu, std::string_view button);
// Deletes a mywindow with its fields, lists, elements, areas and texts.
void removemywindow(mywindowid::id id);

// The toolkit's own tables (skin elements, mywindows, text fields, text
// items, text areas and captions, list boxes) emptied; the application's
// reset (resetskintables, shell/skinload.h) calls it with its own.
void clearparttables();

// a div 2 - b div 2: the offset that centres a span of size b in one of size a.
std::int16_t centreoffset(std::int16_t a, std::int16_t b);
// The position of the k-th (1-based) of n equal items, the row centred in a span.
std::int16_t centreditemposition(std::int16_t n, std::int16_t k, std::int16_t width, std::int16_t gap,
                                 std::int16_t span, std::int16_t start);
