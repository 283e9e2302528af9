/*
 * Paints the calculator window onto its canvas each time it is asked. It draws the background and
 * title, fits the equation and result texts to their displays, then draws the calculator's text
 * items and shown skin elements before the form is repainted. The canvas font is changed step by
 * step, so the drawing order matters.
 */
#include "calculator/calcdisplay.h"

#include "calculator/calckeys.h"
#include "calculator/calculatorhost.h"
#include "calculator/calculatorwindow.h"
#include "platform/forms.h"
#include "skin/drawelements.h"
#include "skin/drawtextitems.h"
#include "skin/formids.h"
#include "skin/formpictures.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"
#include "skin/skinvalues.h"
#include "skin/textfields.h"

#include <string_view>

namespace
{

// The title's y: the small windows framed like the calculator put it at line 122.
int calculatortitley()
{
    // The small windows' title line applies only when they share the calculator's frame.
    return skinsettings[skinline::smallwindowsusecalculatorframe].flag != 0
               ? skinsettings[skinline::smallwindowtitley].number
               : skinsettings[skinline::titley].number;
}

void settitlefont(canvas &picture)
{
    picture.font.name = skinsettings[skinline::calculatorfontname].text;
    picture.font.style = fontbold;
    picture.font.colour = skinsettings[skinline::titlecolour].colour;
    picture.font.height = skinsettings[skinline::titlefontheight].number;
}

} // namespace

void drawcalculatorwindow()
{
    // Nothing is drawn while painting is suspended or when the canvas is empty.
    if (paintingsuspended)
        return;
    makecalculatorpictures();
    canvas &picture = calculatorformimage;
    if (picture.empty())
        return;
    picture.draw(0, 0, skinbitmaps.calculatorbackground);
    settitlefont(picture);
    picture.textout(10, calculatortitley(), "Orcalc");

    // The equation shows only the tokens that fit, measured in the title font.
    updatecalcdisplays();
    const std::int16_t equation = findtextitem("calcequationscreen");
    if (equation >= 0)
        textitems[equation].text = composecalcequationtext(
            calcequationdisplaywidth, [&](std::string_view text) { return picture.textwidth(text); });

    // The result keeps as many digits as fit its display, measured in its own font.
    const std::int16_t result = findtextitem("calcresultscreen");
    if (result >= 0) {
        textitem &shown = textitems[result];
        // Switching to the result's height and style only after the equation was measured keeps
        // the equation measured in the title font.
        picture.font.height = shown.fontheight;
        picture.font.style = shown.fontstyle;
        shown.text = calcresultshowntext(calcresultdisplaywidth(shown.x),
                                         [&](std::string_view text) { return picture.textwidth(text); });
    }

    for (int item = 0; item < textitemcount; ++item) {
        const textitem &record = textitems[item];
        // Only named calculator items with text are drawn, after the fitted texts were stored.
        if (!record.name.empty() && record.formid == form::calculator && !record.text.empty())
            drawtextitem(std::int16_t(item));
    }
    // The style is reset to plain before skin elements are drawn, so the canvas no longer carries
    // the bold or result style.
    picture.font.style = 0;
    for (int index = 0; index < skinelementcount; ++index) {
        const skinelement &element = skinelements[index];
        if (element.inuse == 1 && element.shown == 1 && element.formid == form::calculator)
            drawskinelement(std::int16_t(index), 0);
    }
    // The form is repainted once, after all drawing.
    repaintform(form::calculator);
}

void showconverterinmainwindow()
{
    // Refreshed before it is raised, so it comes forward already showing the converter.
    calculatorhost.refreshmainwindow();
    calculatorhost.bringmainwindowtofront();
}
