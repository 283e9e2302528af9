#include "platform/canvas.h"

#include "platform/keptanswers.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <fontconfig/fontconfig.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <future>
#include <unordered_map>
#include <utility>
#include <vector>

// rowbytes promises blue, green, red, reserved in memory, which is how a
// 32-bit pixel 0xAARRGGBB lies on a little-endian machine.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "canvas rows assume little-endian pixels");

// A picture as runs of equal pixels: row y's runs are rows[y].first up to
// rows[y].last; run i ends just before column ends[i] (a canvas is at most
// 16384 wide) and has colour colours[i]. A row equal to the one above it
// shares its runs, so a drawing copies the row just drawn.
struct canvas::pixelruns {
    struct row {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        bool operator==(const row &) const = default;
    };
    int width = 0;
    int height = 0;
    std::vector<row> rows;
    std::vector<std::uint16_t> ends;
    std::vector<QRgb> colours;
    // The picture once a canvas holding these runs was unpacked: the others
    // that share them unpack to the same pixels, shared as a copy's are.
    mutable QImage whole;

    // The run of row y that holds column x.
    std::size_t runat(int y, int x) const
    {
        const std::uint16_t *first = ends.data() + rows[std::size_t(y)].first;
        const std::uint16_t *last = ends.data() + rows[std::size_t(y)].last;
        return std::size_t(std::upper_bound(first, last, x) - ends.data());
    }
    // Gives fill(from, to, colour) each piece of row y's runs from column
    // from up to column to (left out).
    template <typename filler> void eachrun(int y, int from, int to, filler fill) const
    {
        for (std::size_t run = runat(y, from); from < to; ++run) {
            const int end = std::min<int>(ends[run], to);
            fill(from, end, colours[run]);
            from = end;
        }
    }
};

struct resolvedfont {
    std::string name;
    int height;
    std::uint8_t style;
    QFont font;
    QFontMetrics metrics;
    int pixelsize;
};

namespace
{

constexpr int defaultcharacterheight = 11;
// Larger pixel sizes are cut to this; no skin text comes near it.
constexpr int fontpixellimit = 512;
// Distinct fonts of one run are a few dozen; past this the cache starts over.
constexpr std::size_t fontcachelimit = 256;
constexpr int linecoordinatelimit = 65536;

std::string lowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// The fonts, read on a worker from the start: the system's font
// configuration while the application is made, the list of installed fonts
// once it exists. One worker for both, so that what fontconfig keeps lies in
// one heap of its own. The first font use on the GUI thread waits for it.
struct fontlistwork {
    std::future<void> reader;
    // Kept once the application exists; a promise never kept (a start that
    // ended before its application) is broken as it goes, before the wait
    // for the worker, which then reads no list.
    std::promise<void> applicationmade;
    bool told = false;
};
fontlistwork fontlist;

void tellapplicationmade()
{
    if (!std::exchange(fontlist.told, true))
        fontlist.applicationmade.set_value();
}

void waitforfontlist()
{
    if (!fontlist.reader.valid())
        return;
    // Fonts are used only once there is an application.
    tellapplicationmade();
    fontlist.reader.get();
}

bool familyinstalled(const std::string &family)
{
    return QFontDatabase::hasFamily(QString::fromStdString(family));
}

std::string pickinstalled(const char *first, const char *second, const std::string &otherwise)
{
    if (familyinstalled(first))
        return first;
    if (familyinstalled(second))
        return second;
    return otherwise;
}

std::string substitutefamily(const std::string &name)
{
    // Liberation Sans has Arial's widths; DejaVu Sans is the Verdana-like wide
    // face. Small Fonts is a narrow face for tiny texts (the calendar's notes,
    // words packed into a day cell): Liberation Sans Narrow is its match.
    struct substitute {
        const char *name;
        const char *first;
        const char *second;
    };
    static const substitute substitutes[] = {
        {"ms sans serif", "Liberation Sans", "DejaVu Sans"},
        {"microsoft sans serif", "Liberation Sans", "DejaVu Sans"},
        {"arial", "Liberation Sans", "DejaVu Sans"},
        {"tahoma", "DejaVu Sans", "Liberation Sans"},
        {"verdana", "DejaVu Sans", "Liberation Sans"},
        {"small fonts", "Liberation Sans Narrow", "Liberation Sans"},
    };
    const std::string key = lowercase(name);
    for (const substitute &s : substitutes)
        if (key == s.name)
            return pickinstalled(s.first, s.second, name);
    return pickinstalled("DejaVu Sans", "Liberation Sans", name);
}

QFont fontatpixelsize(const QFont &base, int pixelsize)
{
    QFont font(base);
    font.setPixelSize(pixelsize);
    return font;
}

// A face of each family and style a size has been found for, where it scales
// smoothly: copies of it at other sizes measure as the fonts of those sizes
// do, whole ascent and descent alike, without the matching each font loaded
// goes through (a fifth of a millisecond, most of a start's fonts). Keyed by
// the family asked for, bold and italic; an underline or a strike-out is
// drawn on the same face. Never destroyed: a face's copy at another size is a
// font of its own, whose end reaches into the font system's data for the
// thread, which the program's end takes down before its own objects.
std::unordered_map<std::string, QRawFont> &knownfaces()
{
    static auto *faces = new std::unordered_map<std::string, QRawFont>;
    return *faces;
}

std::string facekey(const QFont &base)
{
    return base.family().toStdString() + (base.bold() ? "\n1" : "\n0") + (base.italic() ? "1" : "0");
}

// The largest pixel size whose text height fits the cell. Starts from a guess,
// scales down by the height found while too tall, then steps to the exact answer.
int pixelsizeforcell(const QFont &base, int cell)
{
    const std::string key = facekey(base);
    const auto known = knownfaces().find(key);
    QRawFont *face = known != knownfaces().end() ? &known->second : nullptr;
    // Only the size chosen is loaded where the face is known; the first size
    // found in a family loads each size it tries.
    auto heightat = [&](int size) {
        if (!face)
            return QFontMetrics(fontatpixelsize(base, size)).height();
        face->setPixelSize(size);
        return qRound(face->ascent()) + qRound(face->descent());
    };
    // Text takes about 7/6 of its pixel size in height in the faces skins use:
    // from there the answer is usually that size or the one above.
    int size = std::clamp(cell * 6 / 7, 1, fontpixellimit);
    int height = heightat(size);
    while (size > 1 && height > cell) {
        size = std::clamp(size * cell / std::max(height, 1), 1, size - 1);
        height = heightat(size);
    }
    // A face of fixed sizes gets its sizes from the matching: loaded each.
    if (!face) {
        const QFont found = fontatpixelsize(base, size);
        const QFontInfo info(found);
        if (QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()))
            if (QRawFont made = QRawFont::fromFont(found); made.isValid())
                face = &knownfaces().emplace(key, std::move(made)).first->second;
    }
    while (size < fontpixellimit && heightat(size + 1) <= cell)
        ++size;
    return size;
}

std::shared_ptr<const resolvedfont> resolvefont(const canvasfont &wanted)
{
    static std::unordered_map<std::string, std::shared_ptr<const resolvedfont>> cache;
    std::string key = fontkey(wanted);
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;

    waitforfontlist();
    QFont base(QString::fromStdString(installedfontname(wanted.name)));
    base.setBold(wanted.style & fontbold);
    base.setItalic(wanted.style & fontitalic);
    base.setUnderline(wanted.style & fontunderline);
    base.setStrikeOut(wanted.style & fontstrikeout);
    int pixelsize = defaultcharacterheight;
    if (wanted.height > 0)
        pixelsize = pixelsizeforcell(base, wanted.height);
    else if (wanted.height < 0)
        pixelsize = std::min(-std::max(wanted.height, -fontpixellimit), fontpixellimit);
    const QFont font = fontatpixelsize(base, pixelsize);

    if (cache.size() >= fontcachelimit)
        cache.clear();
    auto resolved = std::make_shared<const resolvedfont>(
        resolvedfont{wanted.name, wanted.height, wanted.style, font, QFontMetrics(font), pixelsize});
    cache.emplace(std::move(key), resolved);
    return resolved;
}

QString qtext(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Shaping a text is most of the time its drawing takes, and a repaint draws
// the texts of the repaint before it. A text drawn a second time in a font is
// laid out once, and from then on drawn from the glyphs and places that
// layout found: the glyphs Qt's own text drawing would place, at the same
// places, so the pixels are the same. Only a text laid out as one run of
// glyphs on one line in one face is kept so; any other (a fallback face, a
// line break, right to left, an underline or strike-out) is drawn as it
// always was. A text seen once is only noted: a clock's time drawn once a
// second costs no layout.
struct laidtext {
    std::shared_ptr<const resolvedfont> font; // keeps alive the font the key names
    bool laidout = false;
    QGlyphRun glyphs; // empty: drawn by Qt's text drawing
    qreal rise = 0;   // from the text's top, where the cell's ascent ends, to the layout's origin
};
keptanswers<laidtext, 512> laidtexts;

std::string laidtextkey(const resolvedfont *font, const QImage &picture, std::string_view text)
{
    std::string key;
    key.reserve(sizeof font + 2 * sizeof(int) + text.size());
    const int dots[2] = {picture.dotsPerMeterX(), picture.dotsPerMeterY()};
    key.append(reinterpret_cast<const char *>(&font), sizeof font);
    key.append(reinterpret_cast<const char *>(dots), sizeof dots);
    key += text;
    return key;
}

void layouttext(laidtext &laid, const QImage &picture, const QString &text)
{
    laid.laidout = true;
    const resolvedfont &font = *laid.font;
    if (font.font.underline() || font.font.strikeOut())
        return;
    QTextLayout layout(text, font.font, &picture);
    QTextOption option;
    option.setTextDirection(QGuiApplication::layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    line.setLineWidth(canvasdimensionlimit * 4);
    const bool oneline = !layout.createLine().isValid();
    layout.endLayout();
    if (!oneline)
        return;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.front().isRightToLeft() || runs.front().glyphIndexes().isEmpty())
        return;
    laid.glyphs = runs.front();
    laid.rise = font.metrics.ascent() - line.ascent();
}

// The kept layout of a text drawn before in this font, laid out now if this is
// its second drawing; nullptr the first time.
const laidtext *laidtextof(const std::shared_ptr<const resolvedfont> &font, const QImage &picture,
                           std::string_view text, const QString &shown)
{
    std::string key = laidtextkey(font.get(), picture, text);
    laidtext *laid = laidtexts.find(key);
    if (!laid) {
        laidtext noted;
        noted.font = font;
        laidtexts.keep(std::move(key), std::move(noted));
        return nullptr;
    }
    if (!laid->laidout)
        layouttext(*laid, picture, shown);
    return laid;
}

QRgb *rowpixels(QImage &image, int y)
{
    return reinterpret_cast<QRgb *>(image.scanLine(y));
}

const QRgb *rowpixels(const QImage &image, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y));
}

} // namespace

std::string fontkey(const canvasfont &font)
{
    // The name's length first, so that whatever follows the name cannot be
    // read as part of it.
    std::string key = std::to_string(font.name.size());
    key += '\x01';
    key += std::to_string(font.height);
    key += '\x01';
    key += std::to_string(font.style);
    key += '\x01';
    key += font.name;
    return key;
}

QFont qfontofcanvasfont(const canvasfont &font)
{
    return resolvefont(font)->font;
}

QRgb qrgbfromcolour(std::uint32_t colour)
{
    return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

std::uint32_t colourfromqrgb(QRgb rgb)
{
    return makecolour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QColor qcolorfromcolour(std::uint32_t colour)
{
    return QColor(qrgbfromcolour(colour));
}

void readfontconfiguration()
{
    // Once: the worker's promise is kept or given to a worker only once.
    if (fontlist.reader.valid() || fontlist.told)
        return;
    // Without a worker (no thread to be had, or a second try after that,
    // whose promise is already given) Qt reads the fonts itself at their
    // first use, as it would have.
    try {
        fontlist.reader = std::async(std::launch::async, [made = fontlist.applicationmade.get_future()]() mutable {
            FcInit();
            try {
                made.get();
            } catch (const std::future_error &) {
                return;
            }
            QFontDatabase::families();
        });
    } catch (const std::exception &) {
    }
}

void preparefonts()
{
    readfontconfiguration();
    tellapplicationmade();
}

std::string installedfontname(const std::string &name)
{
    static std::unordered_map<std::string, std::string> known;
    auto found = known.find(name);
    if (found != known.end())
        return found->second;
    waitforfontlist();
    std::string family = !name.empty() && familyinstalled(name) ? name : substitutefamily(name);
    known.emplace(name, family);
    return family;
}

canvas::canvas(int width, int height)
{
    resize(width, height);
}

canvas::canvas(const QImage &image)
{
    if (image.isNull())
        return;
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    if (copy.isNull())
        return;
    // Alpha means nothing to a bitmap: keep the colour of every pixel as it is.
    copy.reinterpretAsFormat(QImage::Format_RGB32);
    for (int y = 0; y < copy.height(); ++y) {
        QRgb *row = rowpixels(copy, y);
        for (int x = 0; x < copy.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    if (copy.width() > canvasdimensionlimit || copy.height() > canvasdimensionlimit)
        copy = copy.copy(0, 0, std::min(copy.width(), canvasdimensionlimit),
                         std::min(copy.height(), canvasdimensionlimit));
    picture = copy;
}

int canvas::width() const
{
    return runs ? runs->width : picture.width();
}

int canvas::height() const
{
    return runs ? runs->height : picture.height();
}

bool canvas::empty() const
{
    if (runs)
        return false;
    return picture.isNull() || picture.width() <= 0 || picture.height() <= 0;
}

bool canvas::pack()
{
    if (runs)
        return true;
    if (empty())
        return false;
    const int width = picture.width();
    const int height = picture.height();
    const std::size_t room = std::size_t(width) * std::size_t(height) * sizeof(QRgb) / 4;
    auto made = std::make_shared<pixelruns>();
    made->width = width;
    made->height = height;
    made->rows.reserve(std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb *row = rowpixels(std::as_const(picture), y);
        if (y > 0 &&
            std::memcmp(row, rowpixels(std::as_const(picture), y - 1), std::size_t(width) * sizeof(QRgb)) == 0) {
            made->rows.push_back(made->rows.back());
            continue;
        }
        const auto first = std::uint32_t(made->ends.size());
        for (int x = 1; x <= width; ++x)
            if (x == width || row[x] != row[x - 1]) {
                made->ends.push_back(std::uint16_t(x));
                made->colours.push_back(row[x - 1]);
            }
        made->rows.push_back({first, std::uint32_t(made->ends.size())});
        const std::size_t size =
            made->ends.size() * (sizeof(std::uint16_t) + sizeof(QRgb)) + std::size_t(height) * sizeof(pixelruns::row);
        if (size > room)
            return false;
    }
    made->ends.shrink_to_fit();
    made->colours.shrink_to_fit();
    runs = std::move(made);
    picture = QImage();
    return true;
}

bool canvas::packed() const
{
    return runs != nullptr;
}

bool canvas::samepixels(const canvas &other) const
{
    if (!runs && !other.runs)
        return picture == other.picture;
    if (width() != other.width() || height() != other.height())
        return false;
    if (runs && other.runs)
        return runs == other.runs || (runs->rows == other.runs->rows && runs->ends == other.runs->ends &&
                                      runs->colours == other.runs->colours);
    // One of them packed: read pixel by pixel, so that neither is unpacked.
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (pixel(x, y) != other.pixel(x, y))
                return false;
    return true;
}

void canvas::unpack() const
{
    if (!runs)
        return;
    const pixelruns &from = *runs;
    if (from.whole.isNull()) {
        QImage whole(from.width, from.height, QImage::Format_RGB32);
        // Without the memory for it the picture is lost, as a resize without it loses it.
        if (!whole.isNull())
            for (int y = 0; y < from.height; ++y) {
                QRgb *row = rowpixels(whole, y);
                from.eachrun(y, 0, from.width,
                             [row](int left, int end, QRgb colour) { std::fill(row + left, row + end, colour); });
            }
        from.whole = whole;
    }
    picture = from.whole;
    runs.reset();
}

void canvas::resize(int width, int height)
{
    unpack();
    width = std::clamp(width, 0, canvasdimensionlimit);
    height = std::clamp(height, 0, canvasdimensionlimit);
    if (!picture.isNull() && width == picture.width() && height == picture.height())
        return;
    if (width == 0 || height == 0) {
        picture = QImage();
        return;
    }
    QImage resized(width, height, QImage::Format_RGB32);
    if (resized.isNull()) {
        picture = QImage();
        return;
    }
    resized.fill(Qt::white);
    if (!empty()) {
        const int keepwidth = std::min(width, picture.width());
        const int keepheight = std::min(height, picture.height());
        for (int y = 0; y < keepheight; ++y)
            std::memcpy(resized.scanLine(y), picture.constScanLine(y), std::size_t(keepwidth) * 4);
    }
    picture = resized;
}

void canvas::fill(std::uint32_t colour)
{
    unpack();
    if (!empty())
        picture.fill(qrgbfromcolour(colour));
}

void canvas::draw(int x, int y, const canvas &bitmap)
{
    copyrect({x, y, x + bitmap.width(), y + bitmap.height()}, bitmap, {0, 0, bitmap.width(), bitmap.height()});
}

void canvas::drawtransparent(int x, int y, const canvas &bitmap)
{
    unpack();
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(bitmap.width(), width() - x);
    const int bottom = std::min(bitmap.height(), height() - y);
    if (left >= right || top >= bottom)
        return;
    picture.detach();
    auto shown = [](QRgb pixel) { return (pixel & 0xFFFFFFu) != 0xFF00FFu; };
    for (int row = top; row < bottom; ++row) {
        QRgb *to = rowpixels(picture, y + row);
        if (bitmap.runs) {
            bitmap.runs->eachrun(row, left, right, [&](int column, int end, QRgb colour) {
                if (shown(colour))
                    std::fill(to + x + column, to + x + end, colour);
            });
            continue;
        }
        const QRgb *from = rowpixels(bitmap.picture, row);
        for (int column = left; column < right; ++column)
            if (shown(from[column]))
                to[x + column] = from[column];
    }
}

void canvas::copyrect(canvasrect dest, const canvas &source, canvasrect sourcerect)
{
    unpack();
    const int width = dest.right - dest.left;
    const int height = dest.bottom - dest.top;
    const int sourcewidth = sourcerect.right - sourcerect.left;
    const int sourceheight = sourcerect.bottom - sourcerect.top;
    if (empty() || source.empty() || width <= 0 || height <= 0 || sourcewidth <= 0 || sourceheight <= 0)
        return;

    if (width != sourcewidth || height != sourceheight) {
        source.unpack();
        const QImage from =
            &source == this ? picture.copy(sourcerect.left, sourcerect.top, sourcewidth, sourceheight) : source.picture;
        const QRect fromrect = &source == this ? QRect(0, 0, sourcewidth, sourceheight)
                                               : QRect(sourcerect.left, sourcerect.top, sourcewidth, sourceheight);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(dest.left, dest.top, width, height), from, fromrect);
        return;
    }

    // Same size: cut both rectangles to their pictures, then copy row by row.
    int dx = dest.left, dy = dest.top, sx = sourcerect.left, sy = sourcerect.top;
    int w = width, h = height;
    auto cut = [](int &a, int &b, int &span) {
        const int shift = std::max({0, -a, -b});
        a += shift;
        b += shift;
        span -= shift;
    };
    cut(dx, sx, w);
    cut(dy, sy, h);
    w = std::min({w, picture.width() - dx, source.width() - sx});
    h = std::min({h, picture.height() - dy, source.height() - sy});
    if (w <= 0 || h <= 0)
        return;
    picture.detach();
    if (source.runs) {
        // Packed: each run's part inside the source rectangle is filled in.
        const pixelruns &from = *source.runs;
        for (int i = 0; i < h; ++i) {
            QRgb *row = rowpixels(picture, dy + i) + dx;
            const pixelruns::row &runsofrow = from.rows[std::size_t(sy + i)];
            if (i > 0 && runsofrow == from.rows[std::size_t(sy + i - 1)]) {
                std::memcpy(row, rowpixels(picture, dy + i - 1) + dx, std::size_t(w) * sizeof(QRgb));
                continue;
            }
            from.eachrun(sy + i, sx, sx + w,
                         [&](int x, int end, QRgb colour) { std::fill(row + (x - sx), row + (end - sx), colour); });
        }
        return;
    }
    // Within one picture, copy from the far end when the target rows lie below the source rows.
    const bool upwards = &source == this && dy > sy;
    for (int i = 0; i < h; ++i) {
        const int row = upwards ? h - 1 - i : i;
        std::memmove(rowpixels(picture, dy + row) + dx, rowpixels(source.picture, sy + row) + sx,
                     std::size_t(w) * sizeof(QRgb));
    }
}

void canvas::fillrect(canvasrect rect, std::uint32_t colour)
{
    unpack();
    if (empty())
        return;
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, picture.width());
    const int bottom = std::min(rect.bottom, picture.height());
    if (left >= right || top >= bottom)
        return;
    const QRgb rgb = qrgbfromcolour(colour);
    for (int y = top; y < bottom; ++y)
        std::fill_n(rowpixels(picture, y) + left, right - left, rgb);
}

void canvas::line(int x1, int y1, int x2, int y2)
{
    unpack();
    if (empty())
        return;
    for (int c : {x1, y1, x2, y2})
        if (std::abs(c) > linecoordinatelimit)
            return;
    if (pen.width > 1) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(qcolorfromcolour(pen.colour), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(x1, y1, x2, y2);
        return;
    }
    const QRgb rgb = qrgbfromcolour(pen.colour);
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepx = x1 < x2 ? 1 : -1;
    const int stepy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        if (x >= 0 && y >= 0 && x < picture.width() && y < picture.height())
            rowpixels(picture, y)[x] = rgb;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepx;
        }
        if (twice <= dx) {
            error += dx;
            y += stepy;
        }
    }
}

void canvas::setfontsize(int points)
{
    // Points to pixels at 96 per inch, rounded to the nearest pixel.
    font.height = -((std::abs(points) * 96 + 36) / 72);
}

const resolvedfont &canvas::currentfont() const
{
    if (!lastfont || lastfont->height != font.height || lastfont->style != font.style || lastfont->name != font.name)
        lastfont = resolvefont(font);
    return *lastfont;
}

int canvas::fontpixelsize() const
{
    return currentfont().pixelsize;
}

int canvas::textwidth(std::string_view text) const
{
    return currentfont().metrics.horizontalAdvance(qtext(text));
}

int canvas::textheight(std::string_view) const
{
    return currentfont().metrics.height();
}

void canvas::textout(int x, int y, std::string_view text)
{
    unpack();
    if (empty() || text.empty())
        return;
    const resolvedfont &resolved = currentfont();
    const QString shown = qtext(text);
    const laidtext *laid = laidtextof(lastfont, picture, text, shown);
    QPainter painter(&picture);
    painter.setPen(qcolorfromcolour(font.colour));
    if (laid && !laid->glyphs.glyphIndexes().isEmpty()) {
        painter.drawGlyphRun(QPointF(x, y + laid->rise), laid->glyphs);
        return;
    }
    painter.setFont(resolved.font);
    painter.drawText(x, y + resolved.metrics.ascent(), shown);
}

std::uint32_t canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return invalidcolour;
    if (runs)
        return colourfromqrgb(runs->colours[runs->runat(y, x)]);
    return colourfromqrgb(rowpixels(picture, y)[x]);
}

void canvas::setpixel(int x, int y, std::uint32_t colour)
{
    unpack();
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
        return;
    rowpixels(picture, y)[x] = qrgbfromcolour(colour);
}

std::uint8_t *canvas::rowbytes(int y)
{
    unpack();
    if (y < 0 || y >= picture.height())
        return nullptr;
    return picture.scanLine(y);
}

const std::uint8_t *canvas::rowbytes(int y) const
{
    unpack();
    if (y < 0 || y >= picture.height())
        return nullptr;
    return picture.constScanLine(y);
}

const QImage &canvas::image() const
{
    unpack();
    return picture;
}
