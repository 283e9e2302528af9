#include "skin/drawelements.h"

#include "platform/forms.h"
#include "skin/drawtext.h"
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

#include <algorithm>
#include <string>
#include <string_view>

namespace
{

// Memory keys keep a short caption: six characters fit on the key.
constexpr int memorycaptionlength = 6;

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

void drawelement(int index, std::uint8_t repaint, const elementfamilies &families)
{
    if (paintingsuspended || index < 0 || index >= skinelementcount)
        return;
    skinelement &element = skinelements[index];
    canvas *host =
        element.formid == form::reminderpopup ? &skinbitmaps.reminderpopuppicture : formpicture(element.formid);
    if (!host || host->empty())
        return;
    canvas &picture = *host;
    if (element.shown != 1)
        return;

    const int height = std::max<int>(element.height, skinimageheight(element.image));
    if (element.disabled != 0) {
        drawstretchedimage(picture, element.x, element.y, element.alternateimage, height);
        return;
    }
    drawstretchedimage(picture, element.x, element.y, element.state != 0 ? element.pressedimage : element.image,
                       height);

    // The pressed image sits one pixel lower and to the right; so do its texts.
    const int shift = element.state != 0 ? 1 : 0;
    const int width = skinimagewidth(element.image);
    const bool mainwindow = element.formid == form::mainwindow;

    if (families.memory1 >= 0 && families.memory3 >= 0 && index >= families.memory1 && index <= families.memory3 &&
        !element.caption.empty())
        element.caption = firstcharacters(element.caption, memorycaptionlength);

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

void drawmywindowelements(form::id formid, mywindowid::id mywindowid)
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
