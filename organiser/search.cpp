/*
 * Finds text across the organiser's tables and deletes what it found. runsearch clears the
 * results, then searches general and daily reminders within the date range, then to-dos, bills,
 * personal contacts and business contacts, in that order. Each match goes through
 * searchrun::store, which drops duplicates under the ticked filters and stops everything one
 * result past the limit. Deletes, whether of one result or in bulk, first check with
 * searchdeleteroom that the item is still where the result says. They save an undo point, then run
 * lastsearch again so the results match the tables. The window's side ticks the scope buttons,
 * builds the request from its fields, and registers the release, field and menu actions.
 */
#include "organiser/search.h"

#include "bills/billengine.h"
#include "bills/bills.h"
#include "bills/billshost.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/monthselector.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderentry.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderslots.h"
#include "organiser/searchrangepick.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/forms.h"
#include "skin/dates.h"
#include "skin/elementactions.h"
#include "skin/hittest.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textentry.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <vector>

// Results live in a fixed table; the counts and match positions are fields of searchkept, reached
// through these references.
constinit fixedtable<searchresult, searchresultlimit> searchresulttable;
searchstate searchkept;
std::int16_t &searchresultcount = searchkept.resultcount;
std::int16_t &searchlimitused = searchkept.limitused;
std::int16_t &searchmatchstart = searchkept.matchstart;
std::int16_t &searchmatchend = searchkept.matchend;

namespace
{

// Short names of the results' kinds within the search.
constexpr std::int16_t dailykind = dailyresultkind;
constexpr std::int16_t generalkind = generalresultkind;
constexpr std::int16_t todokind = todoresultkind;
constexpr std::int16_t billkind = billresultkind;
constexpr std::int16_t personalkind = personalcontactkind;
constexpr std::int16_t businesskind = businesscontactkind;

searchrequest &lastsearch = searchkept.lastsearch;

// Converts through unsigned char, as std::tolower requires, because UTF-8 bytes are negative as
// plain char.
char lower(char c)
{
    return char(std::tolower(static_cast<unsigned char>(c)));
}

// month 0-11 and day as one number that orders dates within a year.
int datekey(int day, int month)
{
    // For example, 3 Feb (month 1) gives 103 and 28 Jan gives 28. A range whose start key is above
    // its end key therefore contains no date.
    return month * 100 + day;
}

bool inrange(const searchrequest &request, int day, int month)
{
    // A missing day or a month outside 0-11 never falls within the range.
    if (day < 1 || month < 0 || month > 11)
        return false;
    const int key = datekey(day, month);
    return key >= datekey(request.range.fromday, request.range.frommonth) &&
           key <= datekey(request.range.today, request.range.tomonth);
}

// The day record of an end of the range; a day past its month's end stands
// for the month's last day.
std::int16_t rangerecord(std::int16_t day, std::int16_t month)
{
    if (month < 0 || month > 11)
        return nodayrecord;
    // A month length of zero counts as 31. The day is clamped into the month, so day 31 of a
    // 30-day month gives day 30 and day 0 gives day 1.
    const std::int16_t last = monthlengths[month] > 0 ? monthlengths[month] : std::int16_t(31);
    return finddayrecord(day < 1 ? 1 : day > last ? last : day, month);
}

std::string suffixed(int day)
{
    return std::to_string(day) + ordinalsuffix(std::to_string(day));
}

// "Mon 3rd Feb": how results write a bill's due date and a birthday.
std::string writtendate(std::int16_t day, std::int16_t month)
{
    std::string weekday, monthname;
    // When the date has no day record, the weekday stays empty and the text starts with a space.
    const std::int16_t weekdayindex = dayofweekfordate(day, month);
    if (weekdayindex >= 0)
        getdayname(weekdayindex, 0, weekday);
    getmonthname(month, 0, monthname);
    return weekday + " " + suffixed(day) + " " + monthname;
}

bool matches(const searchrequest &request, std::string_view candidate, bool emptymatches)
{
    // With no search text the caller decides whether every candidate matches. Otherwise
    // findsearchtext also sets searchmatchstart and searchmatchend for store.
    if (request.text.empty())
        return emptymatches;
    return findsearchtext(request.text, candidate) != -1;
}

struct searchrun {
    const searchrequest &request;
    int next = 0;

    bool passedlimit() const
    {
        // True once one more result than the limit has been stored. With limit 10, the 11th result
        // ends the search.
        return searchresultcount > request.limit;
    }

    // Stores a candidate that matched; false once the search must stop.
    bool store(std::int16_t kind, std::int16_t source, std::int16_t time, std::int16_t weekday, std::int16_t day,
               std::int16_t month, std::string_view display, std::string_view text)
    {
        // A duplicate under the ticked filters is skipped, and the search goes on.
        if (issearchduplicate(request, kind, time, weekday, display, month, day))
            return true;
        // A full table ends the search, even below the limit.
        if (next >= searchresultlimit)
            return false;
        searchresult &result = searchresulttable[next++];
        result.kind = kind;
        result.sourceindex = source;
        result.time = time;
        result.weekday = weekday;
        result.day = day;
        result.month = month;
        result.displaytext = std::string(display);
        result.text = text;
        // Match positions are copied only when there is search text, because only then did matches
        // call findsearchtext.
        if (!request.text.empty()) {
            result.matchstart = searchmatchstart;
            result.matchend = searchmatchend;
        }
        ++searchresultcount;
        return !passedlimit();
    }
};

bool searchgeneral(searchrun &run, std::int16_t first, std::int16_t last)
{
    // The first and last day records are both included.
    for (std::int16_t index = first; index <= last; ++index) {
        const day &record = daytable[index];
        for (std::int16_t slot = 0; slot < generalslotcount; ++slot) {
            const std::string_view text = record.general[slot].text;
            if (!text.empty() && matches(run.request, text, true) &&
                !run.store(generalkind, slot, -1, record.weekday, record.dayofmonth, record.month, text, text))
                return false;
        }
    }
    return true;
}

bool searchdaily(searchrun &run, std::int16_t first, std::int16_t last)
{
    for (std::int16_t index = first; index <= last; ++index) {
        // Results name slots, so they are put in time order first, as the daily list shows them.
        sortdayremindersbytime(index);
        const day &record = daytable[index];
        for (std::int16_t slot = 0; slot < dailyslotcount; ++slot) {
            const dailyreminder &reminder = record.daily[slot];
            // A slot at freeslottime is unused, and a slot without text is skipped.
            if (reminder.time != freeslottime && !reminder.text.empty() && matches(run.request, reminder.text, true) &&
                !run.store(dailykind, slot, reminder.time, record.weekday, record.dayofmonth, record.month,
                           reminder.text, reminder.text))
                return false;
        }
    }
    return true;
}

bool searchtodos(searchrun &run)
{
    for (std::int16_t index = 0; index < todocount; ++index) {
        const std::string_view text = todotable[index].text;
        if (!text.empty() && matches(run.request, text, true) &&
            !run.store(todokind, index, -1, -1, -1, -1, text, text))
            return false;
    }
    return true;
}

bool searchbills(searchrun &run)
{
    for (std::int16_t index = 0; index < billcount; ++index) {
        const bill &record = billtable[index];
        // A bill without a name is skipped. A bill counts as in range when either its received
        // date or its due date lies in the range.
        if (record.name.empty())
            continue;
        const billdate &due = record.duedate;
        if (!inrange(run.request, record.receiveddate.day, record.receiveddate.month) &&
            !inrange(run.request, due.day, due.month))
            continue;
        if (!matches(run.request, record.name, true))
            continue;
        const bool dated = due.day >= 1 && due.month >= 0 && due.month <= 11;
        // The text is the name, " $" and the formatted balance, plus " Due " and the written due
        // date only when the due date is valid.
        const std::string text = record.name + " $" + formatmoney(record.currentbalance) +
                                 (dated ? " Due " + writtendate(due.day, due.month) : std::string());
        // Date filters on bills compare the due date; a bill without one passes -1 for weekday,
        // day and month.
        if (!run.store(billkind, index, -1, dated ? dayofweekfordate(due.day, due.month) : std::int16_t(-1),
                       dated ? due.day : std::int16_t(-1), dated ? due.month : std::int16_t(-1), text, text))
            return false;
    }
    return true;
}

std::string personaltext(const personalcontact &contact)
{
    std::string text =
        contact.firstname + " " + contact.surname + " " + writtendate(contact.birthday, contact.birthmonth);
    // Home phone comes first, then the mobile or else the work phone. Without a home phone, the
    // mobile comes first, then the work phone. Without either, "Work:" and the work phone are
    // written.
    if (!contact.homephone.empty()) {
        text += " Ph:" + contact.homephone;
        if (!contact.mobilephone.empty())
            text += " Mob:" + contact.mobilephone;
        else if (!contact.workphone.empty())
            text += " Work:" + contact.workphone;
    } else if (!contact.mobilephone.empty()) {
        text += " Mob:" + contact.mobilephone;
        if (!contact.workphone.empty())
            text += " Work:" + contact.workphone;
    } else {
        text += " Work:" + contact.workphone;
    }
    return text;
}

bool searchpersonal(searchrun &run)
{
    constexpr tabletext personalcontact::*passes[] = {
        &personalcontact::firstname, &personalcontact::surname,   &personalcontact::address,
        &personalcontact::homephone, &personalcontact::workphone, &personalcontact::mobilephone,
        &personalcontact::email,     &personalcontact::comments,
    };
    // Each pass runs over every contact, so results come grouped by field.
    for (std::size_t pass = 0; pass < std::size(passes); ++pass)
        for (std::int16_t index = 0; index < personalcontactcount; ++index) {
            const personalcontact &contact = personalcontacttable[index];
            // A contact without a first name, or whose birthday is not a valid date in the range,
            // is never found.
            if (contact.firstname.empty() || !inrange(run.request, contact.birthday, contact.birthmonth))
                continue;
            const std::string_view field = contact.*passes[pass];
            if (field.empty() && !run.request.text.empty())
                continue;
            // With no search text only pass 0 matches, so each in-range contact is listed once,
            // under its first name.
            if (!matches(run.request, field, pass == 0))
                continue;
            if (!run.store(personalkind, index, -1, dayofweekfordate(contact.birthday, contact.birthmonth),
                           contact.birthday, contact.birthmonth, field, personaltext(contact)))
                return false;
        }
    return true;
}

std::string persontext(const businesscontact &contact, const tabletext &name, const tabletext &phone,
                       const tabletext &mobile)
{
    // The person's phone is used, else their mobile, else the company's phone.
    return contact.companyname + " " + name +
           (!phone.empty()    ? " Ph:" + phone
            : !mobile.empty() ? " Mob:" + mobile
                              : " Ph:" + contact.phone);
}

bool searchbusiness(searchrun &run)
{
    // Business contacts have no date, so an empty search text finds none of them.
    if (run.request.text.empty())
        return true;
    constexpr tabletext businesscontact::*passes[] = {
        &businesscontact::companyname,   &businesscontact::address,        &businesscontact::phone,
        &businesscontact::fax,           &businesscontact::email,          &businesscontact::contact1name,
        &businesscontact::contact1phone, &businesscontact::contact1mobile, &businesscontact::contact1email,
        &businesscontact::contact2name,  &businesscontact::contact2phone,  &businesscontact::contact2mobile,
        &businesscontact::contact2email,
    };
    for (std::size_t pass = 0; pass < std::size(passes); ++pass)
        for (std::int16_t index = 0; index < businesscontactcount; ++index) {
            const businesscontact &contact = businesscontacttable[index];
            const std::string_view field = contact.*passes[pass];
            if (contact.companyname.empty() || field.empty() || !matches(run.request, field, false))
                continue;
            std::string text;
            // Passes 0-4 are the company's own fields and write the company line. Passes 5-8
            // belong to the first contact person and 9-12 to the second, and each writes that
            // person's line.
            if (pass < 5) {
                text = contact.companyname;
                if (!contact.phone.empty())
                    text += " Ph:" + contact.phone;
                if (!contact.fax.empty())
                    text += " Fax:" + contact.fax;
            } else if (pass < 9) {
                text = persontext(contact, contact.contact1name, contact.contact1phone, contact.contact1mobile);
            } else {
                text = persontext(contact, contact.contact2name, contact.contact2phone, contact.contact2mobile);
            }
            // The matching field becomes the display text, which the text filter compares; the
            // written line is what the result shows.
            if (!run.store(businesskind, index, -1, -1, -1, -1, field, std::move(text)))
                return false;
        }
    return true;
}

bool ticked(std::string_view name)
{
    // An element not found counts as unticked, and tick then changes nothing.
    const std::int16_t element = findskinelement(name);
    return element >= 0 && skinelements[element].state != 0;
}

void tick(std::string_view name, std::uint16_t state)
{
    const std::int16_t element = findskinelement(name);
    if (element >= 0)
        skinelements[element].state = state;
}

constexpr const char *searchfilters[] = {"searchfiltertime", "searchfilterdate", "searchfilterday", "searchfiltertext"};
constexpr const char *searchscopes[] = {"searchdaily", "searchgeneral", "searchtodos", "searchbills", "searchcontacts"};

// The scope a search started from a view looks in: that view's own.
const char *scopeofview(std::uint16_t current)
{
    switch (current) {
    case view::daily:
        return "searchdaily";
    case view::general:
        return "searchgeneral";
    case view::todos:
        return "searchtodos";
    case view::bills:
    case view::transactions:
        return "searchbills";
    case view::contacts:
        return "searchcontacts";
    default:
        // Views without a scope of their own give nullptr. From those views only an everything
        // search, or one from the reminder log, ticks any scope.
        return nullptr;
    }
}

// A search from the field or the buttons: the scope follows the view it
// starts from (everything: all five), the results view keeps what the user
// ticked there.
void searchfromwindow(bool everything, std::int16_t limit)
{
    const std::uint16_t current = organiserhost.currentview();
    // From another view the filters are cleared and the scopes set afresh. From the results view
    // the user's ticks stay, except that an everything search ticks all five scopes.
    if (current != view::search) {
        for (const char *name : searchfilters)
            tick(name, 0);
        const char *own = scopeofview(current);
        const bool all = everything || current == view::reminderlog;
        for (const char *name : searchscopes)
            tick(name, all || (own && std::string_view(own) == name) ? 1 : 0);
    } else if (everything) {
        for (const char *name : searchscopes)
            tick(name, 1);
    }
    // The search runs before the switch, so the results view opens on fresh results.
    runsearch(searchrequestfromwindow(limit));
    organiserhost.switchview(view::search);
    organiserhost.refreshlist("searchresults");
    organiserhost.refreshmainwindow();
}

std::int16_t profilelimit()
{
    return organiserhost.options().maxsearchresults;
}

void searchrelease()
{
    searchfromwindow(false, profilelimit());
}

void searchmaxrelease()
{
    // 499 is the highest limit searchrequestfromwindow accepts.
    searchfromwindow(false, 499);
}

void searchenter(std::uint16_t)
{
    // The field's text is committed and its edit box parked before the search reads the field.
    commitedittextfield(0);
    parkeditbox(form::mainwindow);
    editedtextfield = noid;
    searchfromwindow(false, profilelimit());
}

void deleteselectedentrycommand()
{
    deletesearchresultitem(pressedrow);
}

// The day record a reminder result names; nodayrecord when gone.
std::int16_t resultday(const searchresult &result)
{
    // Results without a valid day and month, such as to-dos, resolve to no day record.
    return result.day >= 1 && result.month >= 0 && result.month <= 11 ? finddayrecord(result.day, result.month)
                                                                      : nodayrecord;
}

// After a delete from the results: the log and the results as they are now.
void searchagain()
{
    // The reminder log is redrawn too, because a daily delete compacts it.
    organiserhost.refreshlist("reminderlogs");
    // The stored request runs again rather than the window's, so the user's current ticks do not
    // change what is listed.
    runsearch(lastsearch);
    organiserhost.refreshlist("searchresults");
    organiserhost.refreshmainwindow();
}

// A bulk delete is one undo point under its own name; with nothing to take,
// it says why when only special events are listed.
void deletebulktargets(const std::string *text, std::string_view undoname)
{
    const searchdeleteplan targets = plansearchdelete(text);
    if (targets.items.empty()) {
        if (targets.specialevents > 0)
            showgeneralmessage(attentiontitle, specialeventtext, 1);
        return;
    }
    // One snapshot is taken before all the deletes, so a single undo restores them together.
    setbusycursor(true);
    saveundosnapshot(undoname);
    applysearchdelete(targets);
    setbusycursor(false);
    searchagain();
}

void deletesearchmatchescommand()
{
    if (pressedrow >= searchresultlimit || searchresulttable[pressedrow].text.empty())
        return;
    deletesearchmatches(searchresulttable[pressedrow].text);
}

} // namespace

void clearsearchresults()
{
    searchresulttable.reset();
    searchresultcount = 0;
}

// Whether the item a result names is still where the result says (the
// tables may have changed since the search); special events are not the
// user's to delete.
searchdelete searchdeleteroom(const searchresult &result)
{
    // A day's slot must still hold the result's text. A to-do is looked up by its text. A bill or
    // contact index must still hold a named entry.
    const std::int16_t index = result.sourceindex;
    switch (result.kind) {
    case dailykind: {
        const std::int16_t dayrecord = resultday(result);
        return dayrecord < nodayrecord && index >= 0 && index < dailyslotcount &&
                       daytable[dayrecord].daily[index].text == result.text
                   ? searchdelete::deleted
                   : searchdelete::gone;
    }
    case generalkind: {
        const std::int16_t dayrecord = resultday(result);
        if (dayrecord >= nodayrecord || index < 0 || index >= generalslotcount)
            return searchdelete::gone;
        const generalreminder &slot = daytable[dayrecord].general[index];
        if (slot.text != result.text)
            return searchdelete::gone;
        return slot.specialevent ? searchdelete::specialevent : searchdelete::deleted;
    }
    case todokind:
        // Found by its text: the entry may have moved since the search.
        return findtodofolder(result.text) >= 0 ? searchdelete::deleted : searchdelete::gone;
    case billkind:
        return index >= 0 && index < billcount && !billtable[index].name.empty() ? searchdelete::deleted
                                                                                 : searchdelete::gone;
    case personalkind:
        return index >= 0 && index < personalcontactcount && !personalcontacttable[index].firstname.empty()
                   ? searchdelete::deleted
                   : searchdelete::gone;
    case businesskind:
        return index >= 0 && index < businesscontactcount && !businesscontacttable[index].companyname.empty()
                   ? searchdelete::deleted
                   : searchdelete::gone;
    default:
        return searchdelete::gone;
    }
}

std::string_view searchdeleteundoname(const searchresult &result)
{
    switch (result.kind) {
    case dailykind:
        return "delete daily reminder";
    case generalkind:
        return "delete general reminder";
    case todokind:
        return "delete todo item(s)";
    case billkind:
        return "delete bill";
    case personalkind:
        return "delete personal contact";
    case businesskind:
        return "delete business contact";
    default:
        return {};
    }
}

namespace
{

// A to-do folder found by the search takes its items along when it is
// deleted alone, and only itself in a bulk delete, which takes what was listed.
searchdelete deleteresultitem(const searchresult &result, todofolderitems folderitems)
{
    const searchdelete room = searchdeleteroom(result);
    // Returns gone or specialevent unchanged and deletes nothing.
    if (room != searchdelete::deleted)
        return room;
    const std::int16_t index = result.sourceindex;
    switch (result.kind) {
    case dailykind: {
        const std::int16_t dayrecord = resultday(result);
        // An hour row keeps its place in the list; a reminder off the hour goes.
        if (daytable[dayrecord].daily[index].time % 100 != 0)
            deletedailyreminder(dayrecord, index);
        else
            clearremindertext(dayrecord, index);
        // The log is compacted after the slot changes.
        compactreminderlog();
        organiserhost.refreshlist("dailyreminders");
        break;
    }
    case generalkind:
        removegeneralreminder(resultday(result), index, {});
        break;
    case todokind:
        // The folder is looked up again by its text; searchdeleteroom has already found it, so the
        // index is not negative.
        deletetodofolder(std::uint16_t(findtodofolder(result.text)), folderitems);
        compacttodos();
        organiserhost.refreshlist("todos");
        break;
    case billkind: {
        // As the bills view deletes one: its notices, warnings and log
        // entries go with it, those of the bills that move follow them.
        std::int16_t moved[billcount];
        removeandsortbill(index, billshost.billsort(), moved);
        followbills(moved, billcount);
        organiserhost.refreshlist("bills");
        organiserhost.refreshlist("billtransactions");
        break;
    }
    case personalkind:
        deletepersonalcontact(std::uint16_t(index));
        break;
    case businesskind:
        deletebusinesscontact(std::uint16_t(index));
        break;
    default:
        break;
    }
    return searchdelete::deleted;
}

} // namespace

searchdelete deletesearchresultentry(const searchresult &result)
{
    // A single delete takes a folder's items along with it.
    return deleteresultitem(result, todofolderitems::deleted);
}

// Each item once, in the order that deletes them safely: within a table (a
// day's slots) from the last index back, as deleting closes the gaps after
// it, and reminders before contacts, whose birthdays going would move a
// day's slots.
searchdeleteplan plansearchdelete(const std::string *text)
{
    searchdeleteplan targets;
    for (const searchresult &result : searchresulttable) {
        // With a text given, only results with exactly that text are taken; with nullptr, every
        // listed result is.
        if (result.text.empty() || (text && result.text != *text))
            continue;
        const searchdelete state = searchdeleteroom(result);
        if (state == searchdelete::specialevent)
            ++targets.specialevents;
        if (state != searchdelete::deleted)
            continue;
        // A contact is found once per field that matches.
        const bool listed = std::any_of(targets.items.begin(), targets.items.end(), [&](const searchresult &held) {
            // To-dos also compare their text, since they are found by text rather than index.
            return held.kind == result.kind && held.sourceindex == result.sourceindex && held.day == result.day &&
                   held.month == result.month && (result.kind != todokind || held.text == result.text);
        });
        if (!listed)
            targets.items.push_back(result);
    }
    const auto order = [](const searchresult &r) {
        const bool reminder = r.kind == dailykind || r.kind == generalkind;
        // The items are sorted in descending order, so reminders come before everything else.
        // Within a kind, the latest month, day and slot come first: slots 5 and 2 of one day are
        // deleted as 5, then 2.
        return std::tuple(reminder, r.kind, r.month, r.day, r.sourceindex);
    };
    std::sort(targets.items.begin(), targets.items.end(),
              [&](const searchresult &a, const searchresult &b) { return order(a) > order(b); });
    return targets;
}

void applysearchdelete(const searchdeleteplan &plan)
{
    // Each item is deleted alone. A to-do folder's items go only if they were listed themselves.
    for (const searchresult &result : plan.items)
        deleteresultitem(result, todofolderitems::kept);
}

std::string searchcountline(int found, int limit)
{
    if (found < 1)
        return "No matches found";
    // More than the limit means runsearch stopped one past it. With limit 50 and 51 found, this
    // writes ">50 matches found"; with limit 1 and 2 found, ">1 match found".
    if (found > limit)
        return ">" + std::to_string(found - 1) + (found - 1 < 2 ? " match found" : " matches found");
    if (found == 1)
        return "1 match found";
    return std::to_string(found) + " matches found";
}

std::int16_t findsearchtext(std::string_view pattern, std::string_view text)
{
    // Both positions are reset first, so a failed search leaves no positions from an earlier one.
    searchmatchstart = -1;
    searchmatchend = -1;
    // Both without their spaces and in small letters; each byte of the text
    // remembers the character it belongs to (a UTF-8 sequence is one).
    static thread_local std::string wanted, within;
    static thread_local std::string positions; // as 16-bit pairs, to avoid a vector's allocations
    wanted.clear();
    for (const char c : pattern)
        if (c != ' ')
            wanted += lower(c);
    // A pattern of spaces only never matches.
    if (wanted.empty())
        return -1;
    within.clear();
    positions.clear();
    int character = 0;
    for (const char c : text) {
        // Continuation bytes (10xxxxxx) do not start a new character, so characters count from 1.
        // For text "ab c" and pattern "bc", the stripped text is "abc", with characters 1, 2 and
        // 4.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++character;
        if (c == ' ')
            continue;
        within += lower(c);
        // Each byte stores its character number as two bytes, low byte first.
        positions += char(character & 0xFF);
        positions += char((character >> 8) & 0xFF);
    }
    const std::size_t at = within.find(wanted);
    if (at == std::string::npos)
        return -1;
    const auto positionof = [](std::size_t byte) {
        return int(static_cast<unsigned char>(positions[2 * byte])) |
               (int(static_cast<unsigned char>(positions[2 * byte + 1])) << 8);
    };
    searchmatchstart = std::int16_t(positionof(at));
    // In the example, the start is 2 and the end is 4 + 1 = 5, one past the last matched
    // character. The returned start is at least 1 on success.
    searchmatchend = std::int16_t(positionof(at + wanted.size() - 1) + 1);
    return searchmatchstart;
}

bool searchresulttypepresent(std::int16_t kind)
{
    // Only rows with text count as results.
    for (const searchresult &result : searchresulttable)
        if (!result.text.empty() && result.kind == kind)
            return true;
    return false;
}

bool issearchduplicate(const searchrequest &request, std::int16_t kind, std::int16_t time, std::int16_t weekday,
                       std::string_view text, std::int16_t month, std::int16_t day)
{
    // With no filter ticked nothing is a duplicate.
    if (!request.filtertime && !request.filterday && !request.filterdate && !request.filtertext)
        return false;
    const bool kindpresent = searchresulttypepresent(kind);
    for (const searchresult &result : searchresulttable) {
        if (result.text.empty())
            continue;
        // Only daily candidates pass a time other than -1, so the time filter keeps one daily
        // result per time.
        if (request.filtertime && result.kind == dailykind && time != -1 && result.time == time)
            return true;
        // The day and date filters drop a candidate that shares a weekday, or a day and month,
        // with any stored result, but only once a result of the candidate's own kind is already
        // stored.
        if (request.filterday && weekday != -1 && result.weekday == weekday && kindpresent)
            return true;
        if (request.filterdate && day != -1 && result.day == day && result.month == month && kindpresent)
            return true;
        // The text filter compares display text within the same kind.
        if (request.filtertext && !text.empty() && result.kind == kind && result.displaytext == text)
            return true;
    }
    return false;
}

std::int16_t dayofweekfordate(std::int16_t day, std::int16_t month)
{
    if (month < 0 || month > 11 || day < 1)
        return -1;
    // The index counts days from the start of the year: day 3 of month 1 gives 2 plus January's
    // length. The day is not checked against its month's length.
    int index = day - 1;
    for (int before = 0; before < month; ++before)
        index += monthlengths[before];
    // An index past the day table gives -1.
    return index < daytablesize ? daytable[index].weekday : std::int16_t(-1);
}

void runsearch(const searchrequest &request)
{
    clearsearchresults();
    // The request is kept so that searchagain can repeat it after a delete.
    lastsearch = request;
    searchlimitused = request.limit;
    searchrun run{request};
    const std::int16_t first = rangerecord(request.range.fromday, request.range.frommonth);
    const std::int16_t last = rangerecord(request.range.today, request.range.tomonth);
    // Reminders are searched only when both ends of the range resolve to day records. Through
    // short-circuiting, the first search to return false skips all the kinds after it.
    const bool dated = first < nodayrecord && last < nodayrecord;
    const bool finished = (!request.general || !dated || searchgeneral(run, first, last)) &&
                          (!request.daily || !dated || searchdaily(run, first, last)) &&
                          (!request.todos || searchtodos(run)) && (!request.bills || searchbills(run)) &&
                          (!request.contacts || (searchpersonal(run) && searchbusiness(run)));
    // One past the limit shows that there were more: the table keeps the limit.
    if (!finished && run.passedlimit() && run.next > 0)
        searchresulttable[run.next - 1] = searchresult{};
}

searchrequest searchrequestfromwindow(std::int16_t limit)
{
    searchrequest request;
    request.text = textfieldtext("search");
    request.daily = ticked("searchdaily");
    request.general = ticked("searchgeneral");
    request.todos = ticked("searchtodos");
    request.bills = ticked("searchbills");
    request.contacts = ticked("searchcontacts");
    request.filtertime = ticked("searchfiltertime");
    request.filterday = ticked("searchfilterday");
    request.filterdate = ticked("searchfilterdate");
    request.filtertext = ticked("searchfiltertext");
    // The limit is clamped to 1-499: 0 becomes 1 and 600 becomes 499.
    request.limit = limit < 1 ? std::int16_t(1) : limit > 499 ? std::int16_t(499) : limit;
    request.range = searchdaterangeofscope();
    return request;
}

void deletesearchresultitem(std::uint16_t index)
{
    if (index >= searchresultlimit || searchresulttable[index].text.empty())
        return;
    const searchresult result = searchresulttable[index];
    const searchdelete state = searchdeleteroom(result);
    // A special event shows the notice and is not deleted; a gone item is skipped silently. The
    // results are searched again in every case.
    if (state == searchdelete::specialevent)
        showgeneralmessage(attentiontitle, specialeventtext, 1);
    if (state == searchdelete::deleted) {
        saveundosnapshot(searchdeleteundoname(result));
        deletesearchresultentry(result);
    }
    searchagain();
}

void deletesearchmatches(std::string_view text)
{
    // The text is copied into a std::string because the plan compares against a string pointer.
    const std::string matching(text);
    deletebulktargets(&matching, "delete matching entries");
}

void deleteallsearchresults()
{
    deletebulktargets(nullptr, "delete search results");
}

void searchrightrelease(std::string_view element)
{
    // Only the two search buttons respond. Their right release searches every scope, "searchmax"
    // with the 499 limit.
    if (element != "search" && element != "searchmax")
        return;
    searchfromwindow(true, element == "searchmax" ? std::int16_t(499) : profilelimit());
}

void resetsearchstate()
{
    searchresulttable.reset();
    // Clears the results and every kept value, including the last request and the match positions.
    searchkept = searchstate{};
}

void registersearchcommands()
{
    registersearchrangepicks();
    addreleaseaction({"search", releaserule::unclosed, searchrelease});
    addreleaseaction({"searchmax", releaserule::unclosed, searchmaxrelease});
    // The right button searches too (searchrightrelease).
    addrightbuttonelement("search");
    settextfieldactions({.fieldname = "search", .enter = searchenter, .escape = reminderfieldescape});
    addmenucommand(
        {mywindowid::optionsmenu, menucontext::searchresult, "Delete Selected Entry", deleteselectedentrycommand});
    addmenucommand(
        {mywindowid::optionsmenu, menucontext::searchresult, "Delete All Matches For '", deletesearchmatchescommand});
    addmenucommand(
        {mywindowid::optionsmenu, menucontext::searchresult, "Delete All Search Results", deleteallsearchresults});
}

searchdaterangerecord searchdaterangeofscope()
{
    // searchscope holds from-day, from-month, to-day and to-month. Days outside 1-31, or months
    // above 11, give the default range.
    if (searchscope[0] < 1 || searchscope[0] > 31 || searchscope[1] > 11 || searchscope[2] < 1 || searchscope[2] > 31 ||
        searchscope[3] > 11)
        return {};
    return {std::int16_t(searchscope[0]), std::int16_t(searchscope[1]), std::int16_t(searchscope[2]),
            std::int16_t(searchscope[3])};
}
