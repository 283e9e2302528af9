// What the layout and the painters read of the loaded skin: the values of
// "Skin.mas" by line, the sizes of the image-list pictures, and the shared skin
// bitmaps. The skin loader fills them; everything else only reads them.
#pragma once

#include "platform/canvas.h"

#include <cstdint>
#include <string>

// One line of "Skin.mas". A line has one kind; the other fields stay 0 or empty.
struct skinvalue {
    std::int16_t number = 0;    // number lines (the low 16 bits of the value)
    std::uint32_t colour = 0;   // colour lines, 0x00BBGGRR
    std::uint8_t style = 0;     // style lines: fontbold, fontitalic, ...
    std::uint8_t flag = 0;      // flag lines: 0 only for "FALSE"
    std::string text;           // text lines (font names)
};

// Indexed by the line's number, 1-150; lines 1-6 are the header and are not kept here.
constexpr int skinvaluelines = 151;
extern skinvalue skinsettings[skinvaluelines];

// The size layout and hit testing assume for each button image 0-79; entries
// the loader does not write stay 0. Icons (80-90) have none.
struct imagesize {
    std::int16_t width = 0;
    std::int16_t height = 0;
};
constexpr int skinimagesizecount = 80;
extern imagesize skinimagesizes[skinimagesizecount];

// The width and height of image k, or 0 for an index that has no size.
std::int16_t skinimagewidth(int image);
std::int16_t skinimageheight(int image);

// The skin's shared bitmaps, loaded from the skin folder in this order.
struct skinbitmapset {
    canvas controlpanel;
    canvas controlpanelcalendarbg;
    canvas mainview;
    canvas mylisthighlight;
    canvas mywindowtopsection;
    canvas mywindowmidsection;
    canvas mywindowbotsection;
    canvas calcwindowtopsection;
    canvas calcwindowmidsection;
    canvas calcwindowbotsection;
    canvas myeditbox;
    canvas entrybackground1;
    canvas entrybackground2;
    canvas reminderpopupbackground;
    canvas urgentreminderpopupbackground;
    canvas calculatorscreen;
    canvas scrollslideruptop;
    canvas scrollsliderupmid;
    canvas scrollsliderupbot;
    canvas scrollsliderdowntop;
    canvas scrollsliderdownmid;
    canvas scrollsliderdownbot;
};
extern skinbitmapset skinbitmaps;
