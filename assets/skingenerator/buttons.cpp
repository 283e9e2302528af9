#include "assets/skingenerator/palette.h"
#include "assets/skingenerator/pictures.h"

#include <functional>
#include <string>

namespace
{

using glyph::direction;

// One state of a face: fill, edge and, for pressed faces, the sunken line.
struct facestate {
    QColor fill, edge, inset;
};
struct facestyle {
    facestate up, down;
    QColor glyphup, glyphdown;
};

facestyle lightface, tileface, functionface, clearface, columnface;

// The faces in the palette's colours of the moment.
void setfacestyles()
{
    // Light faces: white on the light work area and on the title bar alike, with a
    // clear blue pressed state.
    lightface = facestyle{{palette::white, palette::slate300, {}},
                              {palette::accenttint, palette::accent, palette::accentedge},
                              palette::slate600,
                              palette::accentdark};
    // Tiles of the title bar: slate, lit in the accent when pressed or chosen.
    tileface = facestyle{{palette::slate700, palette::slate650, {}},
                             {palette::accent, palette::accentdark, palette::accentedgedeep},
                             palette::onslate,
                             palette::white};
    // Calculator function and operator keys: a step darker than the digits.
    functionface = facestyle{{palette::slate100, palette::slate300, {}},
                                 {palette::accenttint, palette::accent, palette::accentedge},
                                 palette::inksoft,
                                 palette::accentdark};
    // The clear key: the one key in the accent's wash.
    clearface = facestyle{{palette::accentwash, palette::accentsoft, {}},
                              {palette::accenttint, palette::accent, palette::accentedge},
                              palette::accentdark,
                              palette::accentdeep};
    // Scroll arrows: the colours of the scroll column they cap.
    columnface = facestyle{{palette::slate100, palette::slate300, {}},
                               {palette::accenttint, palette::accent, {}},
                               palette::slate500,
                               palette::accentdark};
}

// Draws the glyph of a button into the face box; `shift` is 1 when pressed.
using glyphpainter = std::function<void(QImage &art, const QRectF &face, const QColor &colour)>;

void addbutton(picturebook &book, const std::string &name, int width, int height, const QRect &face,
               const facestyle &style, const glyphpainter &paint = {}, const QColor &ground = palette::body)
{
    for (int pressed = 0; pressed < 2; ++pressed) {
        QImage art = blankart(width, height);
        const facestate &state = pressed ? style.down : style.up;
        drawface(art, face, state.fill, state.edge, state.inset);
        if (paint)
            paint(art, QRectF(face).translated(pressed, pressed), pressed ? style.glyphdown : style.glyphup);
        book.add("Buttons/" + name + (pressed ? "down.bmp" : "up.bmp"), skinpicture(art, ground));
    }
}

// Faces of the 30 x 30 and 50 x 30 buttons leave two transparent columns and
// rows at the right and bottom and one at the left and top: the calculator sets
// its keys 29 and 49 pixels apart, which leaves a two-pixel gap between faces.
QRect keyface(int width, int height)
{
    return QRect(1, 1, width - 3, height - 3);
}

// Row icons (delete, payment, tick box) draw a 14 x 14 face at the top left of
// their 20 x 20 cell, so that they line up with a 14-pixel text line.
const QRect rowiconface(0, 0, 14, 14);

QRectF inner(const QRectF &face, qreal marginx, qreal marginy)
{
    return face.adjusted(marginx, marginy, -marginx, -marginy);
}

glyphpainter strokepainter(std::function<QPainterPath(const QRectF &)> shape, qreal marginx, qreal marginy, qreal width)
{
    return [=](QImage &art, const QRectF &face, const QColor &colour) {
        strokeglyph(art, shape(inner(face, marginx, marginy)), colour, width);
    };
}

glyphpainter textpainter(const QString &text, int pixelsize, bool bold = false)
{
    return [=](QImage &art, const QRectF &face, const QColor &colour) {
        drawcentredtext(art, face.adjusted(0, -1, 0, -1), text, pixelsize, bold, colour);
    };
}

// Function-key labels with a raised part ("e" with a raised "x").
glyphpainter raisedpainter(const QString &base, const QString &raised, bool raisedfirst)
{
    return [=](QImage &art, const QRectF &face, const QColor &colour) {
        QPainter painter;
        startpainter(painter, art);
        QFont big(skinfontfamily), small(skinfontfamily);
        big.setPixelSize(13);
        small.setPixelSize(9);
        const QFontMetricsF bigmetrics(big), smallmetrics(small);
        const qreal width = bigmetrics.horizontalAdvance(base) + smallmetrics.horizontalAdvance(raised);
        qreal x = face.center().x() - width / 2;
        const qreal baseline = face.center().y() + bigmetrics.capHeight() / 2;
        painter.setPen(colour);
        if (raisedfirst) {
            painter.setFont(small);
            painter.drawText(QPointF(x, baseline - 6), raised);
            x += smallmetrics.horizontalAdvance(raised) - 1;
            painter.setFont(big);
            painter.drawText(QPointF(x, baseline), base);
        } else {
            painter.setFont(big);
            painter.drawText(QPointF(x, baseline), base);
            x += bigmetrics.horizontalAdvance(base);
            painter.setFont(small);
            painter.drawText(QPointF(x, baseline - 6), raised);
        }
    };
}

void drawrowbuttons(picturebook &book)
{
    // Delete: a quiet cross that turns blue when pressed.
    addbutton(book, "butdelete", 20, 20, rowiconface, lightface, strokepainter(glyph::cross, 4.5, 4.5, 1.5));
    // Payment: a dollar sign in the same small face.
    addbutton(book, "butpayment", 20, 20, rowiconface, lightface, textpainter("$", 11, true));
    // Tick box of every check box and option button: empty when up, a blue box
    // with a white tick when down.
    for (int pressed = 0; pressed < 2; ++pressed) {
        QImage art = blankart(20, 20);
        if (pressed) {
            drawface(art, rowiconface, palette::accent, palette::accentdark);
            strokeglyph(art, glyph::check(QRectF(3.5, 4, 7, 6)), palette::white, 1.8);
        } else {
            drawface(art, rowiconface, palette::white, palette::slate400);
        }
        book.add(std::string("Buttons/butoptionselect") + (pressed ? "down.bmp" : "up.bmp"),
                 skinpicture(art, palette::white));
    }
}

void drawplainbuttons(picturebook &book)
{
    addbutton(book, "butlargerect", 50, 17, QRect(0, 0, 50, 17), lightface);
    addbutton(book, "butwiderect", 60, 17, QRect(0, 0, 60, 17), lightface);
    // Minute buttons stand side by side with no gap: the face leaves two columns.
    addbutton(book, "butsmallrect", 25, 17, QRect(0, 0, 23, 17), lightface);
    addbutton(book, "buthugerect", 50, 30, keyface(50, 30), lightface);
    // Calendar day tiles: 60 apart, a two-pixel gap between faces.
    {
        facestyle day = lightface;
        day.up.edge = palette::slate200;
        addbutton(book, "butcalendarday", 60, 60, QRect(0, 0, 58, 58), day);
    }
    addbutton(book, "butlargesquare", 30, 30, keyface(30, 30), functionface);
    addbutton(book, "butcalcclear", 30, 30, keyface(30, 30), clearface);
}

void drawarrowbuttons(picturebook &book)
{
    addbutton(book, "butdownarrow", 19, 17, QRect(0, 0, 19, 17), columnface,
              [](QImage &art, const QRectF &face, const QColor &colour) {
                  strokeglyph(art, glyph::chevron(QRectF(face.left() + 5, face.top() + 4, 9, 9), direction::down),
                              colour, 1.6);
              });
    addbutton(book, "butuparrow", 19, 17, QRect(0, 0, 19, 17), columnface,
              [](QImage &art, const QRectF &face, const QColor &colour) {
                  strokeglyph(art, glyph::chevron(QRectF(face.left() + 5, face.top() + 3, 9, 9), direction::up), colour,
                              1.6);
              });
    // Previous and next: a 22 x 22 face at (1, 1), so that the 25 x 25 disabled
    // pictures cover exactly the same place.
    const QRect stepface(1, 1, 22, 22);
    auto chevronpainter = [](direction towards) {
        return [towards](QImage &art, const QRectF &face, const QColor &colour) {
            strokeglyph(art, glyph::chevron(inner(face, 6, 5), towards), colour, 1.8);
        };
    };
    addbutton(book, "butpreviousitem", 30, 30, stepface, lightface, chevronpainter(direction::left));
    addbutton(book, "butnextitem", 30, 30, stepface, lightface, chevronpainter(direction::right));
    for (auto [name, towards] : {std::pair{"butpreviousitemdisabled.bmp", direction::left},
                                 std::pair{"butnextitemdisabled.bmp", direction::right}}) {
        QImage art = blankart(25, 25);
        drawface(art, stepface, palette::slate50, palette::slate200);
        strokeglyph(art, glyph::chevron(inner(QRectF(stepface), 6, 5), towards), palette::slate300, 1.8);
        book.add(std::string("Buttons/") + name, skinpicture(art, palette::body));
    }
}

// The view, tool and lock tiles of the title bar.
void drawtilebuttons(picturebook &book)
{
    const QRect face = keyface(30, 30);
    addbutton(book, "butdailyview", 30, 30, face, tileface, strokepainter(glyph::clock, 7.5, 7.5, 1.6));
    addbutton(book, "butgeneralview", 30, 30, face, tileface, strokepainter(glyph::notepage, 7, 6.5, 1.5));
    addbutton(book, "butmonthlyview", 30, 30, face, tileface, [](QImage &art, const QRectF &f, const QColor &colour) {
        const QRectF box = inner(f, 7, 6.5);
        strokeglyph(art, glyph::calendargrid(box), colour, 1.5);
        QPainterPath dots;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                dots.addRect(QRectF(box.left() + 2.5 + column * 4, box.top() + 7.5 + row * 3.5, 2, 2));
        fillglyph(art, dots, colour);
    });
    addbutton(book, "buttodoview", 30, 30, face, tileface, strokepainter(glyph::checklist, 7, 8, 1.5));
    addbutton(book, "butbillsview", 30, 30, face, tileface, strokepainter(glyph::receipt, 7, 6.5, 1.5));
    addbutton(book, "butcontactsview", 30, 30, face, tileface, [](QImage &art, const QRectF &f, const QColor &colour) {
        fillglyph(art, glyph::person(inner(f, 7.5, 7)), colour);
    });
    addbutton(book, "butcalc", 30, 30, face, tileface, [](QImage &art, const QRectF &f, const QColor &colour) {
        fillglyph(art, glyph::calculator(inner(f, 8.5, 6.5)), colour);
    });
    addbutton(book, "buttimer", 30, 30, face, tileface, strokepainter(glyph::stopwatch, 7.5, 6.5, 1.6));
    auto lockpainter = [](bool open) {
        return [open](QImage &art, const QRectF &f, const QColor &colour) {
            const QRectF box = inner(f, 8, 6.5);
            strokeglyph(art, glyph::shackle(box, open), colour, 1.8);
            fillglyph(art, glyph::padlock(box, open), colour);
        };
    };
    // The button that locks shows the open padlock, the one that unlocks a
    // locked profile the closed one: the picture says the profile's state.
    addbutton(book, "butlockprogram", 30, 30, face, tileface, lockpainter(true));
    addbutton(book, "butunlockprogram", 30, 30, face, tileface, lockpainter(false));
    // Window controls of the title bar and the close button of every box.
    addbutton(book, "butexitprogram", 20, 20, QRect(0, 0, 20, 20), tileface, strokepainter(glyph::cross, 6, 6, 1.6),
              palette::slate800);
    addbutton(
        book, "butminimiseprogram", 20, 20, QRect(0, 0, 20, 20), tileface,
        [](QImage &art, const QRectF &f, const QColor &colour) {
            strokeglyph(art, glyph::minus(QRectF(f.left() + 6, f.top() + 12, 8, 2)), colour, 1.6);
        },
        palette::slate800);
    // The close button is round, so its edge is blended against the header it
    // sits on and then cut to whole pixels.
    for (int pressed = 0; pressed < 2; ++pressed) {
        QImage art = blankart(20, 20);
        fillglyph(
            art,
            [] {
                QPainterPath p;
                p.addEllipse(QRectF(1, 1, 18, 18));
                return p;
            }(),
            pressed ? palette::accent : palette::slate100);
        strokeglyph(art, glyph::cross(QRectF(6.5 + pressed * 0.5, 6.5 + pressed * 0.5, 7, 7)),
                    pressed ? palette::white : palette::slate600, 1.6);
        book.add(std::string("Buttons/butclosemywindow") + (pressed ? "down.bmp" : "up.bmp"),
                 skinpicture(art, palette::slate50));
    }
}

void drawcalculatorbuttons(picturebook &book)
{
    const QRect face = keyface(30, 30);
    addbutton(book, "butcalcroot", 30, 30, face, functionface, textpainter(QString::fromUtf8("\u221Ax"), 13));
    addbutton(book, "butcalcdivide", 30, 30, face, functionface, textpainter(QString::fromUtf8("\u00F7"), 17));
    addbutton(book, "butcalcinverse", 30, 30, face, functionface, textpainter("1/x", 12));
    addbutton(book, "butcalcnatlog", 30, 30, face, functionface, textpainter("ln", 13));
    addbutton(book, "butcalclog", 30, 30, face, functionface, textpainter("log", 12));
    // The y-th root of x: x, the key, y, "=".
    addbutton(book, "butcalcxyroot", 30, 30, face, functionface,
              raisedpainter(QString::fromUtf8("\u221Ax"), "y", true));
    // e to the power x; with the second function the key is pi.
    addbutton(book, "butcalcexp", 30, 30, face, functionface, raisedpainter("e", "x", false));
    addbutton(book, "butcalcsin", 30, 30, face, functionface, textpainter("sin", 12));
    addbutton(book, "butcalccos", 30, 30, face, functionface, textpainter("cos", 12));
    addbutton(book, "butcalctan", 30, 30, face, functionface, textpainter("tan", 12));
    addbutton(book, "butcalcsecond", 50, 17, QRect(0, 0, 50, 17), functionface, textpainter("2nd", 11, true));
}

} // namespace

void drawbuttons(picturebook &book)
{
    setfacestyles();
    drawrowbuttons(book);
    drawplainbuttons(book);
    drawarrowbuttons(book);
    drawtilebuttons(book);
    drawcalculatorbuttons(book);
}
