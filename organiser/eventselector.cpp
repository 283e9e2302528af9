/*
 * Builds and drives the modal Special Event Manager window. The left list shows the packs of both
 * Events folders whose header category matches the one category button that is on; the right list
 * shows the installed table's names. Pressing a row shows that pack's header in the info area and
 * its five flags in the check boxes, and Update writes the boxes back into the pack. Add, Remove,
 * Clear and double clicks edit the installed table directly; prepareeventselector copies it first
 * so Cancel, Esc or the window's close can put it back. While the message window is open, only its
 * own OK answers.
 */
#include "organiser/eventselector.h"

#include "organiser/eventpacks.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/keys.h"
#include "skin/drawelements.h"
#include "skin/drawmywindows.h"
#include "skin/drawtextareas.h"
#include "skin/drawtextitems.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/hittest.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/windowlayout.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

eventselectorhostset eventselectorhost;
// eventselectorcancelcopy holds the installed table as it stood when the window was prepared;
// selectedeventlist names the list whose row was pressed last, or is empty.
eventselectorstate eventselectorkept;
fixedtable<std::string, installedeventpackcount> &eventselectorcancelcopy = eventselectorkept.cancelcopy;
std::string &selectedeventlist = eventselectorkept.selectedeventlist;

namespace
{

using namespace mainparts;

// The window and its two lists; the lists' places are the ones users know.
constexpr int windowwidth = 600;
constexpr int listtop = 90;
constexpr int listwidth = 210;
constexpr int availablex = 8;
// The installed list starts at 246 (8 + 210 + 28), leaving a 28-pixel gap between the lists.
constexpr int installedx = availablex + listwidth + 28;
// Ten rows of 12 pixels plus 3 between: buildeventselectorwindow puts the list bottom at 90 + 15 ×
// 10 + 10 = 250.
constexpr int listrows = 10;
constexpr int listrowheight = 12;
constexpr int listrowgap = 3;
constexpr int listtitley = 72;
// The category buttons stand in one column right of the lists.
constexpr int categoryx = 505;
constexpr int categorypitch = 22;
constexpr int buttongap = 8;
// The row of OK, Get More and Cancel stands this far above the bottom edge.
constexpr int bottomrowy = 30;

constexpr const char *availablelist = "availableevents";
constexpr const char *installedlist = "installedevents";

struct categorybutton {
    const char *name;
    const char *caption;
};
// The captions are compared exactly against a pack's Category value, so a pack whose category
// differs in spelling or case appears under no button.
constexpr categorybutton categorybuttons[eventpackcategorycount] = {
    {"categoryfacts", "Facts"},   {"categoryholidays", "Holidays"}, {"categorymovies", "Movies"},
    {"categorymusic", "Music"},   {"categoryother", "Other"},       {"categoryschool", "School"},
    {"categorysports", "Sports"},
};

// The five switches, in the order of the pack's header lines 7 to 11.
struct switchbox {
    const char *name;
    const char *caption;
    // A pointer to the header field lets one loop both show a pack's flags and collect the boxes'
    // states into the switches Update writes.
    std::uint8_t eventpackheader::*flag;
};
constexpr switchbox switchboxes[] = {
    {"showoncalendar", "Show on Calendar", &eventpackheader::showoncalendar},
    {"addtogeneralreminders", "Show in General Reminders", &eventpackheader::showingeneralreminders},
    {"showinnewdaygreeting", "Show in New Day Greeting (on event day)", &eventpackheader::showinnewdaygreeting},
    {"ndgcountdown", "Show New Day Greeting countdown (to next event)?", &eventpackheader::ndgcountdown},
    {"generatereminders", "Generate reminders for these events?", &eventpackheader::generatereminders},
};

// The three info lines, in the order of the captions Country, Region and Description.
constexpr const char *infoitems[] = {"eventcountry", "eventregion", "eventdescription"};

// Set by buildeventselectorwindow and used by drawing for the picture size; zero before the window
// is built.
int windowheight = 0;

std::int16_t element(std::string_view name)
{
    return findskinelement(name);
}

std::uint16_t stateof(std::string_view name)
{
    const std::int16_t index = element(name);
    // A name not found reads as state 0, and setstate ignores it.
    return index < 0 ? 0 : skinelements[index].state;
}

void setstate(std::string_view name, std::uint16_t state)
{
    const std::int16_t index = element(name);
    if (index >= 0)
        skinelements[index].state = state;
}

void setitem(std::string_view name, std::string_view text)
{
    const std::int16_t item = findtextitem(name);
    if (item >= 0)
        textitems[item].text = text;
}

void addbutton(std::string_view name, std::string_view caption, int x, int y, std::uint16_t togglekind)
{
    addskinelement(form::eventselector, noid, name, anchorplain, std::int16_t(x), std::int16_t(y),
                   imageslot::largerectangle, 0, 0, 1, togglekind, caption);
}

void addtext(std::string_view name, std::string_view text, int x, int y)
{
    addtextitem(form::eventselector, noid, name, text, std::int16_t(x), std::int16_t(y), 0, 0,
                skinsettings[skinline::itemcolour].colour, fontbold, skinsettings[skinline::commonfontheight].number);
}

// The selected row's text of a list; empty when none is selected.
std::string selectedname(std::string_view listname)
{
    const std::int16_t list = findlistbox(listname);
    if (list < 0)
        return {};
    const listbox &box = listboxes[list];
    // noid or a stale index past the row count both mean nothing is selected.
    if (box.selected == noid || box.selected >= box.count)
        return {};
    return box.rows[box.selected].text;
}

void deselect(std::string_view listname)
{
    const std::int16_t list = findlistbox(listname);
    if (list >= 0)
        listboxes[list].selected = noid;
}

void clearinfo()
{
    for (const char *item : infoitems)
        setitem(item, "");
    for (const switchbox &box : switchboxes)
        setstate(box.name, 0);
}

void showpackmessage(std::string_view title, std::string_view text)
{
    // Setting openmywindow is what makes the press and release handlers ignore everything but the
    // message's OK until it is closed.
    openmywindow = mywindowid::eventselectormessage;
    mywindows[mywindowid::eventselectormessage].title = title;
    setitem("eventselectorgeneralmessage", text);
    showmywindow(mywindowid::eventselectormessage);
}

bool compatible(const std::string &name)
{
    // The suffix is added here, so callers pass the bare name shown in the lists.
    if (eventpackcompatible(name + eventpacksuffix))
        return true;
    showpackmessage(incompatiblepacktitle, incompatiblepacktext);
    return false;
}

void refillinstalled()
{
    const std::int16_t list = findlistbox(installedlist);
    if (list < 0)
        return;
    clearlist(list, 0);
    // Each row's id is its slot index, and empty slots are left out.
    for (std::size_t slot = 0; slot < installedeventpacks.size(); ++slot)
        if (!installedeventpacks[slot].empty())
            addlistitem(list, std::uint16_t(slot), installedeventpacks[slot]);
    updatelistscrollbar(list);
}

void refillavailable()
{
    const std::int16_t list = findlistbox(availablelist);
    if (list < 0)
        return;
    clearlist(list, 0);
    // Every listed pack's file is read in full to learn its category; an unreadable pack is not
    // offered. The row id is its index in the sorted name list.
    const std::vector<std::string> names = listeventpacks();
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::optional<std::string> contents =
            readwholefile(eventpackpath(names[index] + eventpacksuffix), eventpackfilelimit);
        eventpackfile pack;
        if (!contents || !readeventpack(*contents, pack))
            continue;
        for (const categorybutton &button : categorybuttons)
            if (pack.header.category == button.caption && stateof(button.name) == 1)
                addlistitem(list, std::uint16_t(index), names[index]);
    }
    updatelistscrollbar(list);
}

// A row pressed in either list: its pack's header is shown, the other list
// loses its selection. A pack for a newer edition is refused with its
// message, and the pack shown before stays on show.
void eventrowpress(std::int16_t list, std::uint16_t row, std::uint8_t, std::int16_t, std::int16_t)
{
    const listbox &box = listboxes[list];
    // The other list loses its selection and this list becomes the one Update acts on, even if the
    // compatibility check below refuses the pack.
    deselect(box.name == availablelist ? installedlist : availablelist);
    selectedeventlist = box.name;
    const std::string name = box.rows[row].text;
    // On refusal the info and boxes of the previous pack stay shown, which is why
    // updateselectedpack checks compatibility again.
    if (!compatible(name))
        return;
    // Cleared before reading, so a pack that then fails to load leaves empty info and all boxes
    // off.
    clearinfo();
    eventpackheader header;
    if (!loadeventpackinfo(name + eventpacksuffix, header))
        return;
    setitem("eventcountry", header.country);
    setitem("eventregion", header.region);
    setitem("eventdescription", header.description);
    for (const switchbox &switchbox : switchboxes)
        setstate(switchbox.name, header.*switchbox.flag);
}

// A pack added from the available list; an incompatible one is refused with a message.
void addpack(const std::string &name)
{
    // Only an incompatible pack is reported; a bad name, one already installed or a full table
    // passes silently, and the list is refilled either way.
    if (installeventpack(name) == packinstall::incompatible)
        showpackmessage(incompatiblepacktitle, incompatiblepacktext);
    refillinstalled();
}

void addselectedpack()
{
    const std::string name = selectedname(availablelist);
    if (name.empty())
        return;
    addpack(name);
}

void removepack(const std::string &name)
{
    // Compaction shifts later rows up by one: removing "B" from "A", "B", "C" leaves "C" in B's
    // row.
    removeinstalledeventpackname(name);
    // The row the selection pointed at now shows another pack: Update must not touch it.
    deselect(installedlist);
    if (selectedeventlist == installedlist) {
        selectedeventlist.clear();
        clearinfo();
    }
    refillinstalled();
}

void updateselectedpack()
{
    // The name comes from whichever list was pressed last, so Update can rewrite a pack from
    // either list.
    const std::string name = selectedeventlist.empty() ? std::string() : selectedname(selectedeventlist);
    // A refused pack leaves another pack's switches on show: they are not
    // written into it, nor is a newer edition's pack rewritten at all.
    if (name.empty() || !compatible(name))
        return;
    eventpackheader switches;
    // Each box counts as on only at state 1; the other fields of switches stay default, and
    // updateeventpack takes only the five flags.
    for (const switchbox &box : switchboxes)
        switches.*box.flag = std::uint8_t(stateof(box.name) == 1 ? 1 : 0);
    updateeventpack(name + eventpacksuffix, switches);
}

void closeselector(bool accepted)
{
    // Cancel restores every slot from the copy; nothing is reloaded here, and OK keeps the edited
    // table as it is.
    if (!accepted)
        for (std::size_t slot = 0; slot < installedeventpacks.size(); ++slot)
            installedeventpacks[slot] = eventselectorcancelcopy[slot];
    // The calendar follows the edited list the next time the packs are laid
    // onto it, at the latest when the profile is loaded again.
    hideform(form::eventselector);
}

// The desktop answers once its opener has ended, by when the user may have
// left the window: the message then shows in the main window.
void morepackspagenotopened()
{
    if (formvisible(form::eventselector)) {
        // Said over the window the user looks at, which stays in front of the main one.
        showpackmessage(interneterrortitle, nowebbrowsertext);
        draweventselectorwindow();
        return;
    }
    // The main window gets the message through the general message box and is then refreshed to
    // show it.
    showgeneralmessage(interneterrortitle, nowebbrowsertext, 1);
    eventselectorhost.refreshmainwindow();
}

// A press on a scroll arrow of either list: the list moves a row.
bool scrollarrow(std::string_view name)
{
    for (const char *listname : {availablelist, installedlist}) {
        const std::string_view base(listname);
        // Element names are a list name plus "scrollup" or "scrolldown":
        // "installedeventsscrolldown" matches the second prefix and moves that list one row down.
        // A name with a prefix but another ending goes on to the next list.
        if (name.substr(0, base.size()) != base)
            continue;
        const std::int16_t list = findlistbox(listname);
        if (name.substr(base.size()) == "scrollup")
            scrolllistup(list, 1);
        else if (name.substr(base.size()) == "scrolldown")
            scrolllistdown(list, 1);
        else
            continue;
        return true;
    }
    return false;
}

void pressedelement(const std::string &name)
{
    // The category buttons act as one choice: the pressed one is set on, all others off, and the
    // available list is refilled for it.
    for (const categorybutton &button : categorybuttons)
        if (name == button.name) {
            for (const categorybutton &other : categorybuttons)
                setstate(other.name, name == other.name ? 1 : 0);
            refillavailable();
            return;
        }
    // The mouse-down handler toggles a check box before calling here, so state 0 means the
    // greeting was just turned off, and the countdown goes off with it. Pressing the countdown
    // either way turns the greeting on.
    if (name == "showinnewdaygreeting" && stateof(name) == 0)
        setstate("ndgcountdown", 0);
    else if (name == "ndgcountdown")
        setstate("showinnewdaygreeting", 1);
    else if (name == "updateeventdisplayoptions")
        updateselectedpack();
    else if (name == "addaventfile")
        addselectedpack();
    else if (name == "removeevent") {
        const std::string selected = selectedname(installedlist);
        if (!selected.empty())
            removepack(selected);
    } else if (name == "cleareventlist") {
        // Every slot is emptied at once; Cancel can still bring them back from the copy.
        clearinstalledevents();
        deselect(installedlist);
        refillinstalled();
    } else if (name == "refresheventfiles")
        refillavailable();
    else
        scrollarrow(name);
}

} // namespace

void buildeventselectorwindow()
{
    // Heights are derived top down: the list bottom is 250, the first button row sits 8 below it,
    // the info area starts one gap below that row's bottom, the options five text lines lower, and
    // the window ends seven lines after the options plus a button and the 30-pixel bottom margin.
    const int pitch = textarealinepitch();
    const int buttonheight = imageh(imageslot::largerectangle);
    const int listbottom = listtop + (listrowheight + listrowgap) * listrows + 10;
    const int infotop = listbottom + buttonheight + 2 * buttongap;
    const int optionstop = infotop + pitch * 5;
    windowheight = optionstop + pitch * 7 + buttonheight + bottomrowy;

    // Made when the window is first drawn: most runs never open it.
    eventselectorformimage = canvas();
    skinbitmaps.eventselectorbackground = canvas();
    setformsize(form::eventselector, windowwidth, windowheight);

    // The title's height follows whichever frame the skin gives small windows.
    const int titley = skinsettings[skinline::smallwindowsusecalculatorframe].flag != 0
                           ? skinsettings[skinline::smallwindowtitley].number
                           : skinsettings[skinline::titley].number;
    addtextitem(form::eventselector, noid, "eventselectortitle", "Special Event Manager", 10, std::int16_t(titley), 0,
                0, skinsettings[skinline::titlecolour].colour, fontbold,
                skinsettings[skinline::titlefontheight].number);
    addtext("available", "Available Event Packs", availablex, listtitley);
    addtext("installed", "Installed Event Packs", installedx, listtitley);
    addtext("selectevents", "Event Categories", categoryx - 25, listtitley);

    for (int index = 0; index < eventpackcategorycount; ++index)
        addbutton(categorybuttons[index].name, categorybuttons[index].caption, categoryx,
                  listtop + index * categorypitch, toggleoption);
    // Facts starts on, so the available list opens filtered to that category.
    setstate("categoryfacts", 1);

    for (const auto &[name, x] : {std::pair{availablelist, availablex}, std::pair{installedlist, installedx}})
        addlistbox(form::eventselector, noid, noid, noid, name, std::int16_t(x), std::int16_t(listtop),
                   std::int16_t(listwidth), std::int16_t(listrows), std::int16_t(listrowheight),
                   std::int16_t(listrowgap), 1, 0, 0, 1);
    const int buttonsy = listbottom + buttongap;
    const int buttonwidth = imagew(imageslot::largerectangle);
    addbutton("refresheventfiles", "Refresh", availablex, buttonsy, togglepush);
    addbutton("addaventfile", "Add", availablex + buttonwidth + buttongap, buttonsy, togglepush);
    addbutton("removeevent", "Remove", installedx, buttonsy, togglepush);
    addbutton("cleareventlist", "Clear", installedx + buttonwidth + buttongap, buttonsy, togglepush);

    const int columnwidth = 90;
    const areawriter info =
        openarea(form::eventselector, noid, noid, "eventinfo", 15, infotop, 2, 3, columnwidth, 5, 0);
    info.run("Event Info", fontbold);
    const char *captions[] = {"Country:", "Region:", "Description:"};
    for (int line = 0; line < 3; ++line) {
        info.caption(captions[line], 0, line);
        info.text(infoitems[line], "", 1, line, skinsettings[skinline::itemcolour].colour);
    }

    const areawriter options =
        openarea(form::eventselector, noid, noid, "eventdisplayoptions", 15, optionstop, 2, 5, 20, 5, 0);
    options.run("Event Display Options", fontbold);
    for (int line = 0; line < 5; ++line) {
        options.check(switchboxes[line].name, 0, line);
        options.caption(switchboxes[line].caption, 1, line);
    }

    const int bottomy = windowheight - bottomrowy - buttonheight;
    // Three buttons with two spaces of twice buttongap; with 80-pixel buttons the row is 272 wide
    // and starts at 300 − 136 = 164, with Get More at 260 and Cancel at 356.
    const int rowwidth = 3 * buttonwidth + 2 * buttongap * 2;
    const int left = windowwidth / 2 - rowwidth / 2;
    addbutton("accepteventselector", "OK", left, bottomy, togglepush);
    addbutton("downloadseps", "Get More", left + buttonwidth + 2 * buttongap, bottomy, togglepush);
    addbutton("canceleventselector", "Cancel", left + 2 * (buttonwidth + 2 * buttongap), bottomy, togglepush);
    // Update sits 25 pixels in from the right edge, 4 pixels below five text lines into the
    // options area.
    addbutton("updateeventdisplayoptions", "Update", windowwidth - 25 - buttonwidth, optionstop + pitch * 5 + 4,
              togglepush);
}

void draweventselectorwindow()
{
    // Nothing is drawn while painting is suspended, and an empty picture after
    // makeframedwindowpictures also stops the draw.
    if (paintingsuspended)
        return;
    makeframedwindowpictures(skinbitmaps.eventselectorbackground, eventselectorformimage, windowwidth, windowheight);
    canvas &picture = eventselectorformimage;
    if (picture.empty())
        return;
    // Layers go background, text areas, non-empty text items, shown elements, list boxes, then the
    // message window last so it lies over everything.
    picture.draw(0, 0, skinbitmaps.eventselectorbackground);
    picture.font.name = skinsettings[skinline::fontname].text;
    for (int area = 0; area < textareacount; ++area)
        if (textareas[area].inuse && textareas[area].formid == form::eventselector &&
            textareas[area].mywindowid == noid)
            drawtextarea(std::int16_t(area));
    for (int item = 0; item < textitemcount; ++item) {
        const textitem &record = textitems[item];
        if (!record.name.empty() && record.formid == form::eventselector && record.mywindowid == noid &&
            !record.text.empty())
            drawtextitem(std::int16_t(item));
    }
    for (int index = 0; index < skinelementcount; ++index) {
        const skinelement &part = skinelements[index];
        if (part.inuse == 1 && part.shown == 1 && part.formid == form::eventselector && part.mywindowid == noid)
            drawskinelement(std::int16_t(index), 0);
    }
    for (int list = 0; list < listboxcount; ++list)
        if (listboxes[list].inuse && listboxes[list].formid == form::eventselector && mywindowlistpainter)
            mywindowlistpainter(std::int16_t(list));
    if (openmywindow == mywindowid::eventselectormessage)
        drawmywindow(mywindowid::eventselectormessage);
    repaintform(form::eventselector);
}

void refilleventlists()
{
    refillavailable();
    refillinstalled();
}

void prepareeventselector()
{
    eventselectorhost.clearignoreprofileskin();
    // Any small window left open is closed first, since the press handlers compare elements
    // against openmywindow.
    if (openmywindow != noid)
        hidemywindow(openmywindow);
    openmywindow = noid;
    // The cancel copy is taken before anything in the window can change the installed table.
    for (std::size_t slot = 0; slot < installedeventpacks.size(); ++slot)
        eventselectorcancelcopy[slot] = installedeventpacks[slot];
    selectedeventlist.clear();
    deselect(availablelist);
    deselect(installedlist);
    refilleventlists();
    clearinfo();
    eventselectorhost.refreshmainwindow();
    // Centred horizontally on the main window and 5 pixels below its top.
    moveforminside(form::eventselector,
                   formleft(form::mainwindow) + formwidth(form::mainwindow) / 2 - formwidth(form::eventselector) / 2,
                   formtop(form::mainwindow) + 5);
    draweventselectorwindow();
}

void openeventselector()
{
    openeventselectorover(noid);
}

void openeventselectorover(mywindowid::id mywindow)
{
    // After showformmodal returns, a message still open in the selector is closed and the
    // requested small window, if any, is opened before the main window is shown again.
    prepareeventselector();
    showformmodal(form::eventselector);
    if (openmywindow == mywindowid::eventselectormessage)
        hidemywindow(openmywindow);
    openmywindow = noid;
    if (mywindow != noid) {
        openmywindow = mywindow;
        showmywindow(mywindow);
    }
    eventselectorhost.showmainwindow();
    eventselectorhost.refreshmainwindow();
}

void eventselectorformimageMouseDown(mousebutton button, int x, int y)
{
    // The window, its packs' rows included, answers the left button only.
    if (button != mousebutton::left)
        return;
    pressedelementname.clear();
    if (paintingsuspended)
        return;
    // Coordinates are clamped to the 16-bit range the skin lookups take, so a far-off point cannot
    // wrap.
    const std::int16_t px = std::int16_t(std::clamp(x, -32768, 32767));
    const std::int16_t py = std::int16_t(std::clamp(y, -32768, 32767));
    grablistscrollthumb(form::eventselector, px, py);
    // A grabbed scroll thumb takes the press; only otherwise do row clicks and click-scrolling
    // run.
    if (draggedlistbox == noid) {
        listrowclickandoptionmenus(form::eventselector, px, py, 0);
        scrolllistonclick(form::eventselector, px, py);
    }
    std::string name;
    getskinelementat(form::eventselector, px, py, 0, name);
    const std::int16_t index = element(name);
    // While the message is open only its own button answers.
    if (!name.empty() && index >= 0 && skinelements[index].mywindowid == openmywindow) {
        pressedelementname = name;
        skinelement &part = skinelements[index];
        // Check boxes flip; push and option buttons go to 1, shown as pressed or chosen.
        part.state = part.togglekind == togglecheck ? std::uint16_t(part.state ? 0 : 1) : std::uint16_t(1);
        pressedelement(name);
    }
    draweventselectorwindow();
}

void eventselectorformimageMouseUp(mousebutton button, int, int)
{
    if (button != mousebutton::left)
        return;
    releaselistthumbs();
    const std::string released = pressedelementname;
    pressedelementname.clear();
    const std::int16_t index = element(released);
    if (released.empty() || index < 0) {
        draweventselectorwindow();
        return;
    }
    // Push buttons pop back up on release; check and option states stay.
    if (skinelements[index].togglekind == togglepush)
        skinelements[index].state = 0;
    // The message's OK is tested before the blocking branch, so it alone closes the message.
    if (released == "eventselectorgeneralmessageok") {
        hidemywindow(mywindowid::eventselectormessage);
        openmywindow = noid;
    } else if (openmywindow == mywindowid::eventselectormessage) {
        // Nothing else answers while the message is open.
    } else if (released == "downloadseps") {
        // The callback runs only if the desktop reports that the page could not be opened.
        eventselectorhost.openmorepackspage(morepackspagenotopened);
    } else if (released == "canceleventselector") {
        // Closing returns at once because the hidden window needs no redraw.
        closeselector(false);
        return;
    } else if (released == "accepteventselector") {
        closeselector(true);
        return;
    }
    draweventselectorwindow();
}

void eventselectorformimageDblClick(int x, int y)
{
    pressedelementname.clear();
    if (openmywindow == mywindowid::eventselectormessage)
        return;
    for (const char *listname : {availablelist, installedlist}) {
        const std::int16_t list = findlistbox(listname);
        if (list < 0)
            continue;
        const listbox &box = listboxes[list];
        // The point must lie inside the list's box, edges included.
        if (x < box.x || x > box.x + box.width || y < box.y || y > box.y + box.height)
            continue;
        const std::int16_t row = listrowaty(list, y);
        // A double click past the last row ends here without adding, removing or redrawing.
        if (row < 0 || row >= box.count)
            return;
        const std::string name = box.rows[row].text;
        // A double click on an available pack installs it and one on an installed pack removes it.
        if (std::string_view(listname) == availablelist) {
            addpack(name);
        } else {
            removepack(name);
        }
        break;
    }
    draweventselectorwindow();
}

void eventselectorFormKeyDown(std::uint16_t key)
{
    // Its message's OK while it is up (Enter or Esc), else Esc is the window's Cancel.
    if (const std::string_view ok = okanswerofkey(mywindowid::eventselectormessage, key); !ok.empty())
        pressedelementname = ok;
    else if (key == keyescape)
        pressedelementname = "canceleventselector";
    else
        return;
    // The key becomes a release of the chosen button, so keys and clicks take the same path;
    // pressedelementname is read there.
    eventselectorformimageMouseUp(mousebutton::left, 0, 0);
}

formhandlers eventselectorhandlers()
{
    formhandlers handlers;
    // On show, both lists' scroll bars are brought up to date before the first draw.
    handlers.show = [] {
        for (const char *listname : {availablelist, installedlist})
            updatelistscrollbar(findlistbox(listname));
        draweventselectorwindow();
        eventselectorhost.refreshmainwindow();
    };
    handlers.press = eventselectorformimageMouseDown;
    handlers.release = eventselectorformimageMouseUp;
    handlers.doubleclick = [](mousebutton button, int x, int y) {
        if (button == mousebutton::left)
            eventselectorformimageDblClick(x, y);
    };
    handlers.move = [](int, int y) {
        eventselectorhost.pointermoved();
        // Redraws only when a thumb is being dragged and has moved.
        if (draglistthumb(std::int16_t(std::clamp(y, -32768, 32767))))
            draweventselectorwindow();
    };
    handlers.wheel = [](int x, int y, int rows) {
        if (scrolllistatpoint(form::eventselector, std::int16_t(x), std::int16_t(y), rows))
            draweventselectorwindow();
    };
    handlers.keydown = [](int key, bool, bool) {
        // Keys without a virtual code are ignored.
        if (const int code = virtualkeycode(key); code > 0)
            eventselectorFormKeyDown(std::uint16_t(code));
    };
    // The window manager's close is a Cancel.
    handlers.closerequest = [] { closeselector(false); };
    return handlers;
}

void registereventselector()
{
    addmenucommand({mywindowid::fileoptions, anymenucontext, "Event Manager", openeventselector});
    // Both lists send row presses to eventrowpress, which tells them apart by the list's name.
    addlistrowpress({availablelist, eventrowpress, true});
    addlistrowpress({installedlist, eventrowpress, true});
}

packinstall installeventpack(std::string_view name)
{
    // Checks run in order: name, then the file's version, then duplicates, then a free slot; the
    // duplicate check here gives its own result where installeventpackname would only return
    // false.
    if (!ispackname(name))
        return packinstall::badname;
    // A pack that cannot be read passes this test, as eventpackcompatible lets it through.
    if (!eventpackcompatible(std::string(name) + eventpacksuffix))
        return packinstall::incompatible;
    if (std::find(installedeventpacks.begin(), installedeventpacks.end(), name) != installedeventpacks.end())
        return packinstall::alreadyinstalled;
    return installeventpackname(name) ? packinstall::installed : packinstall::full;
}

void reseteventselectorstate()
{
    // Replacing the whole object keeps the two reference names bound to it.
    eventselectorkept = eventselectorstate{};
}
