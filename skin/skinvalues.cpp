/*
 * Keeps everything read from the loaded skin in one skinvaluesstate object and gives the program
 * names that are references into its members. This lets resetskinvaluesstate put all of it back
 * with one assignment while every reader keeps the same names. The file also tells, for each
 * Skin.mas value line, which kind of text it holds and, for number lines, the range storeskinvalue
 * accepts. A line it does not list is read as a number over the whole int16 range. The image size
 * lookups answer 0 for any index outside the size table.
 */
#include "skin/skinvalues.h"

#include "platform/bmpfile.h"
#include "skin/skinlines.h"
#include "skin/skinloader.h"

#include <limits>

skinvaluesstate skinvalueskept;
// Each name is bound once, at static initialisation, to a member of skinvalueskept. The reset
// assigns into that same object instead of making a new one, so these references stay valid across
// every reset.
skinvalue (&skinsettings)[skinvaluelines] = skinvalueskept.skinsettings;
std::int16_t &tabgap = skinvalueskept.tabgap;
std::int16_t &headingleft = skinvalueskept.headingleft;
imagesize (&skinimagesizes)[skinimagesizecount] = skinvalueskept.skinimagesizes;
imagelist &skinimagelist = skinvalueskept.skinimagelist;
skinbitmapset &skinbitmaps = skinvalueskept.skinbitmaps;

void resetskinvaluesstate()
{
    // The default-built state brings its image list back with 60 x 60 cells from the member
    // initialiser.
    skinvalueskept = skinvaluesstate{};
}

skinvaluekind skinvaluekindofline(int line)
{
    // Only the colour, style, text and flag lines are listed here. Any other line falls to number,
    // so a new colour line left out of this switch would be parsed as an integer and
    // range-checked.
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
    // An icon index such as 85, or a negative one, gives 0 instead of reading past the 80 entries.
    return image >= 0 && image < skinimagesizecount ? skinimagesizes[image].width : std::int16_t(0);
}

std::int16_t skinimageheight(int image)
{
    return image >= 0 && image < skinimagesizecount ? skinimagesizes[image].height : std::int16_t(0);
}

namespace
{

// The main window is as wide as the skin's body picture (at most 4096, the
// widest picture the bitmap reader takes) and 600 high.
constexpr skinvaluerange across{0, bmpwidthlimit - 1};
// The last row of the 600-pixel window is 599, so a y value of 600 already makes the skin
// unusable.
constexpr skinvaluerange down{0, mainwindowheight - 1};
constexpr skinvaluerange fontheight{1, 96};
constexpr skinvaluerange spacing{0, 100};
constexpr skinvaluerange nudge{-100, 100};
constexpr skinvaluerange width{0, 2048};
constexpr skinvaluerange percent{0, 100};
constexpr skinvaluerange anything{std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};

} // namespace

skinvaluerange skinvaluerangeofline(int line)
{
    using namespace skinline;
    // An x or y position is checked against the window it lies on. For example, a calculatory of
    // 650 is outside 0-599, so storeskinvalue rejects it and the load stops at that line.
    switch (line) {
    case taglinex:
    case filebuttonx:
    case listleft:
    case dailyiconx:
    case listiconx:
    case kindiconx:
    case clockx:
    case datex:
    case exitx:
    case minimisex:
    case lockx:
    case dailyviewx:
    case generalviewx:
    case monthlyviewx:
    case timerx:
    case countdownx:
    case timermenux:
    case previousweekx:
    case nextweekx:
    case weekstripx:
    case monthbuttonx:
    case calendarx:
    case searchfieldx:
    case searchbuttonx:
    case todayx:
    case todoviewx:
    case billsviewx:
    case calculatorx:
    case calcresultx:
    case calcequationx:
    case calcclosex:
    case contactsviewx:
    case calendartitlebackgroundx:
        return across;
    case taglinebottom:
    case profilenamey:
    case filebuttony:
    case contenttop:
    case headingy:
    case clocky:
    case datey:
    case weekdayy:
    case exity:
    case locky:
    case dailyviewy:
    case generalviewy:
    case monthlyviewy:
    case timery:
    case countdowny:
    case timermenuy:
    case previousweeky:
    case nextweeky:
    case weekstripy:
    case monthbuttony:
    case popupmessagey:
    case searchfieldy:
    case searchbuttony:
    case searchfiltery:
    case todayy:
    case todoviewy:
    case billsviewy:
    case calculatory:
    case calcresulty:
    case calcequationy:
    case calcclosey:
    case contactsviewy:
    case searchfilterboxy:
    case popupdescriptory:
    case listbuttonsy:
    case calendartitlebackgroundy:
        return down;
    case commonfontheight:
    case headingfontheight:
    case menuitemheight:
    case titlefontheight:
    case fieldfontheight:
    case captionfontheight:
    case clockfontheight:
    case datefontheight:
    case weekdayfontheight:
    case weekdatefontheight:
    case countdownfontheight:
        return fontheight;
    case rowgap:
    case rowtexty:
    case menuitemgap:
    case titley:
    case firstitemy:
    case closeright:
    case closetop:
    case dragstripheight:
    case weekdatemargin:
    case weekstripgap:
    case monthbuttongap:
    case minutebuttongap:
    case editboxx:
    case editboxy:
    case dailytextgap:
    case smallwindowtitley:
    case rowicony:
    case selectorrowbandy:
        return spacing;
    case calendarbandshift:
    case headingbandy:
    case smalltexty:
    case headingiconx:
        return nudge;
    case listwidth:
    case folderfieldwidth:
        return width;
    case tickboxwidth:
    case tickboxheight:
        // A tick box fits within one image cell, so each side is 1 to 60.
        return {1, skinimagecell};
    // skinimagesizecount - 2 is 78, so the pressed picture at 79 still has an entry in the size
    // table.
    case exitimage:
        // A button's normal picture; its pressed picture is the next one.
        return {0, skinimagesizecount - 2};
    case shadowlevel:
    case dimlevel:
        return percent;
    // Every line not listed takes the full int16 range. storeskinvalue still rejects a number that
    // does not fit an int16, so its narrowing cast never wraps.
    default:
        return anything;
    }
}
