// The drawing surface of every window picture and skin bitmap: a 32-bit picture
// with the canvas operations the skinned drawing uses (whole bitmaps, copied
// rectangles, filled rectangles, lines, text and single pixels).
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QColor;
class QFont;

// Colours are 0x00BBGGRR: red in the low byte, blue in the third; the top byte is ignored.
constexpr std::uint32_t makecolour(int red, int green, int blue)
{
    return std::uint32_t(red & 0xFF) | (std::uint32_t(green & 0xFF) << 8) | (std::uint32_t(blue & 0xFF) << 16);
}

// Magenta: the colour of every skin image that is never drawn.
constexpr std::uint32_t transparentcolour = 0xFF00FF;
// What a pixel read outside the picture gives; no real colour has a top byte.
constexpr std::uint32_t invalidcolour = 0xFFFFFFFF;

QRgb qrgbfromcolour(std::uint32_t colour);
std::uint32_t colourfromqrgb(QRgb rgb);
QColor qcolorfromcolour(std::uint32_t colour);

// Font styles, combined as a set.
constexpr std::uint8_t fontbold = 1;
constexpr std::uint8_t fontitalic = 2;
constexpr std::uint8_t fontunderline = 4;
constexpr std::uint8_t fontstrikeout = 8;

struct canvasfont {
    std::string name = "MS Sans Serif";
    // Pixels. Positive: the cell height, i.e. the text height the font may take
    // at most; negative: the character height (the font's pixel size);
    // 0: the default character height of 11 pixels.
    int height = -11;
    std::uint32_t colour = 0;
    std::uint8_t style = 0;
};
// What makes a font's texts measure and draw as they do (its name, height and
// style; not its colour), as the start of a key that texts can follow.
std::string fontkey(const canvasfont &font);

struct canvaspen {
    std::uint32_t colour = 0;
    int width = 1; // pixels
};

// A rectangle in pixels; right and bottom are just outside it.
struct canvasrect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Largest width or height of a canvas; larger sizes are cut to it.
constexpr int canvasdimensionlimit = 16384;

struct resolvedfont;

struct canvas {
    // Set freely; the font is looked up (and cached) when text is measured or drawn.
    canvasfont font;
    canvaspen pen;

    canvas() = default;
    // A new canvas is white.
    canvas(int width, int height);
    // Takes a copy of any picture as 32-bit pixels (alpha ignored).
    explicit canvas(const QImage &image);

    int width() const;
    int height() const;
    bool empty() const;

    // Keeps the pixels the old and the new size share; new pixels are white.
    void resize(int width, int height);
    void fill(std::uint32_t colour);

    // Draws a whole bitmap with its top-left corner at (x, y); every pixel is
    // copied, magenta included. Parts outside this canvas are cut off.
    void draw(int x, int y, const canvas &bitmap);
    // The same, its magenta pixels (whatever their top byte) left out.
    void drawtransparent(int x, int y, const canvas &bitmap);
    // Copies the source rectangle of a canvas (this one too) onto the
    // destination rectangle, stretched (nearest pixel) when their sizes differ.
    void copyrect(canvasrect dest, const canvas &source, canvasrect sourcerect);
    // Fills a rectangle, its right column and bottom row left out.
    void fillrect(canvasrect rect, std::uint32_t colour);
    // A line in the pen's colour and width from (x1, y1) towards (x2, y2); the
    // end pixel itself is left out, so lines chained corner to corner meet
    // without a pixel drawn twice. Coordinates beyond +-65536 draw nothing.
    void line(int x1, int y1, int x2, int y2);

    // Sets the font's size in points (at 96 pixels per inch, as a character height).
    void setfontsize(int points);
    // The pixel size the current font resolves to.
    int fontpixelsize() const;
    // Text width in pixels in the current font (texts are UTF-8).
    int textwidth(std::string_view text) const;
    // Text height in pixels: the current font's cell height, whatever the text.
    int textheight(std::string_view text) const;
    // Draws a text in the font's colour with its top-left corner at (x, y),
    // over what is there (no background).
    void textout(int x, int y, std::string_view text);

    // A pixel as 0x00BBGGRR; invalidcolour outside the picture.
    std::uint32_t pixel(int x, int y) const;
    void setpixel(int x, int y, std::uint32_t colour);
    // Row y of the picture: width() pixels of 4 bytes each, blue, green, red
    // and a reserved byte that must stay 0xFF. Null outside the picture.
    std::uint8_t *rowbytes(int y);
    const std::uint8_t *rowbytes(int y) const;

    // The picture itself, for showing it in a window.
    const QImage &image() const;

    // Holds the picture as runs of equal pixels, row by row, where that takes
    // a quarter of its pixels' memory or less (a skin's plain window
    // backgrounds, drawn whole in every repaint and never drawn on). Drawn onto
    // another canvas or read a pixel at a time it stays packed; any other use
    // (a drawing on it, its rows, its image) unpacks it first, so it reads and
    // draws as it did. Answers whether it is held packed now.
    bool pack();
    bool packed() const;
    // The same size and every pixel the same, packed or not.
    bool samepixels(const canvas &other) const;

  private:
    struct pixelruns;
    // Mutable: a packed canvas read whole (its rows, its image) unpacks itself.
    mutable QImage picture;
    // Set while the picture is held packed; picture is null then.
    mutable std::shared_ptr<const pixelruns> runs;
    void unpack() const;
    // The font last resolved for this canvas, so repeated texts skip the cache lookup.
    mutable std::shared_ptr<const resolvedfont> lastfont;
    const resolvedfont &currentfont() const;
};

// The Qt font text in this font is drawn with, for the widgets that must
// show text exactly as the canvas draws it (the edit box over a field).
QFont qfontofcanvasfont(const canvasfont &font);

// The installed font family that stands in for a font name: the name itself
// when installed, else DejaVu Sans or Liberation Sans for the names the skins
// use (MS Sans Serif, Microsoft Sans Serif, Tahoma, Verdana, Arial, Small
// Fonts) and for any other missing name. Names are matched without regard to case.
std::string installedfontname(const std::string &name);

// Starts reading the system's font configuration (fontconfig's files and
// caches, most of the font list's reading) on a worker thread: it needs no
// application, so it runs while the application is made. Called before it;
// the same worker reads the font list once preparefonts is called.
void readfontconfiguration();
// Starts reading the list of installed fonts on a worker thread, so that the
// first text measured or drawn finds it read; that first use waits for the
// worker if it has not finished. Called once the application exists.
void preparefonts();
