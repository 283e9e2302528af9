// The skin's pictures: which file of a skin folder goes where, the sizes the
// layout assumes for the buttons, and frames of any size assembled from the
// skin's narrow window pieces (mywindow frames and highlight bars).
#pragma once

#include "platform/canvas.h"
#include "skin/skinvalues.h"

#include <cstdint>
#include <string>

// One image of the list, in index order: its file in the skin folder (empty
// for the two reserved blank slots) and the size layout assumes for it.
struct skinimagefile {
    const char *path;
    std::int16_t width;
    std::int16_t height;
};
extern const skinimagefile skinimagefiles[skinimagecount];

// Width of the strip by which frame pieces are widened, and of the right
// edge kept while they are.
constexpr int framestripwidth = 20;
// Frames and highlight bars are cut to this width and height: window
// definitions lay them out from skin values, which come from anywhere.
constexpr int framedimensionlimit = 4096;

// Writes the fixed layout sizes of images 0-79 into skinimagesizes (76 and 77 get 0).
void fillskinimagesizes();

// Empties skinimagelist and loads the 91 images of the skin in the folder, in
// index order, each into exactly one cell (a wider picture is cut at the
// cell's edge). False as soon as one file is missing or unreadable.
bool loadskinimages(const std::string &skinfolder);

// Loads the skin bitmaps of the folder in their fixed order; the calendar
// title background only when asked. False as soon as one is missing,
// unreadable or too large; those loaded before it stay loaded. A bitmap
// already read from this folder's file into readalready is taken from there
// in place of reading its file again.
bool loadskinbitmaps(const std::string &skinfolder, bool calendartitlebackground, skinbitmapset *readalready = nullptr);

// Reads one picture of a skin folder by its path inside the folder ("\Window\x.bmp";
// letter case of the names on disk does not matter). Nothing when it is missing,
// unreadable or larger than the largest a skin slot takes (the bitmap reader's
// bmpwidthlimit and bmpheightlimit: the main window's size), which makes the
// skin unusable.
bool readskinpicture(const std::string &skinfolder, const std::string &relativepath, canvas &picture);

// Widens a picture that holds a piece of width piecewidth at its left: with
// x0 = piecewidth div 2 + 10, the 20 columns before x0 are copied onto x0,
// x0 + 20, ... while the strip's left edge lies inside the picture.
void widenbystrips(canvas &picture, int piecewidth);

// Fills a picture of any size from three pieces: the top piece at the top, the
// middle piece repeated below it, the bottom piece at the bottom, then widened
// by strips of the top piece, and the top piece's last 20 columns (as stacked)
// put back at the right edge.
void composeframe(canvas &picture, const canvas &top, const canvas &middle, const canvas &bottom);

// Draws a bitmap with its magenta pixels left out.
void drawtransparent(canvas &dest, int x, int y, const canvas &bitmap);

// Builds the frame and highlight bar of mywindow id (-1 does nothing) from its
// width, height and item x, and bakes its text fields' backgrounds, dividing
// lines and list frames into the frame.
void buildmywindowbitmaps(std::int16_t id);
// Leaves every defined mywindow's frame and bar to be built when it is first drawn.
void rebuildallmywindows();
// Builds a mywindow's frame and bar if the last skin load left them to be built.
void ensuremywindowbitmaps(std::int16_t id);
