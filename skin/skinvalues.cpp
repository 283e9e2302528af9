#include "skin/skinvalues.h"

skinvalue skinsettings[skinvaluelines];
std::int16_t tabgap = 0;
std::int16_t headingleft = 0;
imagesize skinimagesizes[skinimagesizecount];
imagelist skinimagelist(skinimagecell, skinimagecell);
skinbitmapset skinbitmaps;

skinvaluekind skinvaluekindofline(int line)
{
    switch (line) {
    case 7:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 37:
    case 38:
    case 47:
    case 112:
    case 113:
    case 136:
    case 137:
    case 143:
    case 144:
    case 150:
        return skinvaluekind::colour;
    case 29:
    case 30:
    case 36:
    case 53:
    case 57:
    case 79:
    case 93:
        return skinvaluekind::style;
    case 10:
    case 11:
        return skinvaluekind::text;
    case 139:
    case 145:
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
