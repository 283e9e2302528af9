/*
 * Builds, paints and answers the new-day greeting window. composenewdaygreeting turns a situation
 * into every text plus the window height, and buildnewdaygreetingwindow frees the old parts,
 * stores the day and those texts in newdaygreetingkept, sizes the background and form image, then
 * lays the parts out from top to bottom. refreshnewdaygreetingwindow recomposes on each call but
 * rebuilds only when the texts differ from the stored ones. A press records the element under the
 * pointer and the release acts on it; OK and Show both go through closegreeting, which
 * acknowledges the stored day's general log entries before the host is told.
 */
#include "organiser/newdaygreeting.h"

#include "organiser/daytable.h"
#include "organiser/reminderlog.h"
#include "organiser/reminderstate.h"
#include "platform/keys.h"
#include "skin/dates.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/hittest.h"
#include "skin/imageslots.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textfields.h"

#include <string_view>

newdaygreetinghostset newdaygreetinghost;
newdaygreetingstate newdaygreetingkept;

namespace
{

// The height grows from baseheight by sectionheight per special-day or countdown section, and by
// generalheadingheight plus generallinepitch per general line; a special day with three general
// lines gives 140 + 50 + 30 + 3 × 20 = 280.
constexpr int windowwidth = 340;
constexpr int baseheight = 140;
constexpr int sectionheight = 50; // a special day, a countdown
constexpr int generalheadingheight = 30;
constexpr int generallinepitch = 20;
constexpr int titlex = 10;
constexpr int areax = 15;
constexpr int areacolumnwidth = 300;
constexpr int buttonbottomgap = 30;
constexpr int buttongap = 20;
constexpr const char *windowtitle = "Orvane Standard Edition";
constexpr int enterkey = 13;

// Order matters: entries from index 4 on are the general lines, addressed as textitemnames[4 + k]
// when the window is built, and every name here is freed before each rebuild.
constexpr const char *textitemnames[] = {"newdaydate",
                                         "newdaynumurgentreminders",
                                         "newdaygreetingspecialeventtext",
                                         "newdaygreetingspecialeventcountdowntext",
                                         "newdaygreetinggeneral0",
                                         "newdaygreetinggeneral1",
                                         "newdaygreetinggeneral2",
                                         "newdaygreetinggeneral3",
                                         "newdaygreetinggeneral4",
                                         "newdaygreetinggeneral5"};
constexpr const char *areanames[] = {"newdaygreeting", "newdaygreetingspecialevent",
                                     "newdaygreetingspecialeventcountdown", "newdaygreetinggeneral"};
constexpr const char *buttonnames[] = {"newdaygreetingok", "newdaygreetingshoworvane"};

// Frees a text item as if it had never been added, so that a later lookup of
// the name finds nothing and the slot can be taken again.
void removetextitem(std::string_view name)
{
    freetextitem(findtextitem(name));
}

void addcentreditem(std::string_view name, std::string_view text, int y, std::uint32_t colour)
{
    addtextitem(form::newdaygreeting, noid, name, text, 0, std::int16_t(y), 1, 0, colour, fontbold,
                skinsettings[skinline::commonfontheight].number);
}

void addheadedarea(std::string_view name, std::string_view heading, int y, int rows)
{
    addtextarea(form::newdaygreeting, noid, noid, name, areax, std::int16_t(y), 1, std::int16_t(rows), areacolumnwidth,
                5, 0, 0);
    addareatextrun(name, heading, fontbold);
}

void addbutton(std::string_view name, std::string_view caption, int x, int y, std::uint8_t centre, std::uint8_t shown)
{
    addskinelement(form::newdaygreeting, noid, name, anchorplain, std::int16_t(x), std::int16_t(y),
                   imageslot::largerectangle, 0, centre, shown, togglepush, caption);
}

// Names with no element are ignored, so a pressed name left over from before a rebuild does
// nothing.
void setstate(std::string_view name, std::uint16_t state)
{
    if (const std::int16_t element = findskinelement(name); element >= 0)
        skinelements[element].state = state;
}

void composebackground(int height)
{
    canvas &background = skinbitmaps.newdaygreetingbackground;
    // The background is recreated at the new height on every build before the three frame sections
    // are composed onto it.
    background = canvas(windowwidth, height);
    composeframe(background, skinbitmaps.calcwindowtopsection, skinbitmaps.calcwindowmidsection,
                 skinbitmaps.calcwindowbotsection);
}

// Today's general entries of the log that the greeting acknowledges.
bool todaysgeneralentry(const reminderpopup &entry, int day, int month)
{
    // The state is not checked here; each caller skips done entries itself.
    return entry.inuse && entry.kind == generalreminderkind && entry.day == day && entry.month == month;
}

void acknowledgeentry(reminderpopup &entry)
{
    entry.state = reminderdone;
    entry.active = 0;
    entry.urgentmark = 0;
    entry.snoozestate = -1;
}

// The slot of a general entry is reminded, so that a later run of the
// generation does not queue the acknowledged reminder again.
void markgeneralslotreminded(const reminderpopup &entry)
{
    const std::int16_t record = finddayrecord(entry.day, entry.month);
    // The record must exist, and the item must be inside the general slots and not an advance
    // warning, before daytable is indexed and the answered mark noted.
    if (record != nodayrecord && entry.item >= 0 && entry.item < generalslotcount && !entry.advancewarning) {
        daytable[record].general[entry.item].reminded = 1;
        noteansweredmark(generalreminderkind, entry.month, entry.day, 0, entry.text);
    }
}

// These refer into newdaygreetingkept, so closegreeting acknowledges the day the window was built
// for rather than the current date, and a reset resets them too.
int &greetingday = newdaygreetingkept.greetingday;
int &greetingmonth = newdaygreetingkept.greetingmonth;

void closegreeting()
{
    forgetpopupentry();
    for (std::uint16_t index = 0; index < reminderlogcount; ++index) {
        reminderpopup &entry = reminderlog[index];
        // Done entries are skipped, so an entry is marked and acknowledged at most once; its slot
        // is marked while the entry still carries its day, month and item.
        if (todaysgeneralentry(entry, greetingday, greetingmonth) && entry.state != reminderdone) {
            markgeneralslotreminded(entry);
            acknowledgeentry(entry);
        }
    }
    hideform(form::newdaygreeting);
}

} // namespace

std::string greetingfortime(int hhmm)
{
    // Bounds are exclusive: 1159 gives Morning, 1200 gives Afternoon, 1759 gives Afternoon, 1800
    // gives Evening.
    if (hhmm < 1200)
        return "Good Morning!";
    if (hhmm < 1800)
        return "Good Afternoon!";
    return "Good Evening!";
}

std::string newdaydatetext(int weekday, int day, int month)
{
    std::string weekdayname;
    std::string monthname;
    getdayname(std::int16_t(weekday), 1, weekdayname);
    getmonthname(std::int16_t(month), 1, monthname);
    // For weekday 0, day 21, month 0 this gives "Today is Monday the 21st of January", the ordinal
    // coming from ordinalsuffix.
    return "Today is " + weekdayname + " the " + std::to_string(day) + ordinalsuffix(day) + " of " + monthname;
}

std::string urgentremindertext(int count)
{
    if (count <= 0)
        return {};
    if (count == 1)
        return "You have 1 urgent reminder";
    return "You have " + std::to_string(count) + " urgent reminders";
}

std::string countdownheadingtext(int days)
{
    if (days == 1)
        return "1 day until";
    // "Only" is added just for 2 and 3 days; composenewdaygreeting calls this only with a positive
    // count.
    if (days == 2 || days == 3)
        return "Only " + std::to_string(days) + " days until";
    return std::to_string(days) + " days until";
}

newdaygreetingtexts composenewdaygreeting(const newdaygreetingsituation &situation)
{
    newdaygreetingtexts texts;
    texts.greeting = greetingfortime(situation.hhmm);
    texts.date = newdaydatetext(situation.weekday, situation.day, situation.month);
    texts.urgent = urgentremindertext(situation.urgentcount);
    texts.showbutton = situation.urgentcount > 0;
    texts.height = baseheight;
    if (!situation.special.eventtext.empty()) {
        const std::string &type = situation.special.typetext;
        // An empty type or "IGNORE" shows the event text alone; any other type is put in front
        // with a space.
        texts.specialevent =
            type.empty() || type == "IGNORE" ? situation.special.eventtext : type + " " + situation.special.eventtext;
        texts.height += sectionheight;
    }
    // A countdown needs both a positive day count and a text, else the section and its height are
    // left out.
    if (situation.countdowndays > 0 && !situation.countdowntext.empty()) {
        texts.countdownheading = countdownheadingtext(situation.countdowndays);
        texts.countdowntext = situation.countdowntext;
        texts.height += sectionheight;
    }
    const int general = int(situation.generalreminders.size());
    if (general > 0) {
        texts.generalheading = general == 1 ? "Today's General Reminder" : "Today's General Reminders";
        // With 7 reminders and greetinggenerallines at 5, 4 are listed and "and 3 more in the
        // General view" makes the fifth line; exactly 5 are all listed with no extra line.
        const int listed = general > greetinggenerallines ? greetinggenerallines - 1 : general;
        for (int k = 0; k < listed; ++k)
            texts.generallines.push_back(situation.generalreminders[std::size_t(k)]);
        if (listed < general)
            texts.generallines.push_back("and " + std::to_string(general - listed) + " more in the General view");
        texts.height += generalheadingheight + generallinepitch * int(texts.generallines.size());
    }
    return texts;
}

specialeventcountdown nextspecialeventcountdown(int day, int month)
{
    int days = 0;
    // Days count from tomorrow and stop at 31 December; on day 20 of month 0 with a counting-down
    // special day on the 22nd, days is 2. From 31 December nothing is found, and no search runs
    // into the next year.
    for (int m = month; m < 12; ++m) {
        for (int d = m == month ? day + 1 : 1; d <= monthlengths[m]; ++d) {
            ++days;
            const specialday *special = findspecialday(d, m);
            if (special && !special->eventtext.empty() && special->countdown == 1)
                return specialeventcountdown{days, special->eventtext};
        }
    }
    return {};
}

std::vector<std::string> todaysgeneralreminders(int day, int month)
{
    std::vector<std::string> texts;
    for (std::uint16_t index = 0; index < reminderlogcount; ++index) {
        const reminderpopup &entry = reminderlog[index];
        if (todaysgeneralentry(entry, day, month) && entry.state != reminderdone && !entry.text.empty())
            texts.push_back(entry.text);
    }
    return texts;
}

void removenewdaygreetingparts()
{
    for (const char *name : textitemnames)
        removetextitem(name);
    for (const char *name : areanames)
        cleartextarea(name);
    for (const char *name : buttonnames)
        removeskinelement(name);
}

void buildnewdaygreetingwindow(const newdaygreetingsituation &situation)
{
    // Old parts go first so every name can be added again; the day is stored before anything else
    // for closegreeting.
    removenewdaygreetingparts();
    greetingday = situation.day;
    greetingmonth = situation.month;
    const newdaygreetingtexts texts = composenewdaygreeting(situation);
    // Kept so refreshnewdaygreetingwindow can compare fresh texts against what is on screen.
    newdaygreetingkept.shown = texts;
    const int height = texts.height;
    composebackground(height);
    newdaygreetingformimage = canvas(windowwidth, height);
    setformsize(form::newdaygreeting, windowwidth, height);

    const std::uint32_t textcolour = skinsettings[skinline::itemcolour].colour;
    // Fixed positions for the salutation, date and urgent line; optional sections start at 100 and
    // each moves on by sectionheight, matching the height composed above.
    addheadedarea("newdaygreeting", texts.greeting, 28, 2);
    addcentreditem("newdaydate", texts.date, 50, textcolour);
    addcentreditem("newdaynumurgentreminders", texts.urgent, 70, skinsettings[skinline::emphasiscolour].colour);

    int next = 100;
    if (!texts.specialevent.empty()) {
        addheadedarea("newdaygreetingspecialevent", "Special Event!", next, 1);
        addcentreditem("newdaygreetingspecialeventtext", texts.specialevent, next + 20, textcolour);
        next += sectionheight;
    }
    if (!texts.countdownheading.empty()) {
        addheadedarea("newdaygreetingspecialeventcountdown", texts.countdownheading, next, 1);
        addcentreditem("newdaygreetingspecialeventcountdowntext", texts.countdowntext, next + 20, textcolour);
        next += sectionheight;
    }
    if (!texts.generalheading.empty()) {
        const int lines = int(texts.generallines.size());
        // The area has one row per line, each line drawn generallinepitch below the one before,
        // starting under the heading.
        addheadedarea("newdaygreetinggeneral", texts.generalheading, next, lines);
        for (int k = 0; k < lines; ++k)
            addcentreditem(textitemnames[4 + k], texts.generallines[std::size_t(k)], next + generallinepitch * (k + 1),
                           textcolour);
    }

    // Buttons sit buttonbottomgap above the bottom edge. With Show offered, OK ends buttongap/2
    // left of centre and Show starts buttongap/2 right of it; otherwise OK is centred and Show is
    // still added but not shown, so its name always exists.
    const int buttony = height - buttonbottomgap;
    const int buttonwidth = skinimagewidth(imageslot::largerectangle);
    if (texts.showbutton) {
        addbutton("newdaygreetingok", "OK", windowwidth / 2 - buttongap / 2 - buttonwidth, buttony, 0, 1);
        addbutton("newdaygreetingshoworvane", "Show", windowwidth / 2 + buttongap / 2, buttony, 0, 1);
    } else {
        addbutton("newdaygreetingok", "OK", (windowwidth - buttonwidth) / 2, buttony, 0, 1);
        addbutton("newdaygreetingshoworvane", "Show", windowwidth / 2 + buttongap / 2, buttony, 0, 0);
    }
}

void drawnewdaygreetingwindow()
{
    // Nothing is painted before the first build has created the form image.
    if (paintingsuspended)
        return;
    canvas &picture = newdaygreetingformimage;
    if (picture.empty())
        return;
    picture.draw(0, 0, skinbitmaps.newdaygreetingbackground);
    drawsmallwindowtitle(picture, titlex, windowtitle);
    drawsmallwindowparts(form::newdaygreeting);
    repaintform(form::newdaygreeting);
}

void refreshnewdaygreetingwindow(const newdaygreetingsituation &situation)
{
    // A rebuild frees and re-adds every element, losing its pressed state, so a button still held
    // down is set down again.
    if (composenewdaygreeting(situation) != newdaygreetingkept.shown) {
        buildnewdaygreetingwindow(situation);
        if (!pressedelementname.empty())
            setstate(pressedelementname, 1);
    }
    drawnewdaygreetingwindow();
}

void newdaygreetingok()
{
    closegreeting();
    // The host is told only after the log entries are acknowledged and the form is hidden.
    newdaygreetinghost.acknowledged(false);
}

void newdaygreetingshow()
{
    // Urgent entries are acknowledged first; closegreeting then handles today's general entries,
    // skipping any already done here.
    for (std::uint16_t index = 0; index < reminderlogcount; ++index) {
        reminderpopup &entry = reminderlog[index];
        if (entry.inuse && entry.state == reminderurgent)
            acknowledgeentry(entry);
    }
    closegreeting();
    newdaygreetinghost.acknowledged(true);
}

void newdaygreetingformimageMouseDown(mousebutton button, int x, int y)
{
    // Cleared first so a right-button press or a press on no element leaves nothing for the
    // release to act on.
    pressedelementname.clear();
    if (button != mousebutton::left)
        return;
    getskinelementat(form::newdaygreeting, std::int16_t(x), std::int16_t(y), 0, pressedelementname);
    if (pressedelementname.empty())
        return;
    setstate(pressedelementname, 1);
    drawnewdaygreetingwindow();
}

void newdaygreetingformimageMouseUp(mousebutton, int, int)
{
    if (pressedelementname.empty())
        return;
    // Copied before clearing because the action may close the window; the release is not
    // hit-tested, so letting go anywhere still triggers the pressed button after it is drawn up.
    const std::string released = pressedelementname;
    pressedelementname.clear();
    setstate(released, 0);
    drawnewdaygreetingwindow();
    if (released == "newdaygreetingok")
        newdaygreetingok();
    else if (released == "newdaygreetingshoworvane")
        newdaygreetingshow();
}

void newdaygreetingformimageMouseMove(int, int)
{
    newdaygreetinghost.pointermoved();
}

formhandlers newdaygreetinghandlers()
{
    formhandlers handlers;
    // The sound plays whenever the form is shown, including any later re-show.
    handlers.show = [] { newdaygreetinghost.playgreetingsound(); };
    handlers.press = newdaygreetingformimageMouseDown;
    handlers.move = newdaygreetingformimageMouseMove;
    handlers.release = newdaygreetingformimageMouseUp;
    // Only OK acknowledges the day, and Enter is OK as in every box whose one
    // button is OK. Esc and the window manager's close leave the greeting up:
    // no closerequest handler, so the close is refused.
    handlers.keydown = [](int key, bool, bool) {
        if (virtualkeycode(key) == enterkey)
            newdaygreetingok();
    };
    return handlers;
}

void resetnewdaygreetingstate()
{
    // Replacing the whole state also returns greetingday and greetingmonth, referenced above, to
    // their defaults.
    newdaygreetingkept = newdaygreetingstate{};
}
