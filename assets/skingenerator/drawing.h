// Shared drawing helpers of the picture generator: flat button faces with crisp
// one-pixel edges, vector glyphs, text in the skin's font, and the step that
// turns an antialiased drawing into a skin picture whose only transparency is
// exact magenta.
#pragma once

#include "platform/canvas.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <map>
#include <string>

// The family every picture of the skin is drawn in (installed with the program).
inline constexpr const char *skinfontfamily = "Liberation Sans";

// A fully transparent drawing surface; what stays transparent becomes magenta.
QImage blankart(int width, int height);
// An opaque surface filled with one colour (window pieces, backgrounds).
QImage solidart(int width, int height, const QColor &fill);

// A painter with antialiasing on, for glyphs and text.
void startpainter(QPainter &painter, QImage &art);

// Turns a drawing into a skin picture. Pixels at least half covered become
// opaque: the drawing is laid over `ground`, the colour the picture will sit
// on, so soft edges blend towards the right colour; the rest become magenta.
// No pixel other than the transparent ones is ever exactly magenta.
canvas skinpicture(const QImage &art, const QColor &ground);
// The same for a drawing that has no transparent place at all.
canvas opaquepicture(const QImage &art);

// A flat face with one-pixel edges and corners cut by a two-pixel chamfer, so
// that it reads as gently rounded without a single blended edge pixel. The
// corner pixels outside the chamfer are left untouched (transparent on a blank
// drawing). `inset` draws a second, lighter line inside the top edge: the
// sunken look of a pressed face.
void drawface(QImage &art, const QRect &face, const QColor &fill, const QColor &edge, const QColor &inset = QColor());
// The same outline filled in `ground` at the cut corners: for pictures drawn
// opaque (window pieces) where no magenta may appear.
void drawopaqueface(QImage &art, const QRect &face, const QColor &fill, const QColor &edge, const QColor &ground);

// Strokes a glyph path with round caps and joins.
void strokeglyph(QImage &art, const QPainterPath &path, const QColor &colour, qreal width);
void fillglyph(QImage &art, const QPainterPath &path, const QColor &colour);

// A text centred in a rectangle, in the skin's font at a pixel size.
void drawcentredtext(QImage &art, const QRectF &box, const QString &text, int pixelsize, bool bold,
                     const QColor &colour);

// Glyph paths, each inside the given box (in pixels of the picture).
namespace glyph
{
enum class direction { left, right, up, down };
QPainterPath chevron(const QRectF &box, direction towards);
QPainterPath cross(const QRectF &box);
QPainterPath check(const QRectF &box);
QPainterPath minus(const QRectF &box);
QPainterPath clock(const QRectF &box);              // ring with two hands (timed, daily)
QPainterPath notepage(const QRectF &box);           // page with a folded corner and lines (general)
QPainterPath calendargrid(const QRectF &box);       // month page (monthly)
QPainterPath checklist(const QRectF &box);          // ticked lines (to-do)
QPainterPath receipt(const QRectF &box);            // bill with a torn edge (bills)
QPainterPath person(const QRectF &box);             // head and shoulders (contacts), filled
QPainterPath calculator(const QRectF &box);         // body and keys (calculator)
QPainterPath stopwatch(const QRectF &box);          // timer
QPainterPath padlock(const QRectF &box, bool open); // body filled, shackle stroked separately
QPainterPath shackle(const QRectF &box, bool open);
QPainterPath bell(const QRectF &box);     // pop-up, filled
QPainterPath crescent(const QRectF &box); // quiet mode, filled
QPainterPath folder(const QRectF &box, bool open);
QPainterPath emblem(const QRectF &box); // the program's mark: a ring with a tick
} // namespace glyph

// Every picture the generator makes, by its path inside its output folder, so
// that the preview and the contact sheet can be composed from the real files.
struct picturebook {
    std::string folder;
    std::map<std::string, canvas> pictures;
    bool failed = false;

    // Keeps the picture and writes it as a 24-bit bitmap file.
    void add(const std::string &relativepath, const canvas &picture);
    const canvas &get(const std::string &relativepath) const;
};

// Writes a file the program ships with, creating its folders. Shipped files
// are read by whoever runs the program, so they get the usual permissions
// rather than the user-only ones of the program's own data.
bool writeshippedfile(const std::string &path, const std::string &bytes);

// Draws a skin picture onto a canvas with its magenta pixels left out.
void drawmasked(canvas &onto, int x, int y, const canvas &picture);
