/*
 * Draws the text layers of the calendar's elements through painter callbacks that the toolkit
 * picks by element kind; registercalendarpainters installs all three into skinhooks. The day cell
 * painter draws the day number and then the note, whose text is split into at most five words and
 * repacked into lines that fit the cell. The week strip and month selector painters read today and
 * the selected month from organiserhost, and the strip also reads weekdays from the day table.
 * Painters set the font fields of the shared canvas, and the note path restores the skin's font
 * name after switching it.
 */
#include "organiser/calendarpainters.h"

#include "organiser/calendarnotes.h"
#include "organiser/daytable.h"
#include "organiser/organiserhost.h"
#include "organiser/selection.h"
#include "skin/dates.h"
#include "skin/drawtext.h"
#include "skin/hooks.h"
#include "skin/imageslots.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"

#include <string>
#include <string_view>
#include <vector>

namespace
{

// This caps a note at five drawn lines; splitnotewords folds anything beyond that into the last
// slot.
constexpr int calendarnotewords = 5;
constexpr int calendarnotepoints = 7;
constexpr const char *calendarnotefont = "Small Fonts";

// Splits a note into five word slots: every space starts the next word (two
// in a row give an empty one). Words past the fifth are joined to the fifth,
// so a long note is never lost and still fits in five lines.
void splitnotewords(std::string_view text, std::string (&words)[calendarnotewords])
{
    // Trace of "a b  c d e f": the words become "a", "b", "", "c" and "d e f", because the double
    // space leaves an empty third slot and the fifth slot keeps its spaces. The caller must pass
    // empty strings, since characters are appended.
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
    // i only advances when no merge happens, so a merged line is tested again against the
    // following word. For example, "a", "b" and "c" become "a b c" when all three fit within the
    // limit.
    int i = 0;
    while (i < calendarnotewords - 1) {
        if (!lines[i + 1].empty() && measuredtextwidth(picture, lines[i] + " " + lines[i + 1]) <= limit) {
            lines[i] += " " + lines[i + 1];
            // Later slots shift left to close the gap, and the last slot is cleared because its
            // content has been moved forward.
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
    // The cell's second text holds its day number; the month always comes from the calendar's
    // selected month.
    const calendarnote *note =
        findcalendarnote(safestrtoint(element.secondtext), organiserhost.calendar().selectedmonth);
    if (!note || note->text.empty())
        return;
    picture.font.style = 0;
    picture.font.colour = note->colour;
    const std::vector<std::string> lines = calendarnotelines(picture, note->text);
    // Lines are centred on the calendar day image's width, not on the element's own image.
    const int cellwidth = skinimagewidth(imageslot::calendarday);
    const int lineheight = picture.textheight("A");
    // The note starts one heading-font height below the cell top, under the day number.
    int y = element.y + skinsettings[skinline::headingfontheight].number + shift;
    for (const std::string &line : lines) {
        picture.textout(element.x + cellwidth / 2 - measuredtextwidth(picture, line) / 2 + shift, y, line);
        y += lineheight;
    }
    // calendarnotelines switched the font to the notes' own, so the skin's font name is put back
    // for later painters.
    picture.font.name = skinsettings[skinline::fontname].text;
}

void drawweekstripslot(canvas &picture, const skinelement &element, int k, int shift)
{
    const calendarsituation calendar = organiserhost.calendar();
    const weekstripslot &slot = calendar.weekstrip[k];
    const int width = skinimagewidth(element.image);
    // selectedday is range-checked before it indexes daytable; the weekday column matching the
    // selected day's weekday is drawn bold.
    const bool selectedweekday = selectedday >= 0 && selectedday < daytablesize && daytable[selectedday].weekday == k;
    const bool today = slot.dayofmonth == calendar.todayday && slot.month == calendar.todaymonth;
    picture.font.height = skinsettings[skinline::weekdayfontheight].number;
    picture.font.style = selectedweekday ? fontbold : 0;
    picture.font.colour =
        today ? skinsettings[skinline::emphasiscolour].colour : skinsettings[skinline::textcolour].colour;
    // The font is still set for a slot with no valid day record, but nothing is drawn for it.
    if (slot.dayindex >= daytablesize)
        return;

    std::string weekday;
    getdayname(daytable[slot.dayindex].weekday, 0, weekday);
    picture.textout(element.x + width / 2 - measuredtextwidth(picture, weekday) / 2 + shift,
                    element.y + skinsettings[skinline::weekdayy].number + shift, weekday);

    // The day of the month at the right, the month's short name at the left,
    // each the skin's inset from its edge.
    picture.font.height = skinsettings[skinline::weekdatefontheight].number;
    // The same inset serves both edges: the day number is measured and right-aligned, while the
    // month name starts at the left inset.
    const int inset = skinsettings[skinline::weekdatemargin].number;
    const std::string dayofmonth = std::to_string(slot.dayofmonth);
    picture.textout(element.x + width - measuredtextwidth(picture, dayofmonth) - inset + shift, element.y + 1 + shift,
                    dayofmonth);
    std::string month;
    getmonthname(std::int16_t(slot.month), 0, month);
    picture.textout(element.x + inset + shift, element.y + 1 + shift, month);
}

// Today's month in the today colour, the selected month in bold.
void stylemonthselector(canvas &picture, const skinelement &, int month, int)
{
    const calendarsituation calendar = organiserhost.calendar();
    // The month argument is the selector item's index, compared directly with the zero-based
    // months.
    if (month == calendar.todaymonth)
        picture.font.colour = skinsettings[skinline::emphasiscolour].colour;
    if (month == calendar.selectedmonth)
        picture.font.style = fontbold;
}

// The day number, today's in the today colour, and the day's note under it.
void paintcalendarday(canvas &picture, const skinelement &element, int, int shift)
{
    // A cell with no day-number text draws no number, but it still goes through the note lookup.
    if (!element.secondtext.empty()) {
        picture.font.height = skinsettings[skinline::headingfontheight].number;
        const calendarsituation calendar = organiserhost.calendar();
        // A cell counts as today only while today's month is the one being viewed.
        const bool today =
            safestrtoint(element.secondtext) == calendar.todayday && calendar.todaymonth == calendar.selectedmonth;
        picture.font.style = skinsettings[skinline::daynumberstyle].style;
        picture.font.colour =
            today ? skinsettings[skinline::emphasiscolour].colour : skinsettings[skinline::daynumbercolour].colour;
        picture.textout(element.x + 5 + shift, element.y + 1 + shift, element.secondtext);
    }
    drawcalendarnote(picture, element, shift);
}

} // namespace

std::vector<std::string> calendarnotelines(canvas &picture, std::string_view text)
{
    picture.font.name = calendarnotefont;
    picture.setfontsize(calendarnotepoints);
    std::string words[calendarnotewords];
    splitnotewords(text, words);
    // The limit leaves 5 pixels on each side of the day cell.
    packnotelines(picture, words, skinimagewidth(imageslot::calendarday) - 10);
    std::vector<std::string> lines;
    // Empty slots, such as those left by a double space or emptied by merging, are dropped.
    for (std::string &line : words)
        if (!line.empty())
            lines.push_back(std::move(line));
    return lines;
}

void registercalendarpainters()
{
    // The painters table is indexed by the element kind's numeric value.
    skinhooks.elementpainters[std::size_t(elementkind::monthselector)] = stylemonthselector;
    skinhooks.elementpainters[std::size_t(elementkind::calendarday)] = paintcalendarday;
    skinhooks.elementpainters[std::size_t(elementkind::weekday)] = drawweekstripslot;
}
