#include "assets/skingenerator/palette.h"
#include "assets/skingenerator/pictures.h"
#include "assets/skingenerator/skinmas.h"
#include "skin/skinlines.h"

#include <string>

namespace
{

void fillrows(QImage &art, int top, int bottom, const QColor &colour)
{
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < art.width(); ++x)
            art.setPixel(x, y, colour.rgba());
}

void fillcolumns(QImage &art, int left, int right, int top, int bottom, const QColor &colour)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            art.setPixel(x, y, colour.rgba());
}

// The dark title bar: a drag strip, the clock and timer row, the view row, and
// the sunken display the countdown readout is written into.
void drawtitlebar(picturebook &book)
{
    QImage art = solidart(mainwidth, titlebarheight, palette::slate800);
    const int strip = skinnumber(skinline::dragstripheight);
    fillrows(art, 0, strip, palette::slate900);
    fillrows(art, strip, strip + 1, palette::slate950);
    fillrows(art, titlebarheight - 1, titlebarheight, palette::slate950);
    fillrows(art, 0, 1, palette::slate950);
    fillcolumns(art, 0, 1, 0, titlebarheight, palette::slate950);
    fillcolumns(art, mainwidth - 1, mainwidth, 0, titlebarheight, palette::slate950);

    // Countdown display: the readout (line 77, 78) centred in it, in the
    // standard text colour, so the display is light.
    const QRect display(241, skinnumber(skinline::countdowny) - 1, 62, 17);
    drawopaqueface(art, display, palette::slate100, palette::slate400, palette::slate800);
    fillcolumns(art, display.left() + 2, display.right() - 1, display.top() + 1, display.top() + 2, palette::slate200);

    // Hairlines between the view buttons, the tools and the search field.
    const int rowtop = skinnumber(skinline::dailyviewy) + 4, rowbottom = skinnumber(skinline::dailyviewy) + 26;
    const int afterviews = (skinnumber(skinline::contactsviewx) + 29 + skinnumber(skinline::calculatorx)) / 2;
    const int aftertools = (skinnumber(skinline::timerx) + 29 + skinnumber(skinline::searchfieldx)) / 2;
    fillcolumns(art, afterviews, afterviews + 1, rowtop, rowbottom, palette::slate650);
    fillcolumns(art, aftertools, aftertools + 1, rowtop, rowbottom, palette::slate650);
    book.add("Window/controlpanel.bmp", opaquepicture(art));

    // In the monthly view the title bar's lower edge lights up in the accent,
    // joining it to the month buttons below.
    QImage edge = solidart(mainwidth, 2, palette::accent);
    fillrows(edge, 1, 2, palette::accentdark);
    fillcolumns(edge, 0, 1, 0, 2, palette::slate950);
    fillcolumns(edge, mainwidth - 1, mainwidth, 0, 2, palette::slate950);
    book.add("Misc/controlpanelcalendarbg.bmp", opaquepicture(edge));
}

void drawmainview(picturebook &book)
{
    const int height = mainheight - titlebarheight;
    QImage art = solidart(mainwidth, height, palette::body);
    fillcolumns(art, 0, 1, 0, height, palette::slate400);
    fillcolumns(art, mainwidth - 1, mainwidth, 0, height, palette::slate400);
    fillrows(art, height - 1, height, palette::slate400);
    book.add("Window/mainview.bmp", opaquepicture(art));
}

// Frame pieces: a light card with a one-pixel slate edge, a thin accent line
// along its top and a pale header band for the title. Widening copies columns
// from the middle of each piece, so the middle holds no detail.
void drawframepieces(picturebook &book, const std::string &prefix, int width, const QColor &bodycolour)
{
    const int topheight = 28, midheight = 20, bottomheight = 6;
    QImage top = solidart(width, topheight, palette::slate50);
    fillrows(top, 1, 3, palette::accent);
    fillrows(top, topheight - 1, topheight, palette::slate200);
    fillrows(top, 0, 1, palette::slate400);
    fillcolumns(top, 0, 1, 0, topheight, palette::slate400);
    fillcolumns(top, width - 1, width, 0, topheight, palette::slate400);
    book.add("Window/" + prefix + "topsection.bmp", opaquepicture(top));

    QImage middle = solidart(width, midheight, bodycolour);
    fillcolumns(middle, 0, 1, 0, midheight, palette::slate400);
    fillcolumns(middle, width - 1, width, 0, midheight, palette::slate400);
    book.add("Window/" + prefix + "midsection.bmp", opaquepicture(middle));

    QImage bottom = solidart(width, bottomheight, bodycolour);
    fillrows(bottom, bottomheight - 1, bottomheight, palette::slate400);
    fillcolumns(bottom, 0, 1, 0, bottomheight, palette::slate400);
    fillcolumns(bottom, width - 1, width, 0, bottomheight, palette::slate400);
    book.add("Window/" + prefix + "botsection.bmp", opaquepicture(bottom));
}

// The hovered item's bar inside mywindows: the accent's tint with its corner
// pixels in the card's white, so it reads as rounded.
void drawhighlight(picturebook &book)
{
    QImage art = solidart(60, skinnumber(skinline::menuitemheight) + 2, palette::accenttint);
    for (QPoint corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, art.height() - 1), QPoint(59, art.height() - 1)})
        art.setPixel(corner, palette::white.rgba());
    book.add("Misc/mylisthighlight.bmp", opaquepicture(art));
}

// The text-field piece: a white field with a slate edge and a faint sunken
// line; its cut corners are magenta because fields are drawn masked.
void draweditbox(picturebook &book)
{
    QImage art = blankart(40, 18);
    drawface(art, QRect(0, 0, 40, 18), palette::white, palette::slate300, palette::slate100);
    book.add("Misc/myeditbox.bmp", skinpicture(art, palette::body));
}

// Row backgrounds: white and a whisper of slate, wide enough for the calendar's
// heading band (which takes its width from the first one).
void drawrowbackgrounds(picturebook &book)
{
    const int rowheight = skinnumber(skinline::commonfontheight) + skinnumber(skinline::rowgap);
    const int width = 7 * 60;
    book.add("Misc/entrybackground1.bmp", opaquepicture(solidart(width, rowheight, palette::white)));
    book.add("Misc/entrybackground2.bmp", opaquepicture(solidart(width, rowheight, palette::rowalt)));
}

void drawpopupandcalculator(picturebook &book)
{
    // Message backgrounds of the pop-up picture (450 wide): the urgent one in
    // the accent's wash with an accent edge.
    for (bool urgent : {false, true}) {
        QImage art = solidart(420, 24, palette::calcbody);
        drawopaqueface(art, QRect(0, 0, 420, 24), urgent ? palette::accentwash : palette::white,
                       urgent ? palette::accent : palette::slate300, palette::calcbody);
        book.add(urgent ? "Misc/urgentreminderpopupbackground.bmp" : "Misc/reminderpopupbackground.bmp",
                 opaquepicture(art));
    }
    // The calculator's two displays.
    QImage screen = solidart(174, 26, palette::calcbody);
    drawopaqueface(screen, QRect(0, 0, 174, 26), palette::screenface, palette::slate300, palette::calcbody);
    fillcolumns(screen, 2, 172, 1, 2, palette::slate100);
    book.add("Misc/calculatorscreen.bmp", opaquepicture(screen));
}

// Slider pieces 17 wide (the scroll column's inside): a slim rounded bar on
// the column's fill, slate while idle and blue while held.
void drawsliderpieces(picturebook &book)
{
    const QColor column = skincolour(skinline::scrollcolumncolour);
    for (bool held : {false, true}) {
        const QColor bar = held ? palette::accent : palette::slate400;
        const std::string state = held ? "down" : "up";
        QImage top = solidart(17, 3, column), middle = solidart(17, 3, column), bottom = solidart(17, 3, column);
        fillcolumns(top, 5, 12, 0, 1, bar);
        fillcolumns(top, 4, 13, 1, 3, bar);
        fillcolumns(middle, 4, 13, 0, 3, bar);
        fillcolumns(bottom, 4, 13, 0, 2, bar);
        fillcolumns(bottom, 5, 12, 2, 3, bar);
        book.add("Misc/scrollslider" + state + "top.bmp", opaquepicture(top));
        book.add("Misc/scrollslider" + state + "mid.bmp", opaquepicture(middle));
        book.add("Misc/scrollslider" + state + "bot.bmp", opaquepicture(bottom));
    }
}

} // namespace

void drawwindowpieces(picturebook &book)
{
    drawtitlebar(book);
    drawmainview(book);
    drawframepieces(book, "mywindow", 100, palette::white);
    drawframepieces(book, "calcwindow", 206, palette::calcbody);
    drawhighlight(book);
    draweditbox(book);
    drawrowbackgrounds(book);
    drawpopupandcalculator(book);
    drawsliderpieces(book);
}
