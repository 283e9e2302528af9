/*
 * Supplies the organiser's heading painters and row-icon callbacks, and enters them for each view
 * with setviewheadingpart. The daily and general views share a title painter that reads the global
 * selectedday and the host's calendar, the search view paints its captions, count and title, and
 * the to-do view paints a count line. Each row-icon callback maps a row's source index into the
 * day table, to-do table, contact tables, search results or reminder log, and returns an image
 * slot or -1 for no icon. A pressed or ticked state uses the slot one past the base.
 */
#include "organiser/organiserheadings.h"

#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/organiserhost.h"
#include "organiser/reminderlog.h"
#include "organiser/search.h"
#include "organiser/selection.h"
#include "organiser/todos.h"
#include "skin/dates.h"
#include "skin/headingdrawing.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"
#include "skin/viewheadingparts.h"
#include "skin/viewids.h"
#include "skin/windowlayout.h"

#include <string>
#include <string_view>

using mainparts::skincolourline;
using mainparts::skinnumberline;

namespace
{

// Every daytable access in this file is guarded by this range check.
bool selecteddayvalid()
{
    return selectedday >= 0 && selectedday < daytablesize;
}

// Words of a dated title are this far apart.
constexpr int titlegap = 5;

bool selecteddayistoday()
{
    const calendarsituation calendar = organiserhost.calendar();
    return finddayrecord(calendar.todayday, calendar.todaymonth) == selectedday;
}

// "Daily Reminders for Tuesday 21st March": five texts on one line, the
// suffix in a smaller font with its top on the line's top.
void drawdatedtitle(canvas &picture, std::string_view words, const day &record, int shift)
{
    // The four main words are measured at the heading font, and the suffix at the heading height
    // less a third, by integer division (24 gives 16). The gaps fall between words but not between
    // number and suffix. For example, widths 100, 60, 20, 10, 50 total 255, which is centred and
    // then moved left by shift.
    std::string weekday, month;
    getdayname(record.weekday, 1, weekday);
    getmonthname(record.month, 1, month);
    const std::string number = std::to_string(record.dayofmonth);
    const std::string suffix = ordinalsuffix(record.dayofmonth);

    headingfont(picture);
    const int w1 = picture.textwidth(words);
    const int w2 = picture.textwidth(weekday);
    const int w3 = picture.textwidth(number);
    const int w5 = picture.textwidth(month);
    picture.font.height = skinnumberline(skinline::headingfontheight) - skinnumberline(skinline::headingfontheight) / 3;
    const int w4 = picture.textwidth(suffix);

    const int total = w1 + titlegap + w2 + titlegap + w3 + w4 + titlegap + w5;
    const int x0 = centreoffset(std::int16_t(picture.width()), std::int16_t(total)) - shift;
    const int y = skinnumberline(skinline::headingy);
    // Restores the full heading font after measuring the suffix, so the other four texts draw at
    // full size.
    headingfont(picture);
    picture.textout(x0, y, words);
    picture.textout(x0 + w1 + titlegap, y, weekday);
    const int numberx = x0 + w1 + titlegap + w2 + titlegap;
    picture.textout(numberx, y, number);
    picture.textout(numberx + w3 + w4 + titlegap, y, month);
    // The suffix is drawn last, once the smaller height is set again. It shares y with the number,
    // so its top lines up with the line's top.
    picture.font.height = skinnumberline(skinline::headingfontheight) - skinnumberline(skinline::headingfontheight) / 3;
    picture.textout(numberx + w3, y, suffix);
}

// The daily and general views' title: the plain one while the selected day is
// today, else the words followed by the selected day's date.
void drawdaytitle(canvas &picture, const viewheadingtitle &title, const listbox &)
{
    // An out-of-range selectedday also falls back to the plain title, so daytable is never indexed
    // with it.
    if (selecteddayistoday() || !selecteddayvalid())
        drawcentredtitle(picture, title.todaytitle, title.shift, false);
    else
        drawdatedtitle(picture, title.title, daytable[selectedday], title.datedshift);
}

// The search view's filter captions above its four filter boxes, pixels right
// of the list's left edge; the first is bold.
struct filtercaption {
    const char *text;
    std::int16_t x;
};
// x offsets are measured from the skin's listleft.
constexpr filtercaption searchfiltercaptions[] = {
    {"Ignore Similar", 0}, {"Times", 100}, {"Days", 170}, {"Dates", 240}, {"Text", 315},
};

// The search view's heading: the filter captions, the count of results under
// the list and, over it, what was searched for.
void drawsearchheading(canvas &picture, const viewheadingtitle &, const listbox &box)
{
    picture.font.height = skinnumberline(skinline::commonfontheight);
    picture.font.colour = skincolourline(skinline::titlecolour);
    // The filter captions sit below the control panel bitmap, offset by the skin's searchfiltery.
    const int filtery = skinbitmaps.controlpanel.height() + skinnumberline(skinline::searchfiltery);
    bool first = true;
    for (const filtercaption &caption : searchfiltercaptions) {
        // Only the first caption is bold.
        picture.font.style = first ? fontbold : 0;
        first = false;
        picture.textout(skinnumberline(skinline::listleft) + caption.x, filtery, caption.text);
    }

    picture.font.colour = skincolourline(skinline::textcolour);
    picture.font.style = 0;
    const int found = searchresultcount;
    // The count line sits 18 rows (font plus gap) below contenttop, raised 4 px when more than one
    // result fits the limit and 2 px otherwise. For example, font 12, gap 3 and top 40 give 310,
    // or 306 when raised by 4.
    const int liney = 18 * (skinnumberline(skinline::commonfontheight) + skinnumberline(skinline::rowgap)) +
                      skinnumberline(skinline::contenttop) - (found > 1 && found <= searchlimitused ? 4 : 2);
    picture.textout(skinnumberline(skinline::listleft), liney, searchcountline(found, searchlimitused));

    picture.font.height = skinnumberline(skinline::headingfontheight);
    // The title's baseline row sits just above the list box: the box's y less the height of "S",
    // plus 2.
    const int titley = box.y - picture.textheight("S") + 2;
    constexpr std::string_view words = "Search Results for";
    picture.textout(skinnumberline(skinline::listleft), titley, words);
    picture.font.style = fontitalic;
    // The typed text starts one space past the words, measured in the font as set at this point.
    const int x = skinnumberline(skinline::listleft) + picture.textwidth(std::string(words) + " ");
    const std::int16_t field = findtextfield("search");
    // A missing "search" field is treated like an empty one and shows "(Find Everything)".
    const std::string &typed = field >= 0 ? textfields[field].text : std::string();
    picture.textout(x, titley, typed.empty() ? std::string("(Find Everything)") : typed);
}

// No icon for a bad day, an out-of-range slot or a free slot. An enabled reminder shows the ticked
// box one slot past tickbox.
int dailyrowicon(std::uint16_t source)
{
    if (!selecteddayvalid() || source >= dailyslotcount)
        return -1;
    const dailyreminder &slot = daytable[selectedday].daily[source];
    if (slot.time == freeslottime)
        return -1;
    return slot.enabled ? imageslot::tickbox + 1 : imageslot::tickbox;
}

// Empty slots and special events get no delete button. A pressed one shows the slot after
// deletebutton.
int generalrowicon(std::uint16_t source)
{
    if (!selecteddayvalid() || source >= generalslotcount)
        return -1;
    const generalreminder &slot = daytable[selectedday].general[source];
    if (slot.text.empty() || slot.specialevent)
        return -1;
    return slot.deletepressed ? imageslot::deletebutton + 1 : imageslot::deletebutton;
}

// Folders and empty items have no tick box. deletepressed shows it ticked.
int todorowicon(std::uint16_t source)
{
    if (source >= todocount)
        return -1;
    const todoitem &item = todotable[source];
    if (item.text.empty() || item.isfolder)
        return -1;
    return item.deletepressed ? imageslot::tickbox + 1 : imageslot::tickbox;
}

// Any sub-view other than personal contacts reads the business table.
int contactrowicon(std::uint16_t source)
{
    if (organiserhost.contactsubview() == view::personalcontacts) {
        if (source >= personalcontactcount || personalcontacttable[source].firstname.empty())
            return -1;
        return personalcontacttable[source].deletemark ? imageslot::deletebutton + 1 : imageslot::deletebutton;
    }
    if (source >= businesscontactcount || businesscontacttable[source].companyname.empty())
        return -1;
    return businesscontacttable[source].deletemark ? imageslot::deletebutton + 1 : imageslot::deletebutton;
}

// The kind icon of a search result or log entry: daily, general, to-do, bill, contact.
int kindicon(std::int16_t kind)
{
    switch (kind) {
    case view::daily:
        return imageslot::dailyicon;
    case view::general:
        return imageslot::generalicon;
    case view::todos:
        return imageslot::todoicon;
    case view::bills:
        return imageslot::billsicon;
    case view::personalcontacts:
    case view::businesscontacts:
        return imageslot::contactsicon;
    default:
        return -1;
    }
}

// Bounded by searchresultlimit, not by a result count. Unused rows have empty displaytext and so
// show no icon.
int searchrowicon(std::uint16_t source)
{
    if (source >= searchresultlimit || searchresulttable[source].displaytext.empty())
        return -1;
    return kindicon(searchresulttable[source].kind);
}

// Empty log entries show no icon.
int reminderlogrowicon(std::uint16_t source)
{
    if (source >= reminderlogcount || reminderlog[source].text.empty())
        return -1;
    return kindicon(reminderlog[source].kind);
}

// The count of items and of those ticked, under the list.
void drawtodocounts(canvas &picture)
{
    picture.font.height = skinnumberline(skinline::commonfontheight);
    picture.font.style = 0;
    picture.font.colour = skincolourline(skinline::textcolour);
    picture.textout(skinnumberline(skinline::listleft),
                    18 * (skinnumberline(skinline::commonfontheight) + skinnumberline(skinline::rowgap)) +
                        skinnumberline(skinline::contenttop) - 7,
                    todocountstext());
}

} // namespace

// Only the fields named here are set; search and the reminder log also turn lowered off.
void registerorganiserheadings()
{
    setviewheadingpart(view::daily, {.painttitle = drawdaytitle, .rowicon = dailyrowicon});
    setviewheadingpart(view::general, {.painttitle = drawdaytitle, .rowicon = generalrowicon});
    setviewheadingpart(view::todos, {.paintlines = drawtodocounts, .rowicon = todorowicon});
    setviewheadingpart(view::contacts, {.rowicon = contactrowicon});
    setviewheadingpart(view::search, {.painttitle = drawsearchheading, .rowicon = searchrowicon, .lowered = false});
    setviewheadingpart(view::reminderlog, {.rowicon = reminderlogrowicon, .lowered = false});
}
