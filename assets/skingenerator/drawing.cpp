/*
 * Builds the drawings that become skin pictures. Flat faces are painted pixel by pixel with exact
 * one-pixel edges, while glyph paths and text go through an antialiasing painter. skinpicture or
 * opaquepicture then reduce each drawing to an opaque canvas in which exact magenta alone marks
 * transparency. The glyph namespace only builds paths scaled into a caller's box, and strokeglyph
 * and fillglyph decide how those paths are painted. A picturebook keeps each finished canvas under
 * its relative path and writes it as a bitmap straight away, so later compositing reads the same
 * pictures that were written; drawmasked pastes them back with magenta left out.
 */
#include "assets/skingenerator/drawing.h"

#include "platform/bmpfile.h"
#include "platform/files.h"

#include <filesystem>
#include <fstream>

#include <QFont>
#include <QPainterPathStroker>
#include <algorithm>
#include <cstdio>

// Premultiplied ARGB lets the painter blend antialiased edges into partial alpha, which
// skinpicture later reads as coverage.
QImage blankart(int width, int height)
{
    QImage art(width, height, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    return art;
}

// Uses the same format as blankart, so either kind of surface goes through the same painter and
// conversion steps.
QImage solidart(int width, int height, const QColor &fill)
{
    QImage art(width, height, QImage::Format_ARGB32_Premultiplied);
    art.fill(fill);
    return art;
}

// The pen starts as NoPen so that fillglyph's paths get no outline; strokeglyph sets its own pen
// afterwards. The painter stays active on art until it is ended or destroyed, so art must outlive
// it.
void startpainter(QPainter &painter, QImage &art)
{
    painter.begin(&art);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
}

namespace
{

// Half coverage: below it a pixel belongs to what lies behind the picture.
constexpr int opaquethreshold = 128;

// Composites a premultiplied pixel over an opaque ground. The pixel's channels already carry its
// alpha, so only the ground is scaled, by the uncovered share and rounded to nearest. Example:
// alpha 128 with red 64 over a ground red of 255 gives rest 127, then (255 * 127 + 127) / 255 =
// 127, so the result is 191. The clamp keeps any sum above 255 within a byte.
QRgb overground(QRgb premultiplied, const QColor &ground)
{
    const int alpha = qAlpha(premultiplied);
    const int rest = 255 - alpha;
    const int red = qRed(premultiplied) + (ground.red() * rest + 127) / 255;
    const int green = qGreen(premultiplied) + (ground.green() * rest + 127) / 255;
    const int blue = qBlue(premultiplied) + (ground.blue() * rest + 127) / 255;
    return qRgb(std::min(red, 255), std::min(green, 255), std::min(blue, 255));
}

// A real colour that happens to be magenta would vanish; move it one step.
QRgb notmagenta(QRgb rgb)
{
    // Only the low 24 bits are compared, so the alpha byte does not matter; the replacement
    // differs from magenta by one step in red.
    return (rgb & 0xFFFFFF) == 0xFF00FF ? qRgb(0xFE, 0x00, 0xFF) : rgb;
}

// Writes the colour's raw ARGB value with no blending. Points outside the image are dropped, so a
// face may extend past the edges of art.
void plot(QImage &art, int x, int y, const QColor &colour)
{
    if (x >= 0 && y >= 0 && x < art.width() && y < art.height())
        art.setPixel(x, y, colour.rgba());
}

} // namespace

// Converts first so that every input format is read as premultiplied pixels, then walks the scan
// lines directly. A pixel with alpha 128 or more is blended over ground and kept off exact
// magenta. A pixel with alpha 127 or less becomes magenta whatever its colour, so soft edges are
// cut at half coverage rather than feathered.
canvas skinpicture(const QImage &art, const QColor &ground)
{
    // RGB32 has no alpha channel: the result is fully opaque, and transparency lives only in the
    // magenta value.
    QImage result(art.width(), art.height(), QImage::Format_RGB32);
    const QImage source = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < art.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < art.width(); ++x)
            out[x] = qAlpha(in[x]) >= opaquethreshold ? notmagenta(overground(in[x], ground)) : qRgb(0xFF, 0x00, 0xFF);
    }
    return canvas(result);
}

// Blends every pixel over white with no threshold, so nothing becomes magenta. A fully transparent
// pixel comes out white, and a half-covered black one comes out as (127, 127, 127).
canvas opaquepicture(const QImage &art)
{
    QImage result(art.width(), art.height(), QImage::Format_RGB32);
    const QImage source = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < art.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < art.width(); ++x)
            out[x] = notmagenta(overground(in[x], QColor(Qt::white)));
    }
    return canvas(result);
}

// Classifies each pixel by dx, its distance to the nearest vertical side, and dy, its distance to
// the nearest horizontal side. Pixels with dx + dy below 2 are skipped, which leaves three pixels
// at each corner; for a face whose top-left is (4, 3) these are (4, 3), (5, 3) and (4, 4). The
// pixel at (1, 1) from each corner takes the edge colour, so the one-pixel outline stays unbroken
// across the chamfer. QRect's right() and bottom() are inclusive, hence the <= loops.
void drawface(QImage &art, const QRect &face, const QColor &fill, const QColor &edge, const QColor &inset)
{
    const int left = face.left(), top = face.top(), right = face.right(), bottom = face.bottom();
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const int dx = std::min(x - left, right - x);
            const int dy = std::min(y - top, bottom - y);
            if (dx + dy < 2)
                continue; // the cut corner
            const bool onedge = dx == 0 || dy == 0 || (dx == 1 && dy == 1);
            plot(art, x, y, onedge ? edge : fill);
        }
    }
    // A default QColor() is invalid, so the default argument skips this step. The line runs on the
    // row just under the top edge, from two pixels in, between the two diagonal edge pixels, and
    // overwrites the fill there.
    if (inset.isValid())
        for (int x = left + 2; x <= right - 2; ++x)
            plot(art, x, top + 1, inset);
}

// Fills the whole rectangle with ground first because drawface leaves the corner pixels untouched;
// otherwise those pixels would keep whatever art already held. No inset line is drawn.
void drawopaqueface(QImage &art, const QRect &face, const QColor &fill, const QColor &edge, const QColor &ground)
{
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            plot(art, x, y, ground);
    drawface(art, face, fill, edge);
}

// Round caps and joins keep short strokes and chevron tips from looking clipped at small sizes.
// The painter ends when it leaves scope, so the strokes are in art once this returns.
void strokeglyph(QImage &art, const QPainterPath &path, const QColor &colour, qreal width)
{
    QPainter painter;
    startpainter(painter, art);
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// Keeps startpainter's NoPen, so only the interior is painted, following the path's fill rule;
// areas removed by subtracted() stay untouched.
void fillglyph(QImage &art, const QPainterPath &path, const QColor &colour)
{
    QPainter painter;
    startpainter(painter, art);
    painter.setBrush(colour);
    painter.drawPath(path);
}

// Text goes through the same antialiased painter as the glyphs. Full hinting asks the font engine
// to snap outlines to whole pixels, which matters once skinpicture cuts edges at half coverage.
void drawcentredtext(QImage &art, const QRectF &box, const QString &text, int pixelsize, bool bold,
                     const QColor &colour)
{
    QPainter painter;
    startpainter(painter, art);
    QFont font(skinfontfamily);
    font.setPixelSize(pixelsize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

namespace glyph
{

namespace
{
// A point of the box given in fractions of its width and height.
QPointF at(const QRectF &box, qreal fx, qreal fy)
{
    // Fractions outside 0 to 1 are allowed and give points outside the box; shackle uses this to
    // lift an open shackle above it.
    return {box.left() + fx * box.width(), box.top() + fy * box.height()};
}

QRectF part(const QRectF &box, qreal fx1, qreal fy1, qreal fx2, qreal fy2)
{
    // The rectangle spans the two fractional points, so (fx1, fy1) must be the top-left corner for
    // the rectangle to have a positive size.
    return QRectF(at(box, fx1, fy1), at(box, fx2, fy2));
}
} // namespace

QPainterPath chevron(const QRectF &box, direction towards)
{
    QPainterPath path;
    switch (towards) {
    case direction::right:
        path.moveTo(at(box, 0.36, 0.18));
        path.lineTo(at(box, 0.68, 0.5));
        path.lineTo(at(box, 0.36, 0.82));
        break;
    case direction::left:
        path.moveTo(at(box, 0.64, 0.18));
        path.lineTo(at(box, 0.32, 0.5));
        path.lineTo(at(box, 0.64, 0.82));
        break;
    case direction::up:
        path.moveTo(at(box, 0.18, 0.66));
        path.lineTo(at(box, 0.5, 0.34));
        path.lineTo(at(box, 0.82, 0.66));
        break;
    case direction::down:
        path.moveTo(at(box, 0.18, 0.34));
        path.lineTo(at(box, 0.5, 0.66));
        path.lineTo(at(box, 0.82, 0.34));
        break;
    }
    return path;
}

QPainterPath cross(const QRectF &box)
{
    // Runs corner to corner across the full box, so a stroke's round caps overhang the box by half
    // the pen width.
    QPainterPath path;
    path.moveTo(box.topLeft());
    path.lineTo(box.bottomRight());
    path.moveTo(box.topRight());
    path.lineTo(box.bottomLeft());
    return path;
}

QPainterPath check(const QRectF &box)
{
    // A short arm runs from the left edge down to the low point at 36 percent across, then the
    // long arm rises to the top right.
    QPainterPath path;
    path.moveTo(at(box, 0.0, 0.55));
    path.lineTo(at(box, 0.36, 0.9));
    path.lineTo(at(box, 1.0, 0.12));
    return path;
}

QPainterPath minus(const QRectF &box)
{
    QPainterPath path;
    path.moveTo(at(box, 0.0, 0.5));
    path.lineTo(at(box, 1.0, 0.5));
    return path;
}

QPainterPath clock(const QRectF &box)
{
    // The ring fills the box. Both hands share one open subpath, from near the top down to just
    // below the centre, then out to the lower right.
    QPainterPath path;
    path.addEllipse(box);
    path.moveTo(at(box, 0.5, 0.22));
    path.lineTo(at(box, 0.5, 0.52));
    path.lineTo(at(box, 0.72, 0.64));
    return path;
}

QPainterPath notepage(const QRectF &box)
{
    // Built from three subpaths: the page outline with its top-right corner cut off, the fold
    // drawn as an inner corner on the same points, and two text lines across the middle.
    QPainterPath path;
    path.moveTo(at(box, 0.12, 0.0));
    path.lineTo(at(box, 0.62, 0.0));
    path.lineTo(at(box, 0.88, 0.26));
    path.lineTo(at(box, 0.88, 1.0));
    path.lineTo(at(box, 0.12, 1.0));
    path.closeSubpath();
    path.moveTo(at(box, 0.62, 0.0));
    path.lineTo(at(box, 0.62, 0.26));
    path.lineTo(at(box, 0.88, 0.26));
    for (qreal y : {0.5, 0.72}) {
        path.moveTo(at(box, 0.32, y));
        path.lineTo(at(box, 0.68, y));
    }
    return path;
}

QPainterPath calendargrid(const QRectF &box)
{
    // The page starts 10 percent down so the two binding marks can rise above it from the very
    // top. The corner radius comes from the width alone, in both directions.
    QPainterPath path;
    path.addRoundedRect(part(box, 0.0, 0.1, 1.0, 1.0), box.width() * 0.1, box.width() * 0.1);
    path.moveTo(at(box, 0.0, 0.36));
    path.lineTo(at(box, 1.0, 0.36));
    for (qreal x : {0.28, 0.72}) {
        path.moveTo(at(box, x, 0.0));
        path.lineTo(at(box, x, 0.2));
    }
    return path;
}

QPainterPath checklist(const QRectF &box)
{
    // Each of the three rows draws a tick spanning 0.1 of the height above and below the row's
    // line, then the line itself from 42 percent across. With rows at 0.12 and 0.88, the ticks
    // reach 0.02 and 0.98, just inside the box.
    QPainterPath path;
    for (qreal y : {0.12, 0.5, 0.88}) {
        path.moveTo(at(box, 0.0, y));
        path.lineTo(at(box, 0.1, y + 0.1));
        path.lineTo(at(box, 0.26, y - 0.1));
        path.moveTo(at(box, 0.42, y));
        path.lineTo(at(box, 1.0, y));
    }
    return path;
}

QPainterPath receipt(const QRectF &box)
{
    // The outline crosses the top and runs down the right side, then four teeth zigzag back along
    // the bottom, each 0.18 wide. The first tooth rises to 0.86 at x 0.77 and falls to 1.0 at x
    // 0.68. The last tooth ends at x 0.14, directly under the start, so closeSubpath draws a
    // straight left side.
    QPainterPath path;
    path.moveTo(at(box, 0.14, 0.0));
    path.lineTo(at(box, 0.86, 0.0));
    path.lineTo(at(box, 0.86, 1.0));
    const int teeth = 4;
    for (int i = 0; i < teeth; ++i) {
        const qreal x1 = 0.86 - (0.72 / teeth) * (i + 0.5);
        const qreal x2 = 0.86 - (0.72 / teeth) * (i + 1);
        path.lineTo(at(box, x1, 0.86));
        path.lineTo(at(box, x2, 1.0));
    }
    path.closeSubpath();
    for (qreal y : {0.26, 0.46, 0.66}) {
        path.moveTo(at(box, 0.34, y));
        path.lineTo(at(box, 0.66, y));
    }
    return path;
}

QPainterPath person(const QRectF &box)
{
    // Uniting the head with the closed shoulder shape gives fillglyph a single path. The head ends
    // at 0.42 and the shoulders start at 0.5, so they stay two separate islands within it.
    QPainterPath path;
    path.addEllipse(part(box, 0.3, 0.0, 0.7, 0.42));
    QPainterPath shoulders;
    shoulders.moveTo(at(box, 0.0, 1.0));
    shoulders.cubicTo(at(box, 0.0, 0.58), at(box, 0.24, 0.5), at(box, 0.5, 0.5));
    shoulders.cubicTo(at(box, 0.76, 0.5), at(box, 1.0, 0.58), at(box, 1.0, 1.0));
    shoulders.closeSubpath();
    return path.united(shoulders);
}

QPainterPath calculator(const QRectF &box)
{
    // Subtracting leaves the screen and the keys as holes in the filled body. The screen is a
    // window across the top. The keys form a 3 by 3 grid, each 0.14 wide and 0.11 high on steps of
    // 0.24 and 0.18, covering 0.2 to 0.82 across and 0.44 to 0.91 down.
    QPainterPath path;
    path.addRoundedRect(box, box.width() * 0.16, box.width() * 0.16);
    QPainterPath holes;
    holes.addRect(part(box, 0.22, 0.12, 0.78, 0.32));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const qreal x = 0.2 + column * 0.24, y = 0.44 + row * 0.18;
            holes.addRect(part(box, x, y, x + 0.14, y + 0.11));
        }
    return path.subtracted(holes);
}

QPainterPath stopwatch(const QRectF &box)
{
    // The face fills the lower 82 percent of the box. Above it a stem rises from the face's top to
    // a crown bar, and a single hand points from the centre up and to the right.
    QPainterPath path;
    path.addEllipse(part(box, 0.06, 0.18, 0.94, 1.0));
    path.moveTo(at(box, 0.5, 0.18));
    path.lineTo(at(box, 0.5, 0.04));
    path.moveTo(at(box, 0.36, 0.02));
    path.lineTo(at(box, 0.64, 0.02));
    path.moveTo(at(box, 0.5, 0.6));
    path.lineTo(at(box, 0.68, 0.42));
    return path;
}

QPainterPath padlock(const QRectF &box, bool)
{
    // Draws only the body, from 44 percent down, with a round keyhole and slot cut through so the
    // ground shows inside the filled shape. The shackle is a separate stroked path whose legs end
    // at 0.46, just inside the body's top edge.
    QPainterPath body;
    body.addRoundedRect(part(box, 0.08, 0.44, 0.92, 1.0), box.width() * 0.1, box.width() * 0.1);
    QPainterPath keyhole;
    keyhole.addEllipse(part(box, 0.42, 0.58, 0.58, 0.74));
    keyhole.addRect(part(box, 0.46, 0.66, 0.54, 0.86));
    return body.subtracted(keyhole);
}

QPainterPath shackle(const QRectF &box, bool open)
{
    QPainterPath path;
    // Lifting by 0.14 moves the arch and the top of the left leg above the box; the crest control
    // points reach -0.12. The open shape also leaves out the right leg, so the arch ends in the
    // air.
    const qreal lift = open ? 0.14 : 0.0;
    path.moveTo(at(box, 0.26, 0.46));
    path.lineTo(at(box, 0.26, 0.3 - lift));
    path.cubicTo(at(box, 0.26, 0.02 - lift), at(box, 0.74, 0.02 - lift), at(box, 0.74, 0.3 - lift));
    if (!open)
        path.lineTo(at(box, 0.74, 0.46));
    return path;
}

QPainterPath bell(const QRectF &box)
{
    // The dome with its flared rim, the clapper and the top knob are separate subpaths.
    // simplified() merges the ones that overlap, such as the knob over the dome's top, into one
    // outline so the fill has no seam there.
    QPainterPath path;
    path.moveTo(at(box, 0.5, 0.08));
    path.cubicTo(at(box, 0.8, 0.08), at(box, 0.84, 0.34), at(box, 0.84, 0.52));
    path.lineTo(at(box, 0.84, 0.66));
    path.lineTo(at(box, 0.98, 0.82));
    path.lineTo(at(box, 0.02, 0.82));
    path.lineTo(at(box, 0.16, 0.66));
    path.lineTo(at(box, 0.16, 0.52));
    path.cubicTo(at(box, 0.16, 0.34), at(box, 0.2, 0.08), at(box, 0.5, 0.08));
    path.closeSubpath();
    path.addEllipse(part(box, 0.38, 0.84, 0.62, 1.0));
    path.addEllipse(part(box, 0.43, 0.0, 0.57, 0.14));
    return path.simplified();
}

QPainterPath crescent(const QRectF &box)
{
    // The bite is the same circle moved right by 38 percent of the width and up by 22 percent of
    // the height; what remains of the moon is a crescent opening towards the upper right.
    QPainterPath moon;
    moon.addEllipse(box);
    QPainterPath bite;
    bite.addEllipse(box.translated(box.width() * 0.38, -box.height() * 0.22));
    return moon.subtracted(bite);
}

QPainterPath folder(const QRectF &box, bool open)
{
    // The closed shape is the back with its tab at the top left. The open shape stops the back at
    // 0.9 across and adds a slanted front edge from (0.22, 0.4) down to the bottom-left corner.
    QPainterPath path;
    if (!open) {
        path.moveTo(at(box, 0.0, 0.08));
        path.lineTo(at(box, 0.38, 0.08));
        path.lineTo(at(box, 0.48, 0.22));
        path.lineTo(at(box, 1.0, 0.22));
        path.lineTo(at(box, 1.0, 1.0));
        path.lineTo(at(box, 0.0, 1.0));
        path.closeSubpath();
        return path;
    }
    path.moveTo(at(box, 0.0, 0.08));
    path.lineTo(at(box, 0.38, 0.08));
    path.lineTo(at(box, 0.48, 0.22));
    path.lineTo(at(box, 0.9, 0.22));
    path.lineTo(at(box, 0.9, 0.4));
    path.lineTo(at(box, 0.22, 0.4));
    path.lineTo(at(box, 0.0, 1.0));
    path.closeSubpath();
    return path;
}

QPainterPath emblem(const QRectF &box)
{
    // Follows the same ring-and-mark pattern as clock: a full-box ring plus an open tick, meant to
    // be stroked.
    QPainterPath path;
    path.addEllipse(box);
    path.moveTo(at(box, 0.28, 0.52));
    path.lineTo(at(box, 0.45, 0.68));
    path.lineTo(at(box, 0.74, 0.34));
    return path;
}

} // namespace glyph

void picturebook::add(const std::string &relativepath, const canvas &picture)
{
    // Stores the picture before writing it, so later compositing can still use it when the write
    // fails; failed then stays set for the caller to check. Adding a path a second time keeps the
    // later picture and rewrites the file.
    pictures[relativepath] = picture;
    if (!writeshippedfile(joinpath(folder, relativepath), encodebmp(picture)))
        failed = true;
}

bool writeshippedfile(const std::string &path, const std::string &bytes)
{
    // Directory creation reports through failure rather than throwing, and the write is still
    // attempted afterwards. The result is false if creating the folders failed, if the stream is
    // in a failed state after close, or if bytes is empty; the empty case counts as a failure even
    // though the truncating open may already have created the file.
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failure);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    if (failure || !file || bytes.empty()) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        return false;
    }
    return true;
}

const canvas &picturebook::get(const std::string &relativepath) const
{
    // A missing path returns a reference to one shared static canvas instead of throwing, and that
    // reference stays valid after the call.
    static const canvas none;
    const auto found = pictures.find(relativepath);
    return found == pictures.end() ? none : found->second;
}

void drawmasked(canvas &onto, int x, int y, const canvas &picture)
{
    // Copies pixel by pixel and skips only exact transparentcolour values; the picture's top-left
    // lands at (x, y) on onto.
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column) {
            const std::uint32_t colour = picture.pixel(column, row);
            if (colour != transparentcolour)
                onto.setpixel(x + column, y + row, colour);
        }
}
