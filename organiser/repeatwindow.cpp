/*
 * Drives the Advanced Copy and Delete window. It opens the window in one of four modes, kept only
 * as the copy window's title, remembers the day and slot selected at that moment, and lays out the
 * repeat tab's texts for the mode. Every button press reaches repeatwindowpress by name; that
 * either switches tabs, pickers and month selectors, or applies the tab's rules, which untick the
 * options the pressed one excludes. On Go! the choices are checked in a fixed order, then read
 * into two repeatrules and a repeataction, turned into a dayset and run, after which both tabs are
 * reset. The register functions hook these handlers to element presses, releases, fields and the
 * option menus.
 */
#include "organiser/repeatwindow.h"

#include "organiser/listrowpresses.h"
#include "organiser/monthselector.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderslots.h"
#include "organiser/repeatdates.h"
#include "organiser/selection.h"
#include "platform/forms.h"
#include "skin/dates.h"
#include "skin/elementactions.h"
#include "skin/hittest.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/listpresses.h"
#include "skin/messageboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textcode.h"
#include "skin/textentry.h"
#include "skin/textfields.h"

#include <string>

// The window's kept state lives in one record so resetrepeatwindowstate can clear it at once; the
// references below name its parts for the rest of the file.
repeatwindowstate repeatwindowkept;
// The day and slot selected when the window opened; readrepeataction hands them on as the action's
// source, and Go! counts the day set from this day.
std::int16_t &repeatsourceday = repeatwindowkept.repeatsourceday;
std::int16_t &repeatsourceslot = repeatwindowkept.repeatsourceslot;
// The daily modes' from and to am/pm texts, saved when the ignore tab is shown and put back when
// the repeat tab returns with ampmtexts::kept.
std::string (&ampmkept)[2] = repeatwindowkept.ampmkept;

void resetrepeatwindowstate()
{
    // Value-initialising replaces every member, so the source day, slot and kept texts all return
    // to the record's defaults.
    repeatwindowkept = repeatwindowstate{};
}

namespace
{

// Sets a text item's text by name; a name the skin lacks is passed over.
void settext(std::string_view name, std::string_view text)
{
    const std::int16_t item = findtextitem(name);
    if (item >= 0)
        textitems[item].text = text;
}

// Suffixes of element names, in the same order as repeatrules::weekdays (Monday first) and
// repeatrules::months, so an index here is the index there.
constexpr const char *weekdaywords[7] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
constexpr const char *monthwords[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};

// Indexed by repeatmode; the empty entry for none is skipped by currentrepeatmode, which maps a
// title back to its mode through this table.
constexpr const char *modetitles[5] = {"", "Copy Daily Reminders", "Copy General Reminders", "Delete Daily Reminders",
                                       "Delete General Reminders"};

// Looks an element up by name, giving nullptr when there is none; every helper below goes through
// it, so a missing element is skipped rather than written.
skinelement *element(std::string_view name)
{
    const std::int16_t index = findskinelement(name);
    return index >= 0 ? &skinelements[index] : nullptr;
}

// Any nonzero state counts as ticked, and a missing element counts as unticked.
bool ticked(std::string_view name)
{
    const skinelement *found = element(name);
    return found && found->state != 0;
}

void setstate(std::string_view name, std::uint16_t state)
{
    if (skinelement *found = element(name))
        found->state = state;
}

void untick(const std::string &name)
{
    setstate(name, 0);
}

void setshown(std::string_view name, bool shown)
{
    if (skinelement *found = element(name))
        found->shown = shown ? 1 : 0;
}

void setcaption(std::string_view name, std::string_view caption)
{
    if (skinelement *found = element(name))
        found->caption = caption;
}

// Empty when the item doesn't exist.
std::string itemtext(std::string_view name)
{
    const std::int16_t item = findtextitem(name);
    return item >= 0 ? textitems[item].text : std::string();
}

std::int32_t fieldnumber(const std::string &name, std::int32_t fallback)
{
    const std::int16_t field = findtextfield(name);
    // A missing field reads as -1, so a missing field and a negative reading both give fallback;
    // e.g. the n-days field reading 3 gives 3, while a missing one gives readrepeatrules' fallback
    // of 1.
    const std::int32_t value = field >= 0 ? safestrtoint(textfields[field].text) : -1;
    return value < 0 ? fallback : value;
}

// Unticks the seven boxes named word followed by mon through sun.
void untickweekdays(const std::string &word)
{
    for (const char *weekday : weekdaywords)
        untick(word + weekday);
}

// Month boxes carry "for" between the tab word and the month, e.g. repeatforjan.
void untickmonths(const std::string &word)
{
    for (const char *month : monthwords)
        untick(word + "for" + month);
}

// Takes a name already stripped of its tab word.
bool isweekday(std::string_view own)
{
    for (const char *weekday : weekdaywords)
        if (own == weekday)
            return true;
    return false;
}

bool ismonth(std::string_view own)
{
    // A month name here is "for" followed by the month, so "forjan" matches and "jan" does not.
    for (const char *month : monthwords)
        if (own.starts_with("for") && own.substr(3) == month)
            return true;
    return false;
}

// True when any element named word + infix + suffix is ticked; e.g. word "ignore", infix "for" and
// monthwords test ignoreforjan through ignorefordec.
bool anyticked(const std::string &word, const char *const *suffixes, int count, const char *infix = "")
{
    for (int index = 0; index < count; ++index)
        if (ticked(word + infix + suffixes[index]))
            return true;
    return false;
}

// A day choice is present when Day or any single weekday is ticked.
bool dayorweekdayticked(const std::string &word)
{
    return ticked(word + "day") || anyticked(word, weekdaywords, 7);
}

// A period is This Week, This Fortnight, Every Month This Year or any single month; Of Range is
// tested separately by its callers.
bool periodticked(const std::string &word)
{
    return ticked(word + "forthisweek") || ticked(word + "forthisfortnight") || ticked(word + "forthisyear") ||
           anyticked(word, monthwords, 12, "for");
}

// -- The option rules -----------------------------------------------------------

// The pattern's options and the period's choices that exclude one another,
// named after the tab's word ("repeat" or "ignore").
constexpr const char *patternoptions[] = {"everyselect", "onlyselect", "specificdatesselect"};
// Of Range is one of the period options, so picking it excludes the week, fortnight and year; the
// months are unticked separately.
constexpr const char *periodoptions[] = {"forthisweek", "forthisfortnight", "forthisyear", "rangeselect"};
// The using choices carry no tab word, so they are matched by full name.
constexpr const char *usingoptions[] = {"usingthisreminder", "usingallreminders", "usingremindertimerange"};

template <std::size_t count> bool memberof(const char *const (&group)[count], std::string_view own)
{
    for (const char *member : group)
        if (own == member)
            return true;
    return false;
}

// Every member of the group but own unticked.
template <std::size_t count>
void untickothers(const std::string &word, const char *const (&group)[count], std::string_view own)
{
    // With own empty, as copytabrules passes for a month, every member of the group is unticked.
    for (const char *member : group)
        if (own != member)
            untick(word + member);
}

// Leaves the months and the range alone.
void untickweeksandyear(const std::string &word)
{
    for (const char *other : {"forthisweek", "forthisfortnight", "forthisyear"})
        untick(word + other);
}

// Day and the weekdays exclude one another; the days' All and None.
void dayrules(std::string_view own, const std::string &word)
{
    // Ticking Day clears the weekdays, and ticking a weekday clears Day.
    if (own == "day")
        untickweekdays(word);
    if (isweekday(own))
        untick(word + "day");
    // All and None set each weekday directly, then clear Day so that it never stands beside
    // weekdays that All has set.
    if (own == "daycheckall" || own == "dayuncheckall") {
        for (const char *weekday : weekdaywords)
            setstate(word + weekday, own == "daycheckall" ? 1 : 0);
        untick(word + "day");
    }
}

// The period's All and None: no week, fortnight or month left; All leaves
// every month of the year, which excludes a range as well.
void periodallrules(std::string_view own, const std::string &word)
{
    // Both buttons first clear the week, fortnight and year choices and every month.
    if (own == "foruncheckall" || own == "forcheckall") {
        untickweeksandyear(word);
        untickmonths(word);
    }
    // All then ticks Every Month This Year, which excludes a range; None leaves the period empty.
    if (own == "forcheckall") {
        untick(word + "rangeselect");
        setstate(word + "forthisyear", 1);
    }
}

// The words the two tabs' element names begin with.
constexpr std::string_view copytabword = "repeat", ignoretabword = "ignore";

// The copy tab's rules: what the press ticked unticks what it excludes (own
// is the pressed name without the tab's word). A box the press unticked
// changes nothing else.
void copytabrules(std::string_view own)
{
    // Runs only for presses that left their box ticked, because rulespress returns early
    // otherwise.
    const std::string word(copytabword);
    // Every, Only and Specific Dates exclude one another; Specific Dates also drops the week,
    // fortnight and year choices.
    if (memberof(patternoptions, own))
        untickothers(word, patternoptions, own);
    if (own == "specificdatesselect")
        untickweeksandyear(word);
    dayrules(own, word);
    // Picking a period clears the other periods and every month; e.g. ticking Of Range unticks
    // This Week and any ticked month.
    if (memberof(periodoptions, own)) {
        untickothers(word, periodoptions, own);
        untickmonths(word);
    }
    // A single month clears every whole-period choice, so several months can be ticked together
    // but never beside a week, the year or a range.
    if (ismonth(own))
        untickothers(word, periodoptions, "");
    periodallrules(own, word);
}

// The ignore tab's rules, which run after every press, a tick or not. Its
// weeks and months are chosen together (the days of both are left out), and
// a choice of days with neither Every nor Only chosen means Every.
void ignoretabrules(std::string_view own)
{
    // These rules act on the name pressed whatever its new state, so an untick can also change
    // other boxes.
    const std::string word(ignoretabword);
    // Week and fortnight exclude each other, but neither clears the months, so weeks and months
    // may stand together.
    if (own == "forthisweek")
        untick(word + "forthisfortnight");
    if (own == "forthisfortnight")
        untick(word + "forthisweek");
    if (own == "specificdatesselect") {
        untick(word + "everyselect");
        untick(word + "onlyselect");
        untickweeksandyear(word);
    }
    if (own == "everyselect" || own == "onlyselect")
        untickothers(word, patternoptions, own);
    // Pressing Day, the n-days box, All or a weekday while neither Every nor Only is ticked ticks
    // Every; e.g. ticking ignoremon with both clear leaves ignoreeveryselect ticked.
    if ((own == "day" || own == "ndaysselect" || own == "daycheckall" || isweekday(own)) &&
        !ticked(word + "everyselect") && !ticked(word + "onlyselect"))
        setstate(word + "everyselect", 1);
    dayrules(own, word);
    // The year and the range clear the other periods and every month, as on the copy tab.
    if (own == "forthisyear" || own == "rangeselect") {
        untickothers(word, periodoptions, own);
        untickmonths(word);
    }
    // A month rules out the year and the range but keeps a week or fortnight.
    if (ismonth(own)) {
        untick(word + "forthisyear");
        untick(word + "rangeselect");
    }
    // A week or fortnight also clears the year and the range, except while Specific Dates is
    // ticked.
    if ((own == "forthisweek" || own == "forthisfortnight") && !ticked(word + "specificdatesselect")) {
        untick(word + "forthisyear");
        untick(word + "rangeselect");
    }
    periodallrules(own, word);
}

void rulespress(std::string_view name)
{
    // Ignore-tab names go to their rules whatever the new state; any other press does nothing more
    // unless it left its box ticked.
    if (name.starts_with(ignoretabword)) {
        ignoretabrules(name.substr(ignoretabword.size()));
        return;
    }
    if (!ticked(name))
        return;
    // The using choices act like radio buttons.
    if (memberof(usingoptions, name))
        untickothers("", usingoptions, name);
    if (name.starts_with(copytabword))
        copytabrules(name.substr(copytabword.size()));
}

// "This Week" and "This Fortnight" name days of their own, which specific
// dates cannot be counted over: their tick is refused while those are chosen.
bool weekrefused(const std::string &word)
{
    // Returns true to refuse the tick and puts the reason in the tab's error text; while Specific
    // Dates is clear, the tick goes ahead.
    if (!ticked(word + "specificdatesselect"))
        return false;
    settext(word + "error", "Can't select 'This Week/Fortnight' if 'Specific Dates' selected");
    return true;
}

// -- Tabs and pickers ------------------------------------------------------------

void openmywindowid(mywindowid::id id)
{
    // The open mywindow is hidden before the new id is recorded and shown.
    hidemywindow(openmywindow);
    openmywindow = id;
    showmywindow(id);
}

// The repeat tab as the mode shows it. The show of a mywindow shows every
// element of it, so the mode's hidden ones are hidden again after it.
enum class ampmtexts : std::uint8_t { fromtimes, kept, unchanged };

// The "With matching text" box stands after the heading and its caption after
// the box, wherever the skin's font ends the heading.
void placematchingtext(std::string_view heading, std::string_view caption)
{
    const std::int16_t area = findtextarea("using");
    skinelement *check = element("matchingtext");
    // Does nothing when the skin lacks the using area or the matchingtext box.
    if (area < 0 || !check)
        return;
    constexpr int gap = 8;
    // The box's x is the area's x plus the bold heading's width plus 8; e.g. an area at 20 with a
    // heading 150 wide puts the box at 178. The caption run then starts the tickbox width plus 4
    // further on.
    check->x = std::int16_t(textareas[area].x + areatextwidth(heading, fontbold) + gap);
    setlastareatextrun("using", caption, std::int16_t(check->x + skinimagewidth(imageslot::tickbox) + gap / 2));
}

// Lays out the shared window for mode. mode must not be none, because texts is indexed by
// int(mode) - 1.
void setupcopywindow(repeatmode mode, ampmtexts ampm)
{
    const bool daily = mode == repeatmode::copydaily || mode == repeatmode::deletedaily;
    const bool copy = mode == repeatmode::copydaily || mode == repeatmode::copygeneral;
    mywindow &window = mywindows[mywindowid::copy];
    const std::string title = modetitles[int(mode)];
    // The bitmaps are marked stale only when the title actually differs.
    if (window.title != title) {
        window.title = title;
        window.bitmapsstale = 1;
    }
    struct modetexts {
        const char *heading;
        const char *thisone;
        const char *all;
        std::string lastrun;
    };
    // In mode order, less one: copy daily, copy general, delete daily, delete general. Each entry
    // gives a last run, so every mode sets one.
    const modetexts texts[4] = {
        {"Copy using", "This daily reminder only", "All daily reminders on this day", std::string(21, ' ')},
        {"Copy using", "This general reminder only", "All general reminders on this day", std::string(21, ' ')},
        {"Delete daily reminder entries", "At selected reminder time only", "All entries regardless of time",
         "With matching text"},
        {"Delete general reminder entries matching", "Selected general reminder only",
         "Any general reminders on selected day", std::string(77, ' ')},
    };
    const modetexts &chosen = texts[int(mode) - 1];
    setareatextitemtext("using", "usingordelete", chosen.heading);
    setareacaptiontext("using", 0, chosen.thisone);
    setareacaptiontext("using", 1, chosen.all);
    // Only delete daily places its caption after the matchingtext box; the other modes set their
    // last run without a position.
    if (mode == repeatmode::deletedaily)
        placematchingtext(chosen.heading, chosen.lastrun);
    else
        setlastareatextrun("using", chosen.lastrun);
    // Only the daily modes have a time range; the general modes blank its captions and hide its
    // choice and its time buttons.
    setareacaptiontext("using", 2, daily ? "Reminders from" : "");
    setareacaptiontext("using", 3, daily ? "to" : "");
    setareacaptiontext("using", 4, daily ? "on this day" : "");
    setshown("repeatoverwrite", mode == repeatmode::copydaily);
    settext("overwriteexisting", mode == repeatmode::copydaily ? "Overwrite Existing Reminders" : "");
    setshown("matchingtext", mode == repeatmode::deletedaily);
    setcaption("repeatrepeat", copy ? "Copy" : "Delete");
    for (const char *name : {"usingremindertimerange", "repeatfromtime", "repeattotime"})
        setshown(name, daily);
    // The general modes clear the am/pm texts. The daily modes take the texts saved by
    // showignoretab with kept, fresh ones from copytimepick with fromtimes, and leave them as they
    // stand with unchanged.
    if (!daily) {
        settext("fromampm", "");
        settext("toampm", "");
    } else if (ampm == ampmtexts::kept) {
        settext("fromampm", ampmkept[0]);
        settext("toampm", ampmkept[1]);
    } else if (ampm == ampmtexts::fromtimes) {
        settext("fromampm", copytimeampm(copytimepick.fromtime));
        settext("toampm", copytimeampm(copytimepick.totime));
    }
}

void showrepeattab(ampmtexts ampm)
{
    // Showing the mywindow shows all its elements, so the tab states and the mode's layout are set
    // after it; with no mode, the layout is left as it was.
    openmywindowid(mywindowid::copy);
    setstate("repeatrepeat", 1);
    setstate("repeatignore", 0);
    if (currentrepeatmode() != repeatmode::none)
        setupcopywindow(currentrepeatmode(), ampm);
}

void showignoretab()
{
    const repeatmode mode = currentrepeatmode();
    // The daily modes' am/pm texts are saved first, because returning to the repeat tab with kept
    // puts them back from ampmkept.
    if (mode == repeatmode::copydaily || mode == repeatmode::deletedaily) {
        ampmkept[0] = itemtext("fromampm");
        ampmkept[1] = itemtext("toampm");
    }
    openmywindowid(mywindowid::ignore);
    setstate("ignoreignore", 1);
    setstate("ignorerepeat", 0);
    // The ignore tab's button back to the repeat tab names the action: Delete in the delete modes,
    // Copy otherwise.
    setcaption("ignorerepeat",
               mode == repeatmode::deletedaily || mode == repeatmode::deletegeneral ? "Delete" : "Copy");
}

void setdates(const std::string &word, std::uint16_t state)
{
    // The date boxes are named date0 through date30, the same indexes as repeatrules::dates, and
    // all 31 get the same state.
    for (int date = 0; date < 31; ++date)
        setstate(word + "date" + std::to_string(date), state);
}

void openspecificdates(mywindowid::id picker)
{
    // The picker remembers which tab opened it, so acceptspecificdates can go back there.
    previousmywindow = openmywindow;
    openmywindowid(picker);
}

// -- The checks of "Go!" -------------------------------------------------------

bool rangeisdates(const std::string &word)
{
    // Passes when Of Range isn't ticked or Specific Dates is; otherwise both ends of the range
    // must find a day record below yearlength().
    if (!ticked(word + "rangeselect") || ticked(word + "specificdatesselect"))
        return true;
    const repeatrules rules = readrepeatrules(word);
    return finddayrecord(rules.fromday, rules.frommonth) < yearlength() &&
           finddayrecord(rules.today, rules.tomonth) < yearlength();
}

// Which tab shows the message, and the message itself; a nullptr text means every check passed.
struct failedcheck {
    bool ignoretab;
    const char *text;
};

// The first check the choices fail; nullptr text when they pass.
failedcheck firstfailedcheck()
{
    const bool specific = ticked("repeatspecificdatesselect");
    const bool repeatday = (ticked("repeateveryselect") || ticked("repeatonlyselect")) && dayorweekdayticked("repeat");
    bool anydate = false;
    for (int date = 0; date < 31; ++date)
        anydate = anydate || ticked("repeatdate" + std::to_string(date));
    const bool repeatperiod = periodticked("repeat");
    const bool ignoreday = dayorweekdayticked("ignore");
    const bool ignoreperiod = periodticked("ignore");
    const bool ignorerange = ticked("ignorerangeselect");
    // The checks run in this order and the first failure wins, with every repeat-tab check before
    // the ignore tab's; e.g. Specific Dates with no date ticked reports the missing dates even
    // when no month is ticked either.
    if (!repeatday && !specific)
        return {false, "Must select an option from 'Every/Only' group or 'Specific Dates'"};
    if (specific && !anydate)
        return {false, "You haven't specified any Specific Dates"};
    if (specific && !repeatperiod)
        return {false, "You need to specify at least 1 month for Specific Dates"};
    // Of Range counts as a period here, since periodticked leaves the range out.
    if (!repeatperiod && !ticked("repeatrangeselect"))
        return {false, "Must select an option from 'Of' group or select 'Of Range' option"};
    if (!rangeisdates("repeat"))
        return {false, "The 'Of Range' days must be dates of this year"};
    // The ignore tab may be left clear, but a day choice needs a period or range, and a period or
    // range needs a day choice.
    if (ignoreday && !ignorerange && !ignoreperiod)
        return {true, "Must select 'Of' group or 'Of Range' option or clear all"};
    if (!ignoreday && (ignorerange || ignoreperiod))
        return {true, "Must select an option from 'Every/Only' group or 'Specific Dates' or clear all"};
    if (!rangeisdates("ignore"))
        return {true, "The 'Of Range' days must be dates of this year"};
    return {false, nullptr};
}

void refilllists()
{
    // Refreshes all three reminder lists after an action.
    for (const char *name : {"dailyreminders", "generalreminders", "reminderlogs"})
        organiserhost.refreshlist(name);
}

// The option-menu commands: the window opens for the list the menu belongs to.
void advancedcopy()
{
    // The menu's context picks the general mode or the daily one.
    openrepeatwindow(optionmenucontext == menucontext::general ? repeatmode::copygeneral : repeatmode::copydaily);
}

void advanceddelete()
{
    openrepeatwindow(optionmenucontext == menucontext::general ? repeatmode::deletegeneral : repeatmode::deletedaily);
}

// One press entry serves every button of the window: each knows its rules by
// its name, which the press has remembered.
void windowbuttonpress(std::int16_t)
{
    // The index is not used; the remembered element name picks the handling.
    repeatwindowpress(pressedelementname);
}

} // namespace

repeatmode currentrepeatmode()
{
    // The mode is read back from the copy window's title, which openrepeatwindow sets; any other
    // title gives none.
    const std::string &title = mywindows[mywindowid::copy].title;
    for (int mode = 1; mode < 5; ++mode)
        if (title == modetitles[mode])
            return repeatmode(mode);
    return repeatmode::none;
}

void openrepeatwindow(repeatmode mode)
{
    if (mode == repeatmode::none)
        return;
    const bool daily = mode == repeatmode::copydaily || mode == repeatmode::deletedaily;
    // The mode's list loses its selection, while the selected day and record are kept as the
    // action's source.
    deselectlist(daily ? "dailyreminders" : "generalreminders");
    repeatsourceday = selectedday;
    repeatsourceslot = std::int16_t(selectedrecord);
    // The title is the mode's only record, so it is set before showrepeattab reads it back through
    // currentrepeatmode.
    mywindows[mywindowid::copy].title = modetitles[int(mode)];
    // Opening computes fresh am/pm texts from copytimepick's times.
    showrepeattab(ampmtexts::fromtimes);
}

void resetrepeatwindow()
{
    // Back to the repeat tab's defaults: Every, Day and This Week ticked and This Reminder as the
    // source, with no weekday, month or date ticked; both tabs' error texts are cleared too.
    const char *const ticks[] = {"repeatrepeat", "usingthisreminder", "repeateveryselect", "repeatday",
                                 "repeatforthisweek"};
    const char *const unticks[] = {"repeatignore",      "usingallreminders",          "usingremindertimerange",
                                   "repeatonlyselect",  "repeatndaysselect",          "repeatoverwrite",
                                   "matchingtext",      "repeatspecificdatesselect",  "repeatforthisfortnight",
                                   "repeatforthisyear", "repeatstartfromselectedday", "repeatrangeselect"};
    for (const char *name : ticks)
        setstate(name, 1);
    for (const char *name : unticks)
        setstate(name, 0);
    untickweekdays("repeat");
    untickmonths("repeat");
    setdates("repeat", 0);
    settext("repeaterror", "");
    settext("ignoreerror", "");
}

void resetignorewindow()
{
    // Clears every element of the ignore tab and its dates picker except the push-type ones, then
    // ticks the tab's own tab button again.
    for (skinelement &entry : skinelements)
        if (entry.mywindowid == mywindowid::ignore || entry.mywindowid == mywindowid::ignoredates)
            if (entry.togglekind != togglepush)
                entry.state = 0;
    setstate("ignoreignore", 1);
    settext("ignoreerror", "");
}

// Reads one tab's boxes into a repeatrules; word is "repeat" or "ignore" and starts every name
// read.
repeatrules readrepeatrules(std::string_view wordview)
{
    const std::string word(wordview);
    repeatrules rules;
    rules.every = ticked(word + "everyselect");
    rules.only = ticked(word + "onlyselect");
    // n is read from the field only while the n-days box is ticked; otherwise, or when the field
    // gives fallback, n stays 1.
    rules.ndays = ticked(word + "ndaysselect") ? int(fieldnumber(word + "ndays", 1)) : 1;
    rules.day = ticked(word + "day");
    for (int weekday = 0; weekday < 7; ++weekday)
        rules.weekdays[weekday] = ticked(word + weekdaywords[weekday]);
    rules.specificdates = ticked(word + "specificdatesselect");
    for (int date = 0; date < 31; ++date)
        rules.dates[date] = ticked(word + "date" + std::to_string(date));
    rules.thisweek = ticked(word + "forthisweek");
    rules.thisfortnight = ticked(word + "forthisfortnight");
    rules.thisyear = ticked(word + "forthisyear");
    for (int month = 0; month < 12; ++month)
        rules.months[month] = ticked(word + "for" + monthwords[month]);
    rules.range = ticked(word + "rangeselect");
    // Each tab's range reads its own month buttons, so the two tabs never share a month.
    const skinelement *from = element(word + "frommonth");
    const skinelement *to = element(word + "tomonth");
    rules.fromday = int(fieldnumber(word + "fromday", 1));
    // monthabbrevindex turns the month button's caption into a month index; a missing button gives
    // month 0.
    rules.frommonth = from ? monthabbrevindex(from->caption) : 0;
    rules.today = int(fieldnumber(word + "today", 1));
    rules.tomonth = to ? monthabbrevindex(to->caption) : 0;
    rules.startfromselectedday = ticked(word + "startfromselectedday");
    return rules;
}

repeataction readrepeataction()
{
    repeataction action;
    action.mode = currentrepeatmode();
    // The source falls back to this reminder when neither of the other two choices is ticked.
    action.source = ticked("usingallreminders")        ? repeatusing::allreminders
                    : ticked("usingremindertimerange") ? repeatusing::timerange
                                                       : repeatusing::thisreminder;
    action.overwrite = ticked("repeatoverwrite");
    action.matchingtext = ticked("matchingtext");
    action.fromtime = copytimepick.fromtime;
    action.totime = copytimepick.totime;
    action.day = repeatsourceday;
    action.slot = repeatsourceslot;
    return action;
}

void repeatwindowpress(std::string_view name)
{
    // Tab switches, date pickers, the dates' All and None, the ignore tab's clear and the month
    // buttons are handled here; every other name goes to the option rules.
    if (name == "repeatignore") {
        showignoretab();
        return;
    }
    if (name == "ignorerepeat") {
        showrepeattab(ampmtexts::kept);
        return;
    }
    if (name == "repeatdatesselect" || name == "ignoredatesselect") {
        openspecificdates(name == "repeatdatesselect" ? mywindowid::targetdates : mywindowid::ignoredates);
        return;
    }
    if (name == "selectnonerepeatdateswindow" || name == "selectallrepeatdateswindow")
        setdates("repeat", name == "selectallrepeatdateswindow" ? 1 : 0);
    else if (name == "selectnoneignoredateswindow" || name == "selectallignoredateswindow")
        setdates("ignore", name == "selectallignoredateswindow" ? 1 : 0);
    else if (name == "clearallignoreoptions")
        resetignorewindow();
    else if (name == "repeatfrommonth" || name == "repeattomonth" || name == "ignorefrommonth" ||
             name == "ignoretomonth")
        openmonthselector(name);
    else
        rulespress(name);
}

void acceptrepeatwindow()
{
    const failedcheck failed = firstfailedcheck();
    // A failed check shows its own tab with the message, clears the other tab's message and leaves
    // the window open.
    if (failed.text) {
        if (failed.ignoretab) {
            showignoretab();
            settext("ignoreerror", failed.text);
            settext("repeaterror", "");
        } else {
            showrepeattab(ampmtexts::unchanged);
            settext("repeaterror", failed.text);
            settext("ignoreerror", "");
        }
        return;
    }
    setbusycursor(true);
    // Both tabs are read while their boxes are still set; the day set counts from the source day.
    const dayset days = builddayset(readrepeatrules("repeat"), readrepeatrules("ignore"), repeatsourceday);
    const repeataction action = readrepeataction();
    // The window closes first, so that a refusal's message stays on show.
    hidemywindow(openmywindow);
    // The count of days changed is not used; the lists are refilled and both tabs reset whatever
    // the outcome.
    runrepeataction(action, days);
    refilllists();
    setbusycursor(false);
    resetrepeatwindow();
    resetignorewindow();
}

void cancelrepeatwindow()
{
    const repeatmode mode = currentrepeatmode();
    // Cancelling resets both tabs and clears the list's selection only when a mode is set; the
    // open window is hidden either way.
    if (mode != repeatmode::none) {
        resetrepeatwindow();
        resetignorewindow();
        deselectlist(mode == repeatmode::copydaily || mode == repeatmode::deletedaily ? "dailyreminders"
                                                                                      : "generalreminders");
    }
    hidemywindow(openmywindow);
}

void acceptspecificdates()
{
    // previousmywindow is cleared once read; anything but the ignore tab, noid included, returns
    // to the repeat tab.
    const std::uint16_t back = previousmywindow;
    previousmywindow = noid;
    reopenrepeattab(back == mywindowid::ignore ? back : std::uint16_t(mywindowid::copy));
}

void reopenrepeattab(std::uint16_t id)
{
    if (id == mywindowid::ignore)
        showignoretab();
    else
        showrepeattab(ampmtexts::unchanged);
}

void startcopytimepick(bool finish)
{
    // Hides the window and clears the daily list's selection before the pick; finish true picks
    // the to-time and false the from-time, and picked starts clear.
    hidemywindow(openmywindow);
    const std::int16_t list = findlistbox("dailyreminders");
    if (list >= 0)
        listboxes[list].selected = noid;
    copytimepick.start = finish ? 0 : 1;
    copytimepick.finish = finish ? 1 : 0;
    copytimepick.picked = 0;
    organiserhost.showcopytimehint(true);
}

bool endcopytimepick()
{
    // Returns false when no pick is under way; while one is, it returns true, and only once a time
    // has been picked does it end the pick and reopen the repeat tab.
    if (!copytimepick.start && !copytimepick.finish)
        return false;
    if (copytimepick.picked) {
        selectedrecord = noid;
        copytimepick.start = 0;
        copytimepick.finish = 0;
        organiserhost.showcopytimehint(false);
        reopenrepeattab(mywindowid::copy);
    }
    return true;
}

void registerrepeatwindowpresses()
{
    // The window's buttons lie together in the element table: its areas, then its tabs and buttons.
    addpressaction({"repeateveryselect", "ignoredate30", pressrule::always, windowbuttonpress});
    // Two name ranges of the element table cover the window's areas, tabs and buttons; every press
    // in them goes to windowbuttonpress.
    addpressaction({"repeatrepeat", "acceptselectignoredateswindow", pressrule::always, windowbuttonpress});
    // A tick of This Week or This Fortnight on either tab first passes through weekrefused.
    addtickrefusal({"repeatforthisweek", [] { return weekrefused("repeat"); }});
    addtickrefusal({"repeatforthisfortnight", [] { return weekrefused("repeat"); }});
    addtickrefusal({"ignoreforthisweek", [] { return weekrefused("ignore"); }});
    addtickrefusal({"ignoreforthisfortnight", [] { return weekrefused("ignore"); }});
}

void registerrepeatwindowreleases()
{
    // Both tabs' Cancel buttons act alike, as do the two pickers' accept buttons.
    addreleaseaction({"acceptrepeatwindow", releaserule::always, acceptrepeatwindow});
    addreleaseaction({"cancelrepeatwindow", releaserule::always, cancelrepeatwindow});
    addreleaseaction({"cancelignorewindow", releaserule::always, cancelrepeatwindow});
    addreleaseaction({"acceptselectrepeatdateswindow", releaserule::always, acceptspecificdates});
    addreleaseaction({"acceptselectignoredateswindow", releaserule::always, acceptspecificdates});
    // The time buttons start a pick on the daily list: false for the from-time, true for the
    // to-time.
    addreleaseaction({"repeatfromtime", releaserule::always, [] { startcopytimepick(false); }});
    addreleaseaction({"repeattotime", releaserule::always, [] { startcopytimepick(true); }});
}

void registerrepeatwindowfields()
{
    // Typing a number of days chooses the option beside it.
    settextfieldactions({.fieldname = "repeatndays", .focus = [](std::uint16_t) { setstate("repeatndaysselect", 1); }});
    // The box is ticked on focus, before any digit is typed.
    settextfieldactions({.fieldname = "ignorendays", .focus = [](std::uint16_t) { setstate("ignorendaysselect", 1); }});
    registercopydatesinstep();
}

void registerrepeatwindowmenucommands()
{
    // The same two commands are added to the options menu in both the daily and the general
    // context; the context at run time picks the mode.
    for (const std::uint16_t context : {menucontext::daily, menucontext::general}) {
        addmenucommand({mywindowid::optionsmenu, context, "Advanced Copy...", advancedcopy});
        addmenucommand({mywindowid::optionsmenu, context, "Advanced Delete...", advanceddelete});
    }
}
