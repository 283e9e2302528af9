// What the layout and the painters read of the loaded skin: the values of
// "Skin.mas" by line, the image list of buttons and icons with the sizes the
// layout assumes for them, and the shared skin bitmaps. The skin loader fills
// them; everything else only reads them.
#pragma once

#include "platform/canvas.h"
#include "platform/imagelist.h"

#include <cstdint>
#include <string>

// How the text of a value line is turned into its value.
enum class skinvaluekind : std::uint8_t { colour, number, style, text, flag };

// One line of "Skin.mas". A line has one kind; the other fields stay 0 or empty.
struct skinvalue {
    std::int16_t number = 0;  // number lines
    std::uint32_t colour = 0; // colour lines, 0x00BBGGRR
    std::uint8_t style = 0;   // style lines: fontbold, fontitalic, ...
    std::uint8_t flag = 0;    // flag lines: 0 only for "FALSE"
    std::string text;         // text lines (font names)
};

// Indexed by the line's number, 1-150; lines 1-6 are the header and are not kept here.
constexpr int skinvaluelines = 151;
constexpr int firstskinvalueline = 7;
constexpr int lastskinvalueline = 150;
extern skinvalue (&skinsettings)[skinvaluelines];

// The kind of value line 7-150 (number for any other line).
skinvaluekind skinvaluekindofline(int line);

// The values a number line may hold: what a real skin can need for it, so
// that a value beyond cannot put a part off the window or make the load build
// pictures of gigabytes. A skin with a number outside its line's range is
// not used.
struct skinvaluerange {
    std::int16_t least = 0;
    std::int16_t most = 0;
};
skinvaluerange skinvaluerangeofline(int line);

// Values worked out from the others once the skin's images are in: the gap
// between the first two view buttons, by which tab buttons are spaced, and
// the left edge of the main view's lists and headings.
extern std::int16_t &tabgap;
extern std::int16_t &headingleft;

// The size layout and hit testing assume for each button image 0-79; entries
// the loader does not write stay 0. Icons (80-90) have none.
struct imagesize {
    std::int16_t width = 0;
    std::int16_t height = 0;
};
constexpr int skinimagesizecount = 80;
extern imagesize (&skinimagesizes)[skinimagesizecount];

// The width and height of image k, or 0 for an index that has no size.
std::int16_t skinimagewidth(int image);
std::int16_t skinimageheight(int image);

// The skin's buttons (normal picture at an even index, pressed at the next),
// the two disabled pictures 30 and 31 and the icons 80-90, in 60 x 60 cells.
constexpr int skinimagecount = 91;
constexpr int skinimagecell = 60;
extern imagelist &skinimagelist;

// The skin's shared bitmaps. The first block is loaded from the skin folder in
// this order; the rest are scratch pictures and the backgrounds the window
// definitions compose from the pieces.
struct skinbitmapset {
    canvas controlpanel;
    canvas controlpanelcalendarbg; // only when Skin.mas line 145 asks for it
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

    canvas scratch;         // 60 x 60: one image file on its way into the list; the hit test's pixel scratch
    canvas previewbitmap;   // the skin chooser's preview of the skin it shows
    canvas aboutbackground; // the splash and about window's background
    canvas calculatorbackground;
    canvas reminderpopuppicture; // 450 x 115
    canvas reminderpopupbackgroundcopy;
    canvas newdaygreetingbackground;
    canvas fileselectorbackground;
    canvas eventselectorbackground;
    canvas unlockbackground;
    canvas newyearsetupbackground;
};
extern skinbitmapset &skinbitmaps;

// The values above, which the names are into, given up whole by
// resetskinvaluesstate.
struct skinvaluesstate {
    skinvalue skinsettings[skinvaluelines];
    std::int16_t tabgap = 0;
    std::int16_t headingleft = 0;
    imagesize skinimagesizes[skinimagesizecount];
    imagelist skinimagelist{skinimagecell, skinimagecell};
    skinbitmapset skinbitmaps;
};
extern skinvaluesstate skinvalueskept;
void resetskinvaluesstate();
