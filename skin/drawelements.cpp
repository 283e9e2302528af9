#include "skin/drawelements.h"

#include "organiser/calendarnotes.h"
#include "organiser/daytable.h"
#include "platform/forms.h"
#include "shell/mainwindow.h"
#include "shell/timeprocessing.h"
#include "skin/dates.h"
#include "skin/drawtext.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/imageslots.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"

#include <string>
#include <string_view>

namespace
{

// Memory keys keep a short caption: six characters fit on the key.
constexpr int memorycaptionlength = 6;
constexpr int calendarnotewords = 5;
constexpr int calendarnotepoints = 7;
constexpr const char *calendarnotefont = "Small Fonts";

// Element families are known by their place in the table, between the first
// and the last member; one scan finds them all.
struct elementfamilies {
    int monthselector0 = -1;
    int calendarday0 = -1;
    int calendarday30 = -1;
    int weekday0 = -1;
    int memory1 = -1;
    int memory3 = -1;
};

void remember(int &slot, int index)
{
    if (slot < 0)
        slot = index;
}

elementfamilies findelementfamilies()
{
    elementfamilies families;
    for (int index = 0; index < skinelementcount; ++index) {
        const skinelement &element = skinelements[index];
        if (element.inuse != 1)
            continue;
        // Compared as views, which check the length first: most names are passed over at once.
        const std::string_view name = element.name;
        if (name == "monthselector0")
            remember(families.monthselector0, index);
        else if (name == "calendardayselector0")
            remember(families.calendarday0, index);
        else if (name == "calendardayselector30")
            remember(families.calendarday30, index);
        else if (name == "weekday0")
            remember(families.weekday0, index);
        else if (name == "calcbuttonmem1")
            remember(families.memory1, index);
        else if (name == "calcbuttonmem3")
            remember(families.memory3, index);
    }
    return families;
}

// k of a member of a family that starts at first and has count members; -1 outside it.
int familymember(int index, int first, int count)
{
    if (first < 0 || index < first || index >= first + count)
        return -1;
    return index - first;
}

bool calendardaycell(int index, const elementfamilies &families)
{
    return families.calendarday0 >= 0 && families.calendarday30 >= 0 && index >= families.calendarday0 &&
           index <= families.calendarday30;
}

// Splits a note into five word slots: every space starts the next word (two
// in a row give an empty one). Words past the fifth are joined to the fifth,
// so a long note is never lost and still fits in five lines.
void splitnotewords(std::string_view text, std::string (&words)[calendarnotewords])
{
    int word = 0;
    for (char c : text) {
        if (c != ' ') {
            words[word] += c;
        } else if (word < calendarnotewords - 1) {
            ++word;
        } else {
            words[word] += ' ';
        }
    }
}

// Joins neighbouring words while the pair fits the width.
void packnotelines(const canvas &picture, std::string (&lines)[calendarnotewords], int limit)
{
    int i = 0;
    while (i < calendarnotewords - 1) {
        if (!lines[i + 1].empty() && measuredtextwidth(picture, lines[i] + " " + lines[i + 1]) <= limit) {
            lines[i] += " " + lines[i + 1];
            for (int later = i + 1; later < calendarnotewords - 1; ++later)
                lines[later] = std::move(lines[later + 1]);
            lines[calendarnotewords - 1].clear();
        } else {
            ++i;
        }
    }
}

void drawcalendarnote(canvas &picture, const skinelement &element, int shift)
{
    const calendarnote *note = findcalendarnote(safestrtoint(element.secondtext), selectedmonth);
    if (!note || note->text.empty())
        return;
    picture.font.style = 0;
    picture.font.colour = note->colour;
    picture.font.name = calendarnotefont;
    picture.setfontsize(calendarnotepoints);

    std::string lines[calendarnotewords];
    splitnotewords(note->text, lines);
    const int cellwidth = skinimagewidth(imageslot::calendarday);
    packnotelines(picture, lines, cellwidth - 10);

    const int lineheight = picture.textheight("A");
    int y = element.y + skinsettings[skinline::headingfontheight].number + shift;
    for (const std::string &line : lines) {
        if (line.empty())
            continue;
        picture.textout(element.x + cellwidth / 2 - measuredtextwidth(picture, line) / 2 + shift, y, line);
        y += lineheight;
    }
    picture.font.name = skinsettings[skinline::fontname].text;
}

void drawweekstripslot(canvas &picture, const skinelement &element, int k, int shift)
{
    const weekstripslot &slot = weekstrip[k];
    const int width = skinimagewidth(element.image);
    const bool selectedweekday = selectedday >= 0 && selectedday < daytablesize && daytable[selectedday].weekday == k;
    const bool today = slot.dayofmonth == currentdate.todayday && slot.month == currentdate.todaymonth;
    picture.font.height = skinsettings[skinline::weekdayfontheight].number;
    picture.font.style = selectedweekday ? fontbold : 0;
    picture.font.colour =
        today ? skinsettings[skinline::emphasiscolour].colour : skinsettings[skinline::textcolour].colour;
    if (slot.dayindex >= daytablesize)
        return;

    std::string weekday;
    getdayname(daytable[slot.dayindex].weekday, 0, weekday);
    picture.textout(element.x + width / 2 - measuredtextwidth(picture, weekday) / 2 + shift,
                    element.y + skinsettings[skinline::weekdayy].number + shift, weekday);

    picture.font.height = skinsettings[skinline::weekdatefontheight].number;
    const std::string dayofmonth = std::to_string(slot.dayofmonth);
    const int margin = skinsettings[skinline::weekdatemargin].number;
    picture.textout(element.x + width - measuredtextwidth(picture, dayofmonth) - margin + shift, element.y + 1 + shift,
                    dayofmonth);
    std::string month;
    getmonthname(std::int16_t(slot.month), 0, month);
    picture.textout(element.x + margin + shift, element.y + 1 + shift, month);
}

void drawelement(int index, std::uint8_t repaint, const elementfamilies &families)
{
    if (paintingsuspended || index < 0 || index >= skinelementcount)
        return;
    skinelement &element = skinelements[index];
    canvas *host = formpicture(element.formid);
    if (!host || host->empty())
        return;
    canvas &picture = *host;
    if (element.shown != 1)
        return;

    if (element.disabled != 0) {
        skinimagelist.draw(picture, element.x, element.y, element.alternateimage);
        return;
    }
    skinimagelist.draw(picture, element.x, element.y, element.state != 0 ? element.pressedimage : element.image);

    // The pressed image sits one pixel lower and to the right; so do its texts.
    const int shift = element.state != 0 ? 1 : 0;
    const int width = skinimagewidth(element.image);
    const int height = skinimageheight(element.image);
    const bool mainwindow = element.formid == form::mainwindow;

    if (families.memory1 >= 0 && families.memory3 >= 0 && index >= families.memory1 && index <= families.memory3 &&
        !element.caption.empty())
        element.caption = firstcharacters(element.caption, memorycaptionlength);

    if (!element.caption.empty()) {
        picture.font.colour = skinsettings[skinline::textcolour].colour;
        picture.font.height = skinsettings[skinline::captionfontheight].number;
        picture.font.style = 0;
        const int month = mainwindow ? familymember(index, families.monthselector0, 12) : -1;
        if (month >= 0) {
            if (month == currentdate.todaymonth)
                picture.font.colour = skinsettings[skinline::emphasiscolour].colour;
            if (month == selectedmonth)
                picture.font.style = fontbold;
        }
        picture.textout(element.x + width / 2 - measuredtextwidth(picture, element.caption) / 2 + shift,
                        element.y + height / 2 - picture.textheight(element.caption) / 2 + shift, element.caption);
    }

    const bool daycell = mainwindow && calendardaycell(index, families);
    if (!element.secondtext.empty()) {
        picture.font.height = skinsettings[skinline::headingfontheight].number;
        if (daycell) {
            const bool today =
                safestrtoint(element.secondtext) == currentdate.todayday && currentdate.todaymonth == selectedmonth;
            picture.font.style = skinsettings[skinline::daynumberstyle].style;
            picture.font.colour =
                today ? skinsettings[skinline::emphasiscolour].colour : skinsettings[skinline::daynumbercolour].colour;
        } else {
            picture.font.style = 0;
            picture.font.colour = skinsettings[skinline::textcolour].colour;
        }
        picture.textout(element.x + 5 + shift, element.y + 1 + shift, element.secondtext);
    }

    if (daycell)
        drawcalendarnote(picture, element, shift);

    const int weekday = mainwindow ? familymember(index, families.weekday0, 7) : -1;
    if (weekday >= 0)
        drawweekstripslot(picture, element, weekday, shift);

    if (mainwindow && repaint == 1)
        repaintform(form::mainwindow);
}

} // namespace

void drawskinelement(std::int16_t element, std::uint8_t repaint)
{
    if (paintingsuspended)
        return;
    drawelement(element, repaint, findelementfamilies());
}

void drawmainelements()
{
    if (paintingsuspended)
        return;
    const elementfamilies families = findelementfamilies();
    for (int index = 0; index < skinelementcount; ++index) {
        const skinelement &element = skinelements[index];
        if (element.inuse == 1 && element.formid == form::mainwindow && element.mywindowid == noid)
            drawelement(index, 0, families);
    }
}

void drawmywindowelements(std::uint16_t formid, std::uint16_t mywindowid)
{
    if (paintingsuspended)
        return;
    const elementfamilies families = findelementfamilies();
    for (int index = 0; index < skinelementcount; ++index) {
        const skinelement &element = skinelements[index];
        if (element.inuse == 1 && element.formid == formid && element.mywindowid == mywindowid && element.shown == 1)
            drawelement(index, 0, families);
    }
}
