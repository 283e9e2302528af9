/*
 * Lays out and paints the reminder pop-up. buildreminderpopupwindow registers the pop-up form's
 * text area, text items and buttons with the skin. reminderpopupviewof decides, for each entry,
 * the heading, due line, title, the buttons shown and the descriptor. drawreminderpopup builds the
 * frame on demand, paints that view and writes each button's shown flag and caption into the skin
 * elements. reminderpopupsettings then reads those elements back for the pop-up program, so it
 * depends on the last draw.
 */
#include "organiser/reminderpopuppicture.h"

#include "skin/dates.h"
#include "skin/drawelements.h"
#include "skin/drawtext.h"
#include "skin/drawtextareas.h"
#include "skin/drawtextitems.h"
#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textfields.h"

#include <algorithm>

namespace
{

// The pop-up message keeps the characters that fit the pop-up background, up
// to the first that does not.
std::string cuttopopupwidth(const canvas &picture, std::string_view text)
{
    // The limit is always the plain background's width, even when the urgent background is drawn.
    // The walk goes character by character with nextcharacter and stops before the first prefix
    // whose width reaches the limit. With a limit of 300 and prefixes measuring 290 then 305, the
    // 290 one is kept.
    const int limit = skinbitmaps.reminderpopupbackground.width();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = nextcharacter(text, at);
        if (picture.textwidth(text.substr(0, next)) >= limit)
            break;
        at = next;
    }
    return std::string(text.substr(0, at));
}

constexpr const char *areaname = "reminderpopup";
constexpr const char *descriptorname = "popupdescriptortext";
constexpr const char *messagename = "reminderpopupmessage";
constexpr const char *urgenttext = "Showing urgent reminders";
// The button row stands 30 pixels above the pop-up's bottom edge.
constexpr int buttony = reminderpopupheight - 30;

bool isprogrammessagekind(int kind)
{
    return kind >= firstmessagekind;
}

// Kinds that carry no reminder of the user's: no Show, no snooze, no Stop.
bool isnoticekind(int kind)
{
    // Timer expiry, archive and interest-free notices, and every program message kind.
    return kind == timerexpiredkind || kind == transactionsarchivedkind || kind == interestfreeendedkind ||
           isprogrammessagekind(kind);
}

bool hasdueline(int kind)
{
    // The kinds listed here get no date line beside the heading. Every other kind gets one when
    // its entry carries a day and a month.
    return kind != downloadpacksmessagekind && kind != supportmessagekind && kind != 3004 && kind != timerexpiredkind &&
           kind != transactionsarchivedkind && kind != interestfreeendedkind;
}

std::string kindtitle(const reminderpopup &entry)
{
    switch (entry.kind) {
    case dailyreminderkind:
        return "Daily Reminder";
    case generalreminderkind:
        return "General Reminder";
    case billreminderkind:
        return entry.weeklyoverdue ? "Weekly Overdue Bill Reminder" : "Bill Payment Reminder";
    case timerexpiredkind:
        return "Timer Reminder";
    case transactionsarchivedkind:
        return "Transaction Limit Reached - old saved & deleted";
    case interestfreeendedkind:
        return "Interest-free period has expired";
    case downloadpacksmessagekind:
        return "Download Reminder";
    case supportmessagekind:
        return "Support Orvane";
    default:
        return entry.kind >= firstrandomkind ? "Random Reminder" : "Reminder";
    }
}

std::string duetext(const reminderpopup &entry, int day, int month, int year)
{
    if (!hasdueline(entry.kind) || entry.day < 1 || entry.month < 0)
        return {};
    std::string text;
    if (entry.kind == billreminderkind)
        text = entry.weeklyoverdue ? "Was due: " : "Due ";
    // The date the entry was made for, weekday and all: last year's reminder
    // is not today's, next January's is named as January.
    const countdate due = reminderentrydate(entry, year, month, day);
    // The gap in whole days between the due date and today, taken from minute counts at midnight.
    // Due tomorrow gives 1440 / 1440 = 1, "Tomorrow". A past date (negative) or one two or more
    // days away takes the full weekday, day and month form.
    const double days =
        (datetominutes(due.year, due.month, due.day, 0) - datetominutes(year, month, day, 0)) / minutesperday;
    if (days == 0) {
        text += "Today";
    } else if (days == 1) {
        text += "Tomorrow";
    } else {
        std::string weekday, monthname;
        getdayname(std::int16_t(due.weekday), 1, weekday);
        getmonthname(std::int16_t(due.month), 1, monthname);
        text += weekday + " " + std::to_string(due.day) + ordinalsuffix(due.day) + " " + monthname;
    }
    if (entry.kind == dailyreminderkind) {
        // time is HHMM. 1435 gives hour 14, minute 35, shown as "2:35pm"; 5 gives "12:05am"; 1200
        // stays 12 and takes "pm".
        const int hour = entry.time / 100, minute = entry.time % 100;
        const int shownhour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
        text += " @ " + std::to_string(shownhour) + (minute < 10 ? ":0" : ":") + std::to_string(minute) +
                (hour >= 12 ? "pm" : "am");
    }
    return text;
}

std::int16_t largex()
{
    // The left edge that centres a large button on x 225, half of the 450-wide pop-up. Every
    // button's x is an offset from it.
    return std::int16_t(225 - skinimagewidth(imageslot::largerectangle) / 2);
}

skinelement *element(int button)
{
    const std::int16_t index = findskinelement(popupbuttonnames[button]);
    return index >= 0 ? &skinelements[index] : nullptr;
}

// A filled box with its corners rounded off (radius 3), as the group's backdrop.
void roundedbox(canvas &picture, int left, int top, int right, int bottom, std::uint32_t colour)
{
    // Three overlapping rectangles: full height inset 2 at the sides, full width inset 2 at top
    // and bottom, and inset 1 all round. Together they leave out only the corner pixels.
    picture.fillrect({left + 2, top, right - 2, bottom}, colour);
    picture.fillrect({left, top + 2, right, bottom - 2}, colour);
    picture.fillrect({left + 1, top + 1, right - 1, bottom - 1}, colour);
}

} // namespace

reminderpopupview reminderpopupviewof(const reminderpopup &entry, int day, int month, int year)
{
    reminderpopupview view;
    const bool urgent = entry.state == reminderurgent;
    // The order matters. A warning that is not urgent reads "High Priority!" before urgency is
    // checked. An urgent entry reads "URGENT!" whatever its kind. Non-urgent random kinds (3000
    // and above) read "Don't Forget!".
    if (entry.advancewarning && !urgent && entry.kind < firstrandomkind)
        view.heading = "High Priority!";
    else if (urgent)
        view.heading = "URGENT!";
    else if (entry.kind < firstrandomkind)
        view.heading = "Remember!";
    else
        view.heading = "Don't Forget!";
    view.dueline = duetext(entry, day, month, year);
    view.title = kindtitle(entry);
    // Random reminders keep the plain background even when urgent.
    view.urgentbackground = urgent && entry.kind < firstrandomkind;

    view.shown[popupok] = true;
    view.shown[popupshoworvane] = !isnoticekind(entry.kind);
    view.shown[popuprestarttimer] = entry.kind == timerexpiredkind;
    view.shown[popuppaidbill] = entry.kind == billreminderkind;
    // General and bill entries count snooze lengths in days, every other kind in minutes. All four
    // captions are set whether or not the buttons show.
    const bool days = entry.kind == generalreminderkind || entry.kind == billreminderkind;
    for (int caption = 0; caption < 4; ++caption)
        view.snoozecaptions[caption] =
            std::to_string(days ? popupsnoozelengths[caption].days : popupsnoozelengths[caption].minutes);
    // Urgent entries, advance warnings and notices get no snooze buttons. Stop and the urgent
    // descriptor come only for an urgent entry that is neither a warning, a notice nor a weekly
    // overdue bill.
    if (urgent || entry.advancewarning || isnoticekind(entry.kind)) {
        // An advance warning stops nothing: the urgent queue is the reminders' own.
        if (!entry.advancewarning && !isnoticekind(entry.kind) && !entry.weeklyoverdue) {
            view.shown[popupstop] = true;
            view.descriptor = urgenttext;
        }
        return view;
    }
    // Only daily and general reminders can snooze from this view. A bill's ordinary notice shows
    // Paid and the "days" unit, but no snooze buttons.
    const bool snoozes = entry.kind == dailyreminderkind || entry.kind == generalreminderkind;
    for (int button = popupsnooze; button <= popupsnoozefor30; ++button)
        view.shown[button] = snoozes;
    // The unit stands where the snooze times end, whether or not they show:
    // a bill notice's days as well.
    view.descriptor = days ? "days" : "mins";
    // Asks drawreminderpopup to place the descriptor just past the snooze-for-30 button, rather
    // than at the snooze-for-5 column.
    view.descriptorbysnooze = true;
    return view;
}

namespace
{

// The frame of the loaded skin, 450 x 115, into the picture and its
// background. A few tenths of a millisecond: made for each pop-up rather than
// kept between them. Nothing while no skin is loaded.
void makereminderpopuppicture()
{
    // The skin setting picks between the calculator frame's sections and the plain window's
    // sections.
    const bool calculatorframe = skinsettings[skinline::smallwindowsusecalculatorframe].flag != 0;
    const canvas &top = calculatorframe ? skinbitmaps.calcwindowtopsection : skinbitmaps.mywindowtopsection;
    const canvas &middle = calculatorframe ? skinbitmaps.calcwindowmidsection : skinbitmaps.mywindowmidsection;
    const canvas &bottom = calculatorframe ? skinbitmaps.calcwindowbotsection : skinbitmaps.mywindowbotsection;
    // Returning early leaves the picture empty, which is what makes drawreminderpopup give up.
    if (top.empty())
        return;
    canvas &picture = skinbitmaps.reminderpopuppicture;
    picture = canvas(reminderpopupwidth, reminderpopupheight);
    composeframe(picture, top, middle, bottom);
    // The untouched frame is set aside. Each draw copies it back over the picture first, so the
    // previous entry's text and buttons do not show through.
    skinbitmaps.reminderpopupbackgroundcopy = picture;
}

} // namespace

void buildreminderpopupwindow()
{
    // The picture itself is made by the first pop-up (makereminderpopuppicture).
    skinbitmaps.reminderpopuppicture = canvas();
    // Clearing both pictures makes the next drawreminderpopup build the frame from the newly
    // loaded skin.
    skinbitmaps.reminderpopupbackgroundcopy = canvas();

    // Show and Restart share one place, as do Stop and Snooze. reminderpopupviewof never shows
    // both buttons of either pair: Restart is for a notice kind, and Stop appears only where
    // Snooze does not.
    const std::int16_t c = largex();
    const std::int16_t w6 = skinimagewidth(imageslot::smallrectangle);
    const std::int16_t gap = skinsettings[skinline::minutebuttongap].number;
    const std::uint32_t itemcolour = skinsettings[skinline::itemcolour].colour;
    const std::int16_t textsize = skinsettings[skinline::commonfontheight].number;
    addtextarea(form::reminderpopup, noid, noid, areaname, 15, 30, 1, 1, 600, 10, 0, 10);
    // A placeholder run. drawreminderpopup replaces it with the entry's kind title through
    // setlastareatextrun.
    addareatextrun(areaname, "Dummy Text", fontbold);
    // The descriptor sits at the snooze-for-5 column, two font sizes below the common height. Its
    // text and x are rewritten on every draw.
    addtextitem(form::reminderpopup, noid, descriptorname, urgenttext, std::int16_t(c - 133),
                skinsettings[skinline::popupdescriptory].number, 0, 0, itemcolour, 0, std::int16_t(textsize - 2));
    addtextitem(form::reminderpopup, noid, messagename, "", -1,
                std::int16_t(skinsettings[skinline::popupmessagey].number + 50), 1, 0, itemcolour, 0, textsize);
    struct button {
        int id;
        int x;
        int image;
        const char *caption;
    };
    const button buttons[] = {
        {popupok, c + 188, imageslot::largerectangle, "OK"},
        {popupshoworvane, c + 133, imageslot::largerectangle, "Show"},
        {popuprestarttimer, c + 133, imageslot::largerectangle, "Restart"},
        {popuppaidbill, c + 78, imageslot::largerectangle, "Paid"},
        {popupstop, c - 188, imageslot::largerectangle, "Stop"},
        {popupsnooze, c - 188, imageslot::largerectangle, "Snooze"},
        {popupsnoozefor5, c - 133, imageslot::smallrectangle, "5"},
        {popupsnoozefor10, c - 133 + w6 + gap, imageslot::smallrectangle, "10"},
        {popupsnoozefor15, c - 133 + 2 * w6 + gap, imageslot::smallrectangle, "15"},
        {popupsnoozefor30, c - 133 + 3 * w6 + gap, imageslot::smallrectangle, "30"},
    };
    // Each button is a push-toggle element of the pop-up form, named from popupbuttonnames.
    // element() finds buttons by these names, and reminderpopupcommand compares command words
    // against them.
    for (const button &b : buttons)
        addskinelement(form::reminderpopup, noid, popupbuttonnames[b.id], anchorplain, std::int16_t(b.x), buttony,
                       std::int16_t(b.image), std::int16_t(b.image), 0, 1, togglepush, b.caption);
}

void releasereminderpopuppicture()
{
    // A picture the skin's frame did not make stays as it was given.
    if (skinbitmaps.reminderpopupbackgroundcopy.empty())
        return;
    // Only a picture that makereminderpopuppicture produced, recognisable by its background copy,
    // is let go.
    skinbitmaps.reminderpopuppicture = canvas();
    skinbitmaps.reminderpopupbackgroundcopy = canvas();
}

void drawreminderpopup(const reminderpopup &entry, int day, int month, int year)
{
    // Nothing is drawn at all while painting is suspended.
    if (paintingsuspended)
        return;
    canvas &picture = skinbitmaps.reminderpopuppicture;
    if (picture.empty())
        makereminderpopuppicture();
    // Still empty after the attempt means there is no skin frame to draw on.
    if (picture.empty())
        return;
    const reminderpopupview view = reminderpopupviewof(entry, day, month, year);
    picture.draw(0, 0, skinbitmaps.reminderpopupbackgroundcopy);

    picture.font.name = skinsettings[skinline::fontname].text;
    picture.font.style = fontbold;
    picture.font.colour = skinsettings[skinline::titlecolour].colour;
    picture.font.height = skinsettings[skinline::titlefontheight].number;
    // The heading's height follows the same frame choice as the picture.
    const int headingy = skinsettings[skinline::smallwindowsusecalculatorframe].flag != 0
                             ? skinsettings[skinline::smallwindowtitley].number
                             : skinsettings[skinline::titley].number;
    picture.textout(10, headingy, view.heading);
    if (!view.dueline.empty())
        picture.textout(reminderpopupwidth - (picture.textwidth(view.dueline) + 10), headingy, view.dueline);

    setlastareatextrun(areaname, view.title);
    if (const std::int16_t area = findtextarea(areaname); area >= 0)
        drawtextarea(area);

    const canvas &background =
        view.urgentbackground ? skinbitmaps.urgentreminderpopupbackground : skinbitmaps.reminderpopupbackground;
    // Placed by the plain background's width, whichever background is drawn.
    picture.draw(225 - skinbitmaps.reminderpopupbackground.width() / 2, 50, background);

    if (const std::int16_t item = findtextitem(messagename); item >= 0)
        textitems[item].text = entry.text;
    for (int button = 0; button < popupbuttoncount; ++button)
        if (skinelement *e = element(button)) {
            e->shown = view.shown[button] ? 1 : 0;
            // From popupsnoozefor5 on, button - popupsnoozefor5 indexes the four snooze captions,
            // 0 to 3.
            if (button >= popupsnoozefor5)
                e->caption = view.snoozecaptions[button - popupsnoozefor5];
        }
    const std::int16_t descriptor = findtextitem(descriptorname);
    const skinelement *snoozefor30 = element(popupsnoozefor30);
    const std::int16_t w6 = skinimagewidth(imageslot::smallrectangle);
    if (descriptor >= 0) {
        textitem &item = textitems[descriptor];
        item.text = view.descriptor;
        // The unit word sits 5 pixels past the snooze-for-30 button's right edge. Any other
        // descriptor returns to the snooze-for-5 column.
        if (view.descriptorbysnooze && snoozefor30)
            item.x = std::int16_t(snoozefor30->x + w6 + 5);
        else
            item.x = std::int16_t(largex() - 133);

        // The box behind the snooze group or Stop.
        const skinelement *snooze = element(popupsnooze);
        const skinelement *stop = element(popupstop);
        // This reads the shown flags set just above, so it must follow them. Snooze takes
        // precedence when shown, otherwise Stop. The box's width is measured with the descriptor's
        // own font and reaches 5 pixels past that text.
        const skinelement *group = snooze && snooze->shown ? snooze : stop && stop->shown ? stop : nullptr;
        if (group) {
            picture.font.name = skinsettings[skinline::fontname].text;
            picture.font.style = item.fontstyle;
            picture.font.height = item.fontheight;
            const int widest = picture.textwidth(group == snooze ? "mins" : "showing urgent reminders");
            roundedbox(picture, group->x - 2, group->y - 2, item.x + widest + 5,
                       group->y + skinimageheight(imageslot::largerectangle) + 3,
                       skinsettings[skinline::popupgroupcolour].colour);
        }
    }

    // Text items are drawn after the box so they sit on top of it. The form's elements, the
    // buttons, are drawn last.
    for (int item = 0; item < textitemcount; ++item)
        if (!textitems[item].name.empty() && textitems[item].formid == form::reminderpopup &&
            !textitems[item].text.empty())
            drawtextitem(std::int16_t(item));
    drawformelementsonto(picture, form::reminderpopup);
}

// Buttons are read as the last drawreminderpopup left them, so this should follow the draw for the
// same entry. buttony is taken from OK alone, since every button shares one row.
popupsettings reminderpopupsettings(const std::string &programfolder, const std::string &datafolder,
                                    const std::string &skinname, bool close)
{
    popupsettings settings;
    settings.programfolder = programfolder;
    settings.datafolder = datafolder;
    settings.skinname = skinname;
    settings.captioncolour = skinsettings[skinline::textcolour].colour;
    settings.captionsize = skinsettings[skinline::captionfontheight].number;
    for (int button = 0; button < popupbuttoncount; ++button)
        if (const skinelement *e = element(button)) {
            settings.buttonx[button] = e->x;
            settings.shown[button] = e->shown;
            if (button == popupok)
                settings.buttony = e->y;
            if (button >= popupsnoozefor5)
                settings.snoozecaptions[button - popupsnoozefor5] = e->caption;
        }
    settings.close = close ? 1 : 0;
    return settings;
}

void registerreminderpopuppicture()
{
    // The message item shows only what fits the plain background's width.
    addtextitemrule(form::reminderpopup, messagename,
                    {.shown = [](const canvas &picture, std::string text) { return cuttopopupwidth(picture, text); },
                     .endsatx = false});
}
