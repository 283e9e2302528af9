#include "assets/skingenerator/palette.h"
#include "assets/skingenerator/pictures.h"

#include <string>

namespace
{

// Icons are drawn on transparent ground and blended at their edges towards
// what they sit on: the work area beside the lists, the list rows, or the
// title bar.
void addicon(picturebook &book, const std::string &name, QImage art, const QColor &ground)
{
    book.add("Icons/" + name, skinpicture(art, ground));
}

// Kind icons sit beside list rows drawn 6 pixels below the row's top, on a
// band 5 pixels below it: their 14-pixel glyph starts 2 rows down so that it is
// centred on the band.
QRectF kindbox()
{
    return QRectF(0.5, 2.5, 13, 13);
}

} // namespace

void drawicons(picturebook &book)
{
    const QColor quiet = palette::slate600;

    // Heading of the daily list's tick column: the pop-up bell.
    {
        QImage art = blankart(14, 14);
        fillglyph(art, glyph::bell(QRectF(0.5, 0.5, 13, 13)), quiet);
        addicon(book, "iconshowpopup.bmp", art, palette::body);
    }
    // Kind icons of the search results and the reminder log.
    {
        QImage art = blankart(14, 16);
        strokeglyph(art, glyph::clock(kindbox().adjusted(0.5, 0.5, -0.5, -0.5)), quiet, 1.4);
        addicon(book, "icondaily.bmp", art, palette::body);
    }
    {
        QImage art = blankart(14, 16);
        strokeglyph(art, glyph::notepage(kindbox().adjusted(1, 0, -1, 0)), quiet, 1.3);
        addicon(book, "icongeneral.bmp", art, palette::body);
    }
    {
        QImage art = blankart(14, 16);
        strokeglyph(art, glyph::checklist(kindbox().adjusted(0.5, 1.5, -0.5, -1.5)), quiet, 1.4);
        addicon(book, "icontodo.bmp", art, palette::body);
    }
    {
        QImage art = blankart(14, 16);
        strokeglyph(art, glyph::receipt(kindbox().adjusted(0.5, 0, -0.5, 0)), quiet, 1.3);
        addicon(book, "iconbills.bmp", art, palette::body);
    }
    {
        QImage art = blankart(14, 16);
        fillglyph(art, glyph::person(kindbox().adjusted(0.5, 0, -0.5, 0)), quiet);
        addicon(book, "iconcontacts.bmp", art, palette::body);
    }
    // Heading of the to-do list's tick column, drawn 4 pixels left of and 3
    // above the daily heading's place: the glyph is offset to land in the same
    // column.
    {
        QImage art = blankart(18, 17);
        drawface(art, QRect(4, 3, 14, 14), palette::body, quiet);
        strokeglyph(art, glyph::check(QRectF(7, 6.5, 8, 7)), quiet, 1.6);
        addicon(book, "iconcrosstodo.bmp", art, palette::body);
    }
    {
        QImage art = blankart(14, 16);
        const QRectF box(1, 1.5, 12, 14);
        strokeglyph(art, glyph::shackle(box, true), quiet, 1.5);
        fillglyph(art, glyph::padlock(box, true), quiet);
        addicon(book, "iconunlock.bmp", art, palette::body);
    }
    // Folders of the to-do list, 3 pixels right of the list's edge and centred
    // on the row band like the kind icons.
    for (bool open : {false, true}) {
        QImage art = blankart(20, 16);
        const QRectF box(1, 3, 18, 12);
        if (open) {
            fillglyph(art, glyph::folder(box, false), palette::accentdark);
            QPainterPath flap;
            flap.moveTo(box.left() + 3.5, box.top() + 4.5);
            flap.lineTo(box.right() + 0.5, box.top() + 4.5);
            flap.lineTo(box.right() - 2.5, box.bottom());
            flap.lineTo(box.left(), box.bottom());
            flap.closeSubpath();
            fillglyph(art, flap, palette::accentsoft);
        } else {
            fillglyph(art, glyph::folder(box, false), palette::accent);
            QPainterPath tab;
            tab.addRect(QRectF(box.left(), box.top() + 3.6, box.width(), 1.2));
            fillglyph(art, tab, palette::accentsoft);
        }
        addicon(book, open ? "iconfolderopen.bmp" : "iconfolderclosed.bmp", art, palette::white);
    }
    // The quiet-mode mark, blinking on the title bar: a crescent moon.
    {
        QImage art = blankart(15, 16);
        fillglyph(art, glyph::crescent(QRectF(1, 1.5, 13, 13)), palette::accentsoft);
        addicon(book, "iconquietmode.bmp", art, palette::slate900);
    }
}
