#include "skin/skinvalues.h"

#include "skin/skinlines.h"

skinvalue skinsettings[skinvaluelines];
std::int16_t tabgap = 0;
std::int16_t headingleft = 0;
imagesize skinimagesizes[skinimagesizecount];
imagelist skinimagelist(skinimagecell, skinimagecell);
skinbitmapset skinbitmaps;

skinvaluekind skinvaluekindofline(int line)
{
    switch (line) {
    case skinline::taglinecolour:
    case skinline::textcolour:
    case skinline::clockcolour:
    case skinline::titlecolour:
    case skinline::itemcolour:
    case skinline::dividercolour:
    case skinline::daynumbercolour:
    case skinline::eventnotecolour:
    case skinline::emphasiscolour:
    case skinline::headingcolour:
    case skinline::headingbandcolour:
    case skinline::fieldtextcolour:
    case skinline::selectioncolour:
    case skinline::selectedtextcolour:
    case skinline::listframecolour:
    case skinline::scrollcolumncolour:
    case skinline::birthdaynotecolour:
    case skinline::popupgroupcolour:
    case skinline::profilenamecolour:
        return skinvaluekind::colour;
    case skinline::transactionstyle:
    case skinline::dailytextstyle:
    case skinline::headingstyle:
    case skinline::clockstyle:
    case skinline::datestyle:
    case skinline::countdownstyle:
    case skinline::daynumberstyle:
        return skinvaluekind::style;
    case skinline::fontname:
    case skinline::calculatorfontname:
        return skinvaluekind::text;
    case skinline::smallwindowsusecalculatorframe:
    case skinline::calendartitlebackground:
        return skinvaluekind::flag;
    default:
        return skinvaluekind::number;
    }
}

std::int16_t skinimagewidth(int image)
{
    return image >= 0 && image < skinimagesizecount ? skinimagesizes[image].width : std::int16_t(0);
}

std::int16_t skinimageheight(int image)
{
    return image >= 0 && image < skinimagesizecount ? skinimagesizes[image].height : std::int16_t(0);
}
