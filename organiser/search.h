// The results of the last search over reminders, to-dos, contacts and bills,
// filled from entry 0 without gaps.
#pragma once

#include "organiser/reminderlog.h"
#include "platform/typedid.h"
#include "skin/fixedtable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int searchresultlimit = 500;

// A result's kind: a reminder, a to-do or a bill has the reminder log's kind
// of it; the contacts have kinds of their own.
constexpr std::int16_t dailyresultkind = dailyreminderkind;
constexpr std::int16_t generalresultkind = generalreminderkind;
constexpr std::int16_t todoresultkind = todoreminderkind;
constexpr std::int16_t billresultkind = billreminderkind;
constexpr std::int16_t personalcontactkind = 6;
constexpr std::int16_t businesscontactkind = 7;

struct searchresult {
    std::int16_t kind = -1; // 1 daily, 3 general, 4 to-do, 6 personal contact, 7 business contact, 11 bill; -1 free
    std::int16_t sourceindex = -1; // slot, to-do, contact or bill index
    // The match in displaytext as 1-based character positions (a UTF-8
    // sequence counts as one character), end exclusive; -1 without a match.
    std::int16_t matchstart = -1;
    std::int16_t matchend = -1;
    std::int16_t time = -1;    // HHMM of a daily reminder, else -1
    std::int16_t weekday = -1; // 0 = Monday; -1 without a date
    std::int16_t month = -1;   // 0-11
    std::int16_t day = -1;     // 1-31
    std::string displaytext;   // what the results list shows
    std::string text;          // the found record's own text; empty = free entry
};

extern fixedtable<searchresult, searchresultlimit> searchresulttable;

// The dates a search looks in, both ends included.
struct searchdaterangerecord {
    std::int16_t fromday = 1;
    std::int16_t frommonth = 0; // 0-11
    std::int16_t today = 31;
    std::int16_t tomonth = 11;
};
// The range the search view's scope (searchscope, set by its scope buttons,
// the month selector and the date picks) names; the whole year until a
// scope is chosen.
searchdaterangerecord searchdaterangeofscope();

// Everything one search runs from.
struct searchrequest {
    std::string text;
    bool daily = false, general = false, todos = false, bills = false, contacts = false;
    // The "Ignore Similar" filters: Times, Days, Dates, Text.
    bool filtertime = false, filterday = false, filterdate = false, filtertext = false;
    std::int16_t limit = 100; // 1-499
    searchdaterangerecord range;
};

// What the search keeps beside its results, given up whole (with the
// results) by resetsearchstate.
struct searchstate {
    // Results the last search found; above the shown limit when it stopped there.
    std::int16_t resultcount = 0;
    // The limit the last search ran with (the profile's, or 499 for "MAX").
    std::int16_t limitused = 100;
    // The match of the last findsearchtext: first character and the one after
    // the last, 1-based character positions in the text searched.
    std::int16_t matchstart = -1;
    std::int16_t matchend = -1;
    // The search that filled the results, run again after a delete from them.
    searchrequest lastsearch;
};
extern searchstate searchkept;

// The names the program uses, into searchkept.
extern std::int16_t &searchresultcount;
extern std::int16_t &searchlimitused;
extern std::int16_t &searchmatchstart;
extern std::int16_t &searchmatchend;

// Every result free, the count 0.
void clearsearchresults();
// Where the pattern occurs in the text, letter case and spaces ignored in
// both: the 1-based character position of its first character, or -1 (also
// for a pattern of nothing but spaces). Sets searchmatchstart and searchmatchend.
std::int16_t findsearchtext(std::string_view pattern, std::string_view text);
// The "Ignore Similar" test of a new result against those found so far.
bool issearchduplicate(const searchrequest &request, std::int16_t kind, std::int16_t time, std::int16_t weekday,
                       std::string_view text, std::int16_t month, std::int16_t day);
// Some result is of that kind.
bool searchresulttypepresent(std::int16_t kind);
// The weekday (0 = Monday) of the day record of that date in the current year.
std::int16_t dayofweekfordate(std::int16_t day, std::int16_t month);
// Fills the results from the request: general and daily reminders in the
// range, to-dos, bills received or due in it, personal contacts with a
// birthday in it and business contacts, stopping once the limit is passed.
void runsearch(const searchrequest &request);
// The request the main window's search field, scope and filter boxes and
// searchdaterangeofscope gives, with that limit.
searchrequest searchrequestfromwindow(std::int16_t limit);

// What a delete from the results did, or why it was refused.
enum class searchdelete : std::uint8_t {
    deleted,
    specialevent, // not the user's to delete
    gone,         // the item is no longer where the result says (the tables changed since the search)
};
// Whether the item a result names would be deleted, or why not; nothing changes.
searchdelete searchdeleteroom(const searchresult &result);
// Deletes the item a result names, as searchdeleteroom would answer; takes
// no undo point.
searchdelete deletesearchresultentry(const searchresult &result);
// The undo point a delete of the result's item alone is recorded under.
std::string_view searchdeleteundoname(const searchresult &result);

// The items the results name (those whose text is the given one, or all)
// that a bulk delete takes, each once, in the order that deletes them
// safely, and how many special events it leaves.
struct searchdeleteplan {
    std::vector<searchresult> items;
    int specialevents = 0;
};
searchdeleteplan plansearchdelete(const std::string *text);
// Deletes the plan's items still there, each alone: a folder listed leaves
// its items that were not listed, at the top level. Takes no undo point.
void applysearchdelete(const searchdeleteplan &plan);

// The window side of the above.
// Deletes the item the result names, under the undo point of its kind (a
// special event is refused with a message), then searches again.
void deletesearchresultitem(std::uint16_t result);
// "Delete All Matches For" a row's text and "Delete All Search Results":
// every listed item of that text (or every one), and nothing it was not
// listed with, goes at once, under one undo
// point, special events left (with only those listed, a message says why
// nothing goes), then the search runs again.
void deletesearchmatches(std::string_view text);
void deleteallsearchresults();

// A right-button release on "search" or "searchmax": a search over all five scopes.
void searchrightrelease(std::string_view element);
// Results, range, limit and the last search back as at start.
void resetsearchstate();

// Adds the search button, "MAX", the field's Enter and the results' option-menu commands.
void registersearchcommands();
// The count line of the search view for n results found and a limit of m.
std::string searchcountline(int found, int limit);
