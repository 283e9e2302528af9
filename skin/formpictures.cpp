/*
 * Holds the pictures of the small skinned windows and maps each form id to the picture its parts
 * are drawn on, taking the main and splash pictures from the skin loader. formpicture is the
 * lookup the other helpers share: formcentringwidth falls back to a picture's width, and
 * drawsmallwindowparts clears that picture's font style between texts and elements.
 * makeframedwindowpictures builds a small window's frame background and blank picture once after a
 * skin load, and drawsmallwindowtitle writes its title in the skin's title font.
 */
#include "skin/formpictures.h"

#include "platform/forms.h"
#include "skin/drawelements.h"
#include "skin/drawtextareas.h"
#include "skin/drawtextitems.h"
#include "skin/formids.h"
#include "skin/skinelements.h"
#include "skin/skinimages.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textfields.h"

// The references below alias members of this one object, so assigning a fresh state in
// resetformpicturesstate empties every picture they name without rebinding any of them.
formpicturesstate formpictureskept;
canvas &calculatorformimage = formpictureskept.calculatorformimage;
canvas &newdaygreetingformimage = formpictureskept.newdaygreetingformimage;
canvas &fileselectorformimage = formpictureskept.fileselectorformimage;
canvas &unlockprogramformimage = formpictureskept.unlockprogramformimage;
canvas &newyearsetupformimage = formpictureskept.newyearsetupformimage;
canvas &eventselectorformimage = formpictureskept.eventselectorformimage;

void resetformpicturesstate()
{
    formpictureskept = formpicturesstate{};
}

canvas *formpicture(form::id formid)
{
    switch (formid) {
    case form::mainwindow:
        return &programformimage;
    case form::calculator:
        return &calculatorformimage;
    case form::newdaygreeting:
        return &newdaygreetingformimage;
    case form::fileselector:
        return &fileselectorformimage;
    case form::unlock:
        return &unlockprogramformimage;
    case form::newyearsetup:
        return &newyearsetupformimage;
    case form::splash:
        return &splashscreenformimage;
    case form::eventselector:
        return &eventselectorformimage;
    default:
        return nullptr;
    }
}

int formcentringwidth(form::id formid)
{
    // Form 2 has no window picture, so formpicture would give nullptr; its width comes from the
    // skin's pop-up picture, checked before the lookup.
    if (formid == form::reminderpopup)
        return skinbitmaps.reminderpopuppicture.width();
    const canvas *picture = formpicture(formid);
    if (!picture)
        return 0;
    // A window that exists but reports a width of 0 or less still falls back to the picture: a
    // 300-wide picture whose window reads 0 centres on 300.
    const int windowwidth = formexists(formid) ? formwidth(formid) : 0;
    return windowwidth > 0 ? windowwidth : picture->width();
}

void drawsmallwindowtitle(canvas &picture, int x, std::string_view title, bool rightalign)
{
    picture.font.name = skinsettings[skinline::fontname].text;
    picture.font.style = fontbold;
    picture.font.colour = skinsettings[skinline::titlecolour].colour;
    picture.font.height = skinsettings[skinline::titlefontheight].number;
    // Small windows framed like the calculator put their title on the small-window title row;
    // otherwise they use the main title row.
    const int y = skinsettings[skinline::smallwindowsusecalculatorframe].flag != 0
                      ? skinsettings[skinline::smallwindowtitley].number
                      : skinsettings[skinline::titley].number;
    // The font is set first so textwidth measures in it; right alignment subtracts that width so
    // the text ends at x: a title 80 wide at x 200 starts at 120.
    picture.textout(rightalign ? x - picture.textwidth(title) : x, y, title);
}

void makeframedwindowpictures(canvas &background, canvas &picture, int width, int height)
{
    // Builds only while the picture is empty; an empty top frame section means no skin is loaded,
    // and a non-positive size would make nothing worth drawing.
    if (!picture.empty() || skinbitmaps.calcwindowtopsection.empty() || width <= 0 || height <= 0)
        return;
    background = canvas(width, height);
    composeframe(background, skinbitmaps.calcwindowtopsection, skinbitmaps.calcwindowmidsection,
                 skinbitmaps.calcwindowbotsection);
    // The picture starts blank at the same size as the background, with only the skin's font name
    // set here.
    picture = canvas(width, height);
    picture.font.name = skinsettings[skinline::fontname].text;
}

void drawsmallwindowparts(form::id formid)
{
    for (int index = 0; index < textareacount; ++index)
        if (!textareas[index].name.empty() && textareas[index].formid == formid && textareas[index].mywindowid == noid)
            drawtextarea(std::int16_t(index));
    for (int index = 0; index < textitemcount; ++index)
        if (!textitems[index].name.empty() && textitems[index].formid == formid && textitems[index].mywindowid == noid)
            drawtextitem(std::int16_t(index));
    // Whatever style the texts left on the picture's font, the elements are drawn with style 0.
    if (canvas *picture = formpicture(formid))
        picture->font.style = 0;
    for (int index = 0; index < skinelementcount; ++index) {
        const skinelement &element = skinelements[index];
        // Only elements marked in use and shown, outside any mywindow, are drawn, in table order
        // after all the texts.
        if (element.inuse == 1 && element.shown == 1 && element.formid == formid && element.mywindowid == noid)
            drawskinelement(std::int16_t(index), 0);
    }
}
