#include "skin/drawelements.h"

#include "platform/forms.h"
#include "skin/drawtext.h"
#include "skin/elementactions.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/hooks.h"
#include "skin/imageslots.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textcode.h"

#include <string>
#include <string_view>
#include <vector>

namespace
{

// The runs of keys whose captions are cut, as their owners entered them.
struct shortcaptionrun {
    std::string first;
    std::string last;
    int length = 0;
};
std::vector<shortcaptionrun> shortcaptionruns;

// A run of shortcaptionruns found in the table, by the places of its ends.
struct shortcaptionplaces {
    int first = -1;
    int last = -1;
};
constexpr int maxshortcaptionruns = 4;

// Element families are known by their place in the table, between the first
// and the last member; one scan finds them all.
struct elementfamilies {
    int monthselector0 = -1;
    int calendarday0 = -1;
    int calendarday30 = -1;
    int weekday0 = -1;
    shortcaptionplaces shortcaptions[maxshortcaptionruns];
};

void remember(int &slot, int index)
{
    if (slot < 0)
        slot = index;
}

void rememberrunend(elementfamilies &families, std::string_view name, int index)
{
    for (std::size_t run = 0; run < shortcaptionruns.size(); ++run) {
        if (name == shortcaptionruns[run].first)
            remember(families.shortcaptions[run].first, index);
        if (name == shortcaptionruns[run].last)
            remember(families.shortcaptions[run].last, index);
    }
}

// The caption length of the run the element lies in; 0 when none.
int captionlimit(int index, const elementfamilies &families)
{
    for (std::size_t run = 0; run < shortcaptionruns.size(); ++run) {
        const shortcaptionplaces &places = families.shortcaptions[run];
        if (places.first >= 0 && places.last >= 0 && index >= places.first && index <= places.last)
            return shortcaptionruns[run].length;
    }
    return 0;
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
        else
            rememberrunend(families, name, index);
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

// Draws the element onto host, the picture of its window, or of the pop-up
// for the pop-up's buttons; nothing on none.
void drawelement(int index, std::uint8_t repaint, const elementfamilies &families, canvas *host)
{
    if (paintingsuspended || index < 0 || index >= skinelementcount)
        return;
    skinelement &element = skinelements[index];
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

    if (const int limit = captionlimit(index, families); limit > 0 && !element.caption.empty())
        element.caption = firstcharacters(element.caption, limit);

    if (!element.caption.empty()) {
        picture.font.colour = skinsettings[skinline::textcolour].colour;
        picture.font.height = skinsettings[skinline::captionfontheight].number;
        picture.font.style = 0;
        const int month = mainwindow ? familymember(index, families.monthselector0, 12) : -1;
        if (month >= 0 && elementpainterfor(elementkind::monthselector))
            elementpainterfor(elementkind::monthselector)(picture, element, month, shift);
        picture.textout(element.x + width / 2 - measuredtextwidth(picture, element.caption) / 2 + shift,
                        element.y + height / 2 - picture.textheight(element.caption) / 2 + shift, element.caption);
    }

    const bool daycell = mainwindow && calendardaycell(index, families);
    if (daycell && elementpainterfor(elementkind::calendarday)) {
        elementpainterfor(elementkind::calendarday)(picture, element, index - families.calendarday0, shift);
    } else if (!element.secondtext.empty()) {
        picture.font.height = skinsettings[skinline::headingfontheight].number;
        picture.font.style = 0;
        picture.font.colour = skinsettings[skinline::textcolour].colour;
        picture.textout(element.x + 5 + shift, element.y + 1 + shift, element.secondtext);
    }

    const int weekday = mainwindow ? familymember(index, families.weekday0, 7) : -1;
    if (weekday >= 0 && elementpainterfor(elementkind::weekday))
        elementpainterfor(elementkind::weekday)(picture, element, weekday, shift);

    if (mainwindow && repaint == 1)
        repaintform(form::mainwindow);
}

} // namespace

void addshortcaptionrun(std::string_view first, std::string_view last, int length)
{
    if (first.empty() || last.empty() || length <= 0)
        return;
    if (shortcaptionruns.size() >= maxshortcaptionruns)
        registrationtablefull("short caption runs");
    shortcaptionruns.push_back({std::string(first), std::string(last), length});
}

void drawskinelement(std::int16_t element, std::uint8_t repaint)
{
    if (paintingsuspended || element < 0 || element >= skinelementcount)
        return;
    drawelement(element, repaint, findelementfamilies(), formpicture(skinelements[element].formid));
}

void drawmainelements()
{
    if (paintingsuspended)
        return;
    const elementfamilies families = findelementfamilies();
    for (int index = 0; index < skinelementcount; ++index) {
        const skinelement &element = skinelements[index];
        if (element.inuse == 1 && element.formid == form::mainwindow && element.mywindowid == noid)
            drawelement(index, 0, families, &programformimage);
    }
}

namespace
{

// Every shown element in use of the form and mywindow, onto picture.
void drawshownelements(form::id formid, mywindowid::id mywindowid, canvas *picture)
{
    if (paintingsuspended)
        return;
    const elementfamilies families = findelementfamilies();
    for (int index = 0; index < skinelementcount; ++index) {
        const skinelement &element = skinelements[index];
        if (element.inuse == 1 && element.formid == formid && element.mywindowid == mywindowid && element.shown == 1)
            drawelement(index, 0, families, picture);
    }
}

} // namespace

void drawmywindowelements(form::id formid, mywindowid::id mywindowid)
{
    drawshownelements(formid, mywindowid, formpicture(formid));
}

void drawformelementsonto(canvas &picture, form::id formid)
{
    drawshownelements(formid, noid, &picture);
}
