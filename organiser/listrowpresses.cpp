/*
 * Turns presses on the organiser's list rows and check columns into actions.
 * registerorganiserlistpresses hands each list's row and column handlers to the toolkit's tables.
 * Each handler maps the pressed row to its record through listrowsource, clears the list's
 * selection when no record lies there, and otherwise sets selectedrecord. A left press either
 * opens an inline editor directly or arms pendingopenaction or pendingrowaction for what follows;
 * a right press builds an optionmenusituation and opens that context's option menu. The to-do
 * folder double click and the Advanced Copy time pick keep their state in rowpresses between
 * presses, and pickcopytime and the caption helpers also serve the copy window.
 */
#include "organiser/listrowpresses.h"
#include "organiser/reminderslots.h"
#include "skin/imageslots.h"

#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/optionmenus.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderlogview.h"
#include "organiser/search.h"
#include "organiser/todos.h"
#include "skin/deferredactionids.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

// One shared state object; the names below are references bound to its members, so
// resetlistrowpressesstate assigning a fresh object resets what every name sees without rebinding
// them.
listrowpressesstate rowpresses;
std::uint16_t &folderclickcount = rowpresses.folderclickcount;
std::uint8_t &todofolderpressed = rowpresses.todofolderpressed;
std::uint16_t &pressedtodofolder = rowpresses.pressedtodofolder;
std::uint8_t &todofoldertoggled = rowpresses.todofoldertoggled;
copytimepickstate &copytimepick = rowpresses.copytimepick;

void resetlistrowpressesstate()
{
    rowpresses = listrowpressesstate{};
}

namespace
{

// The presses on a folder row that count as one double click.
constexpr std::uint16_t folderdoubleclickms = 500;

// Sets a text field's text by name; a name the skin lacks is ignored.
void setfieldtext(const char *name, std::string_view text)
{
    const std::int16_t field = findtextfield(name);
    if (field >= 0)
        textfields[field].text = text;
}

// The same for a text item: a missing item is ignored.
void settextitem(const char *name, const std::string &text)
{
    const std::int16_t item = findtextitem(name);
    if (item >= 0)
        textitems[item].text = text;
}

void clearselection(std::int16_t list)
{
    listboxes[list].selected = noid;
}

// The option menu's inputs common to every context: what the clipboard holds, so Paste can be
// offered, and the widths the menu is laid out against. Callers add their row's own flags before
// opening.
optionmenusituation situationfor(std::uint16_t context)
{
    optionmenusituation situation;
    situation.context = context;
    situation.clipboardkind = organiserhost.clipboardkind();
    situation.widewidth = wideoptionmenuwidth();
    situation.windowwidth = programformimage.width();
    return situation;
}

void openmenu(const optionmenusituation &situation, std::int16_t x, std::int16_t y)
{
    openoptionmenu(situation.context, x, y, optionmenufor(situation));
}

// selectedday indexes daytable, so the handlers that read a day's slots check it lies within the
// table first.
bool validday()
{
    return selectedday >= 0 && selectedday < daytablesize;
}

// The hour row of a daily slot's time, and whether the time is off the hour.
void selectdailytime(const dailyreminder &slot)
{
    // Example: 1435 selects the 1400 row and marks it off the hour; 1400 marks it on the hour.
    selectedtime = std::uint16_t(slot.time / 100 * 100);
    dailyrownotonhour = slot.time % 100 != 0 ? 1 : 0;
}

// One minute past the end of an hour is the next hour; one minute before
// one is the last minute of the hour before.
std::int16_t minutebefore(std::int16_t time)
{
    // Example: 1400 gives 1399, whose minutes 99 are past 59, so the result is 1359; 1430 gives
    // 1429 as it stands.
    const std::int16_t before = std::int16_t(time - 1);
    return before % 100 > 59 ? std::int16_t(time / 100 * 100 - 100 + 59) : before;
}

std::int16_t minuteafter(std::int16_t time)
{
    const std::int16_t after = std::int16_t(time + 1);
    // Example: 1459 gives 1460, whose minutes 60 are past 59, so the result is 1500.
    return after % 100 > 59 ? std::int16_t(after / 100 * 100 + 100) : after;
}

// Shows one end of the copy range on its caption element and AM/PM text item, and moves
// selectedtime to that end's hour row.
void showcopytime(const char *element, const char *ampm, std::int16_t time)
{
    selectedtime = std::uint16_t(time / 100 * 100);
    const std::int16_t index = findskinelement(element);
    if (index >= 0)
        skinelements[index].caption = copytimecaption(time);
    settextitem(ampm, copytimeampm(time));
}

void copytimerowpress(std::uint16_t slotindex)
{
    selectedrecord = slotindex;
    // Bit 0 of changed means the start time moved, bit 1 the finish time; only the ends that moved
    // are redrawn here.
    const int changed = pickcopytime(copytimepick, daytable[selectedday].daily[slotindex].time);
    if (changed & 1)
        showcopytime("repeatfromtime", "fromampm", copytimepick.fromtime);
    if (changed & 2)
        showcopytime("repeattotime", "toampm", copytimepick.totime);
    // The picked end is shown last, so selectedtime is its hour.
    if (copytimepick.start)
        showcopytime("repeatfromtime", "fromampm", copytimepick.fromtime);
    else
        showcopytime("repeattotime", "toampm", copytimepick.totime);
    copytimepick.picked = 1;
}

void dailyrowpress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton, std::int16_t x, std::int16_t y)
{
    const std::uint16_t slotindex = listrowsource(list, row);
    // Every hour has its row, so a press below the last row is on no time.
    if (slotindex >= dailyslotcount || !validday()) {
        clearselection(list);
        return;
    }
    // While the Advanced Copy window is picking a start or finish time, the press feeds that pick
    // instead of opening the editor or a menu.
    if (copytimepick.start || copytimepick.finish) {
        copytimerowpress(slotindex);
        return;
    }
    const dailyreminder &slot = daytable[selectedday].daily[slotindex];
    selectedrecord = slotindex;
    selectdailytime(slot);
    // A right press only selects the slot and offers its menu, carrying the priority flag the menu
    // shows.
    if (rightbutton) {
        optionmenusituation situation = situationfor(menucontext::daily);
        situation.highpriority = slot.highpriority != 0;
        openmenu(situation, x, y);
        return;
    }
    settextitem("reminderediterror", "");
    pendingopenaction = openaction::daily;
    // The minutes go into partialmins with two digits: a time of 905 gives 5, written 05.
    const int minutes = slot.time % 100;
    setfieldtext("partialmins", (minutes < 10 ? "0" : "") + std::to_string(minutes));
    // An empty slot opens the editor on placeholder text rather than blank.
    openinlineeditor(mywindowid::dailyeditor, "dailyremindertext",
                     slot.text.empty() ? std::string_view("New Reminder") : slot.text.view());
}

// The general slot a row stands for: its own slot, or below the last row the
// first free slot (slots are kept compact, so that is where a new one goes).
std::uint16_t generalslotofrow(std::int16_t list, std::uint16_t row)
{
    const std::uint16_t source = listrowsource(list, row);
    // A row with its own slot, or a day outside the table, keeps listrowsource's answer; only a
    // press below the last row on a valid day looks for a free slot.
    if (source != noid || !validday())
        return source;
    const std::int16_t slot = firstfreegeneralslot(selectedday);
    // A full day has no free slot, so the press lands on no slot and the caller clears the
    // selection.
    return slot < 0 ? std::uint16_t(noid) : std::uint16_t(slot);
}

void generalrowpress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton, std::int16_t x, std::int16_t y)
{
    const std::uint16_t slotindex = generalslotofrow(list, row);
    if (slotindex >= generalslotcount) {
        clearselection(list);
        return;
    }
    const generalreminder &slot = daytable[selectedday].general[slotindex];
    if (rightbutton) {
        optionmenusituation situation = situationfor(menucontext::general);
        // An empty slot offers a menu only when the clipboard holds a general reminder, since
        // Paste is then all it could do.
        if (slot.text.empty() && situation.clipboardkind != menucontext::general) {
            clearselection(list);
            return;
        }
        selectedrecord = slotindex;
        situation.emptyslot = slot.text.empty();
        situation.specialevent = slot.specialevent != 0;
        situation.highpriority = slot.highpriority != 0;
        openmenu(situation, x, y);
        return;
    }
    pendingopenaction = openaction::general;
    selectedrecord = slotindex;
    // generalslotopening decides whether the press opens nothing, refuses a special event, starts
    // a new reminder or edits the slot's text.
    const generalopening opening = generalslotopening(selectedday, std::int16_t(slotindex));
    if (opening == generalopening::none)
        return;
    if (opening == generalopening::specialevent) {
        // A special event is refused: the pressed list name and selection are dropped and the list
        // redrawn before the message shows.
        pressedlistname.clear();
        clearselection(list);
        organiserhost.refreshlist("generalreminders");
        showgeneralmessage(attentiontitle, canteditspecialeventtext, 1);
        return;
    }
    const bool isnew = opening == generalopening::newreminder;
    mywindows[mywindowid::generaleditor].title = isnew ? "New General Reminder" : "Edit General Reminder";
    openinlineeditor(mywindowid::generaleditor, "generalremindertext",
                     isnew ? std::string_view("New General Reminder") : slot.text.view());
}

void todorowpress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton, std::int16_t x, std::int16_t y)
{
    const std::uint16_t entry = listrowsource(list, row);
    // Rows past the last entry read as this empty item, so the checks below need no separate
    // bounds test.
    static const todoitem noentry;
    const todoitem &item = entry < todocount ? todotable[entry] : noentry;
    if (rightbutton) {
        optionmenusituation situation = situationfor(menucontext::todo);
        // A press on no entry still opens the menu, flagged noentry, so its list-wide choices stay
        // available.
        if (item.text.empty()) {
            clearselection(list);
            situation.noentry = true;
        } else {
            selectedrecord = entry;
            situation.folder = item.isfolder != 0;
            situation.crossedoff = item.crossedoff != 0;
            situation.highlighted = item.highlighted != 0;
        }
        openmenu(situation, x, y);
        return;
    }
    pendingopenaction = openaction::todo;
    if (!item.isfolder && !todofoldertoggled) {
        todofolderpressed = 0;
        currenttodofolder = item.folder;
        setfieldtext("todofolder", item.folder);
        selectedrecord = entry;
        const std::string_view text = item.text.empty() ? std::string_view("New ToDo Item") : item.text.view();
        mywindows[mywindowid::generaleditor].title = item.text.empty() ? "New ToDo Item" : "Edit ToDo Item";
        openinlineeditor(mywindowid::generaleditor, "generalremindertext", text);
        return;
    }
    // Only a second press on the folder the first one hit makes a double
    // click; a quick press on another folder is a first press of its own.
    const bool secondpress = folderclickcount != 0 && todofolderpressed && pressedtodofolder == entry;
    todofolderpressed = 1;
    pressedtodofolder = entry;
    // The pressed folder's name becomes the current folder on either press.
    currenttodofolder = item.text;
    if (!secondpress) {
        setfieldtext("todofolder", item.text);
        folderclickcount = 1;
        // The deferred action ends the double-click window after 500 ms; a second press on this
        // folder before then still finds folderclickcount at 1.
        organiserhost.scheduledeferredaction(deferredaction::folderdoubleclick, folderdoubleclickms);
    } else {
        // The second press of a double click opens or closes the folder and
        // leaves it unselected; the release that follows opens no editor.
        folderclickcount = 0;
        clearselection(list);
        if (fliptodofolder(entry)) {
            todofoldertoggled = 1;
            organiserhost.refreshlist("todos");
        }
    }
}

// A found to-do is shown in its list: its folder opened, and the row that
// shows it becomes the result's record (rows, not entries, are what the
// jump to it scrolls to).
void selectfoundtodo(searchresult &result)
{
    // findtodofolder looks the found text up among the to-do entries; text not found there leaves
    // the result as it is.
    const std::int16_t entry = findtodofolder(result.text);
    if (entry < 0)
        return;
    openfolderofitem(std::uint16_t(entry));
    organiserhost.refreshlist("todos");
    const std::int16_t todos = findlistbox("todos");
    if (todos < 0)
        return;
    const listbox &box = listboxes[todos];
    // Rows are matched by text and the first match wins, searching only the rows the list box
    // holds; no match leaves selectedrecord and sourceindex unchanged.
    for (int row = 0; row < box.count && row < listboxrowcount; ++row)
        if (box.rows[row].text == result.text) {
            selectedrecord = std::uint16_t(row);
            result.sourceindex = std::int16_t(row);
            return;
        }
}

void searchrowpress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton, std::int16_t x, std::int16_t y)
{
    const std::uint16_t index = listrowsource(list, row);
    // A row past the result limit or on an empty result selects nothing.
    if (index >= searchresultlimit || searchresulttable[index].text.empty()) {
        clearselection(list);
        return;
    }
    searchresult &result = searchresulttable[index];
    // pressedrow keeps the result's index, while selectedrecord gets the record the result names.
    pressedrow = index;
    if (!rightbutton) {
        pendingopenaction = openaction::searchresult;
        if (result.kind == todoresultkind)
            selectfoundtodo(result);
        else
            selectedrecord = std::uint16_t(result.sourceindex);
        return;
    }
    // A right press on a to-do result selects its entry index, not its row; a text not found keeps
    // the previous selectedrecord.
    if (result.kind == todoresultkind) {
        const std::int16_t entry = findtodofolder(result.text);
        if (entry >= 0)
            selectedrecord = std::uint16_t(entry);
    } else {
        selectedrecord = std::uint16_t(result.sourceindex);
    }
    optionmenusituation situation = situationfor(menucontext::searchresult);
    situation.foundtext = result.text;
    // The menu gets the found text and its width, measured on the text with an apostrophe added.
    situation.foundtextwidth = std::int16_t(programformimage.textwidth(result.text + "'"));
    openmenu(situation, x, y);
}

// Messages, random reminders and the timer's and the bills' notes name nothing to jump to.
bool jumpablelogkind(std::int16_t kind)
{
    // Negative kinds and kinds from firstmessagekind up are refused, as are the three named kinds
    // below it.
    return kind >= 0 && kind < firstmessagekind && kind != timerexpiredkind && kind != transactionsarchivedkind &&
           kind != interestfreeendedkind;
}

void logrowpress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton, std::int16_t x, std::int16_t y)
{
    const std::uint16_t index = listrowsource(list, row);
    if (index >= reminderlogcount || reminderlog[index].text.empty()) {
        clearselection(list);
        return;
    }
    const reminderpopup &entry = reminderlog[index];
    // The entry is chosen in the log view on every press on a used row, left or right.
    choosereminderlogentry(index);
    if (rightbutton) {
        selectedrecord = index;
        openmenu(situationfor(menucontext::logentry), x, y);
        return;
    }
    // A left press jumps only from an entry still in use whose kind names an item; otherwise the
    // row is left unselected.
    if (!entry.inuse || !jumpablelogkind(entry.kind)) {
        clearselection(list);
        return;
    }
    pendingopenaction = openaction::logentry;
    pressedrow = index;
    // The entry's item index becomes the record the pending open action jumps to.
    selectedrecord = std::uint16_t(entry.item);
}

void contactrowpress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton, std::int16_t x, std::int16_t y,
                     std::uint16_t context)
{
    const std::uint16_t index = listrowsource(list, row);
    // A personal contact counts as present when it has a first name, a business contact when it
    // has a company name.
    const bool used = context == menucontext::personalcontact
                          ? index < personalcontactcount && !personalcontacttable[index].firstname.empty()
                          : index < businesscontactcount && !businesscontacttable[index].companyname.empty();
    if (!used) {
        clearselection(list);
        return;
    }
    selectedrecord = index;
    // A right press offers the contact menu; a left press arms the contact to open.
    if (rightbutton)
        openmenu(situationfor(context), x, y);
    else
        pendingopenaction = openaction::contact;
}

void personalrowpress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton, std::int16_t x, std::int16_t y)
{
    contactrowpress(list, row, rightbutton, x, y, menucontext::personalcontact);
}

void businessrowpress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton, std::int16_t x, std::int16_t y)
{
    contactrowpress(list, row, rightbutton, x, y, menucontext::businesscontact);
}

// The check columns. A row past the last has no record and changes nothing.

void dailytickpress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton)
{
    const std::uint16_t slot = listrowsource(list, row);
    if (rightbutton || slot >= dailyslotcount || !validday())
        return;
    selectedrecord = slot;
    // The slot is enabled or disabled at once and the list redrawn; nothing is left pending.
    flipdailyreminderenabled(std::int16_t(slot));
    organiserhost.refreshlist("dailyreminders");
}

void todocrossoffpress(std::int16_t list, std::uint16_t row, std::uint8_t)
{
    const std::uint16_t entry = listrowsource(list, row);
    // pressedrow is set even when the row has no entry, and the right button is not told apart
    // here.
    pressedrow = row;
    if (entry >= todocount)
        return;
    selectedrecord = entry;
    todoitem &item = todotable[entry];
    // Only a named item that is not a folder is marked for crossing off; the mark waits for the
    // pending row action.
    if (!item.text.empty() && !item.isfolder) {
        item.deletepressed = 1;
        pendingrowaction = rowaction::todo;
    }
}

void generaldeletepress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton)
{
    const std::uint16_t slot = listrowsource(list, row);
    if (rightbutton || slot >= generalslotcount || !validday())
        return;
    generalreminder &reminder = daytable[selectedday].general[slot];
    // Special events and empty slots can't be deleted and leave no record selected.
    if (reminder.specialevent || reminder.text.empty()) {
        selectedrecord = noid;
        return;
    }
    selectedrecord = slot;
    pressedlistname = "generalreminders";
    // The list keeps the pressed row selected while the delete is pending.
    listboxes[list].selected = std::uint16_t(row);
    reminder.deletepressed = 1;
    pendingrowaction = rowaction::general;
}

void contactdeletepress(std::int16_t list, std::uint16_t row, bool personal)
{
    const std::uint16_t index = listrowsource(list, row);
    // No name check is made here: any row within the table's count is marked.
    if (personal ? index >= personalcontactcount : index >= businesscontactcount)
        return;
    selectedrecord = index;
    pressedlistname = personal ? "personalcontacts" : "businesscontacts";
    listboxes[list].selected = std::uint16_t(row);
    (personal ? personalcontacttable[index].deletemark : businesscontacttable[index].deletemark) = 1;
    pendingrowaction = personal ? rowaction::personalcontact : rowaction::businesscontact;
}

void personaldeletepress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton)
{
    if (!rightbutton)
        contactdeletepress(list, row, true);
}

void businessdeletepress(std::int16_t list, std::uint16_t row, std::uint8_t rightbutton)
{
    if (!rightbutton)
        contactdeletepress(list, row, false);
}

} // namespace

// Example with the range 700 to 1900: picking start 2000 passes the finish, so the start is pulled
// back to 1859 and only bit 0 is returned; picking finish 600 falls before the start, so the start
// becomes 559 and both bits are returned.
int pickcopytime(copytimepickstate &pick, std::int16_t t)
{
    int changed = 0;
    if (pick.start) {
        pick.fromtime = t;
        changed |= 1;
        if (pick.fromtime > pick.totime) {
            // When either end is 0, the finish is moved instead, to one minute after the start.
            if (pick.fromtime > 0 && pick.totime > 0) {
                pick.fromtime = minutebefore(pick.totime);
            } else {
                pick.totime = minuteafter(pick.fromtime);
                changed |= 2;
            }
        }
    } else if (pick.finish) {
        pick.totime = t;
        changed |= 2;
        if (pick.totime < pick.fromtime) {
            // A finish picked at 0 is replaced by one minute after the start: 0 against a start of
            // 700 gives 701.
            if (pick.fromtime > 0 && pick.totime > 0) {
                pick.fromtime = minutebefore(pick.totime);
                changed |= 1;
            } else {
                pick.totime = minuteafter(pick.fromtime);
            }
        }
    }
    return changed;
}

std::string copytimecaption(std::int16_t time)
{
    const int hour = time / 100;
    const int minutes = time % 100;
    const int whole = hour * 100;
    // Example: 1305 gives hour 13, shown as 1, so 1:05; hour 0 shows as 12; 1230 stays 12:30,
    // since only hours past 12 are reduced.
    const std::string hourtext = whole > 1200 ? std::to_string(hour - 12) : whole == 0 ? "12" : std::to_string(hour);
    return hourtext + ":" + (minutes < 10 ? "0" : "") + std::to_string(minutes);
}

const char *copytimeampm(std::int16_t time)
{
    // Only the hour counts: 1159 is AM, 1200 is PM.
    return time / 100 * 100 < 1200 ? "AM" : "PM";
}

void openinlineeditor(mywindowid::id id, const char *fieldname, std::string_view text)
{
    const std::int16_t field = findtextfield(fieldname);
    // The window opens even when the skin lacks the field; only the text and the edit box are
    // skipped.
    openmywindow = id;
    showmywindow(id);
    if (field < 0)
        return;
    textfields[field].text = text;
    placeeditboxoverfield(std::uint16_t(field), 6, 0);
}

void registerorganiserlistpresses()
{
    // Row presses and check columns are registered separately; a list may have both, and each
    // check column names the image it is drawn with.
    addlistrowpress({"dailyreminders", dailyrowpress});
    addlistrowpress({"generalreminders", generalrowpress});
    addlistrowpress({"todos", todorowpress});
    addlistrowpress({"searchresults", searchrowpress});
    addlistrowpress({"reminderlogs", logrowpress});
    addlistrowpress({"personalcontacts", personalrowpress});
    addlistrowpress({"businesscontacts", businessrowpress});
    addlistcheckcolumn({"dailyreminders", imageslot::tickbox, dailytickpress});
    addlistcheckcolumn({"todos", imageslot::tickbox, todocrossoffpress});
    addlistcheckcolumn({"generalreminders", imageslot::deletebutton, generaldeletepress});
    addlistcheckcolumn({"personalcontacts", imageslot::deletebutton, personaldeletepress});
    addlistcheckcolumn({"businesscontacts", imageslot::deletebutton, businessdeletepress});
}
