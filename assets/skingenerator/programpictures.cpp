/*
 * Draws the program's own pictures with QPainter: the logo in two editions, the skin chooser's
 * official-skin mark, the about panel's ground, and the emblem tile that the logo, the mark and
 * the tray icons reuse. drawprogrampictures is the entry point. It hands four pictures to the
 * picturebook, saves tray icons at five sizes as PNG files straight into the book's folder, and
 * writes the about text as a CRLF file. A failed icon or text write sets book.failed, and the
 * remaining writes still run.
 */
#include "assets/skingenerator/palette.h"
#include "assets/skingenerator/pictures.h"

#include "platform/files.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cstdio>
#include <string>

namespace
{

// Every caption goes through here, so all text uses the skin's font family; spacing is extra
// pixels between letters and is applied only when nonzero.
void drawtext(QPainter &painter, const QRectF &box, const QString &words, int pixelsize, bool bold,
              const QColor &colour, int flags = Qt::AlignCenter, qreal spacing = 0)
{
    QFont font(skinfontfamily);
    font.setPixelSize(pixelsize);
    font.setBold(bold);
    if (spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, flags, words);
}

// The logo shown on the splash and about window: the emblem over the name on
// the title bar's slate, with the edition beneath.
QImage drawlogo(bool portable)
{
    const int width = 400, height = 324;
    QImage art = solidart(width, height, palette::slate800);
    QPainter painter;
    startpainter(painter, art);
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, palette::slate800);
    ground.setColorAt(1, palette::slate950);
    painter.fillRect(QRect(0, 0, width, height), ground);
    // A blue glow centred over the emblem at (200, 96) with radius 180, fading from alpha 60 to
    // nothing.
    QRadialGradient glow(QPointF(width / 2.0, 96), 180);
    glow.setColorAt(0, QColor(0x2F, 0x6F, 0xDB, 60));
    glow.setColorAt(1, QColor(0x2F, 0x6F, 0xDB, 0));
    painter.fillRect(QRect(0, 0, width, height), glow);

    // A quiet grid of dots: a month of days.
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 14));
    // Dots in 6 rows of 7 (42 in all), x from 44 to 356 and y from 40 to 290.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 7; ++column)
            painter.drawEllipse(QPointF(44 + column * 52, 40 + row * 50), 2.2, 2.2);

    const QImage tile = drawemblemtile(88);
    // An 88-pixel tile lands at x = (400 - 88) / 2 = 156 and spans y 44 to 132, just above the
    // name box starting at 142.
    painter.drawImage(QPointF((width - tile.width()) / 2.0, 44), tile);

    drawtext(painter, QRectF(0, 142, width, 60), "Orvane", 48, true, palette::onslate);
    drawtext(painter, QRectF(0, 200, width, 24), "Get organised. Stay organised.", 15, false, palette::onslatesoft);

    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::accent);
    // A 48 by 3 accent bar centred between x 176 and 224, separating the tagline from the edition.
    painter.drawRoundedRect(QRectF(width / 2.0 - 24, 238, 48, 3), 1.5, 1.5);

    drawtext(painter, QRectF(0, 252, width, 20), portable ? "PORTABLE MEDIA EDITION" : "STANDARD EDITION", 12, true,
             palette::accentsoft, Qt::AlignCenter, 2.0);
    drawtext(painter, QRectF(0, 290, width, 18),
             "Reminders  \u00B7  Calendar  \u00B7  To-dos  \u00B7  Contacts  \u00B7  Bills", 11, false,
             palette::slate400);
    // The painter is ended before the image is returned, so no painter stays attached to it.
    painter.end();
    return art;
}

// The mark the skin chooser shows for an official skin: a card under rows
// left clear (magenta, drawn as nothing), where the author line above it
// reaches down over the picture.
constexpr int officiallogoclearrows = 14;

QImage drawofficiallogo()
{
    QImage art = blankart(190, 60);
    QPainter painter;
    startpainter(painter, art);
    constexpr qreal top = officiallogoclearrows;
    painter.setPen(palette::slate200);
    painter.setBrush(palette::slate50);
    // The half-pixel offset puts the one-pixel pen on pixel centres; the card spans rows 14 to 59,
    // which is 59 - 14 = 45 high, leaving the first 14 rows blank.
    painter.drawRoundedRect(QRectF(0.5, top + 0.5, 189, 59 - top), 5, 5);
    // A 32-pixel emblem at (9, 21), sitting 7 below the card's top.
    painter.drawImage(QPointF(9, top + 7), drawemblemtile(32));
    drawtext(painter, QRectF(50, top + 3, 134, 22), "Orvane", 18, true, palette::ink, Qt::AlignLeft | Qt::AlignVCenter);
    drawtext(painter, QRectF(51, top + 25, 134, 16), "OFFICIAL SKIN", 10, true, palette::accent,
             Qt::AlignLeft | Qt::AlignVCenter, 1.2);
    painter.end();
    return art;
}

// The ground of the about text (a white panel over the logo): white, with the
// emblem's ring as a faint watermark.
QImage drawaboutpanel()
{
    QImage art = solidart(399, 324, palette::white);
    QPainter painter;
    startpainter(painter, art);
    QPen ring(QColor(0xF1, 0xF4, 0xF8), 18);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    // The 18-wide pen straddles radius 110, so the ring covers radii 101 to 119 around the centre
    // of the 399 by 324 panel.
    painter.drawEllipse(QPointF(199.5, 162), 110, 110);
    painter.end();
    return art;
}

// The about text, 17 lines. Lines 8 and 11 are rewritten by the program (the
// edition and the donation line); they hold their usual texts here.
const char *const abouttext[17] = {
    "",
    "",
    "Orvane",
    "Get organised. Stay organised.",
    "",
    "",
    "Orvane Standard Edition",
    "Desktop Version 1.11",
    "",
    "Reminders, calendar, to-dos, contacts and bills",
    "",
    "",
    "Designed and built by Quillory",
    "",
    "Default skin RUrov and pictures drawn by",
    "Orvane's own picture generator",
    "",
};

} // namespace

QImage drawemblemtile(int size)
{
    QImage art = blankart(size, size);
    QPainter painter;
    startpainter(painter, art);
    const qreal s = size;
    // Corner radius scales with size: 0.22 × 32 gives about 7 pixels.
    const qreal radius = s * 0.22;
    QLinearGradient fill(0, 0, 0, s);
    fill.setColorAt(0, QColor(0x3D, 0x7E, 0xE6));
    fill.setColorAt(1, palette::accentdark);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0, 0, s, s), radius, radius);
    // The stroke is 8.5% of size but never thinner than 1.5: size 16 gives 1.36, raised to 1.5;
    // size 64 gives 5.44.
    const qreal stroke = std::max(1.5, s * 0.085);
    // The ring is inset 20% on every side, leaving a 60% circle that the tick sits inside.
    const QRectF ring(s * 0.2, s * 0.2, s * 0.6, s * 0.6);
    QPen pen(palette::white, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    QPainterPath tick;
    tick.moveTo(s * 0.36, s * 0.51);
    tick.lineTo(s * 0.46, s * 0.61);
    tick.lineTo(s * 0.65, s * 0.4);
    painter.drawPath(tick);
    painter.end();
    return art;
}

void drawprogrampictures(picturebook &book)
{
    book.add("logo.bmp", opaquepicture(drawlogo(false)));
    book.add("logoportable.bmp", opaquepicture(drawlogo(true)));
    book.add("officialskinlogo.bmp", skinpicture(drawofficiallogo(), palette::slate200));
    book.add("aboutpanel.bmp", opaquepicture(drawaboutpanel()));

    // A failed icon is reported on stderr and marks the book as failed; the loop still tries the
    // other sizes.
    for (int size : {16, 22, 32, 48, 64}) {
        const std::string path = joinpath(book.folder, "trayicon" + std::to_string(size) + ".png");
        if (!drawemblemtile(size).save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            book.failed = true;
        }
    }

    std::string text;
    // Each of the 17 lines, empty ones included, ends in CRLF, so the file ends with an empty
    // line.
    for (const char *line : abouttext)
        text += std::string(line) + "\r\n";
    if (!writeshippedfile(joinpath(book.folder, "abouttext.txt"), text))
        book.failed = true;
}
