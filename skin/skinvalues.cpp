#include "skin/skinvalues.h"

skinvalue skinsettings[skinvaluelines];
imagesize skinimagesizes[skinimagesizecount];
skinbitmapset skinbitmaps;

std::int16_t skinimagewidth(int image)
{
    return image >= 0 && image < skinimagesizecount ? skinimagesizes[image].width : std::int16_t(0);
}

std::int16_t skinimageheight(int image)
{
    return image >= 0 && image < skinimagesizecount ? skinimagesizes[image].height : std::int16_t(0);
}
