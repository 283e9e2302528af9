// The picture of each skinned window, on which every part of that window is
// drawn, and the choice of picture by form id. The main window's and the
// splash and about window's pictures live with the skin loader.
#pragma once

#include "platform/canvas.h"
#include "skin/formids.h"

#include <cstdint>
#include <string_view>

// The small windows' pictures, given up whole by resetformpicturesstate.
struct formpicturesstate {
    canvas calculatorformimage;     // form 1
    canvas newdaygreetingformimage; // form 3
    canvas fileselectorformimage;   // form 4
    canvas unlockprogramformimage;  // form 5
    canvas newyearsetupformimage;   // form 6
    canvas eventselectorformimage;  // form 8
};
extern formpicturesstate formpictureskept;
void resetformpicturesstate();

// The names the program uses, into formpictureskept.
extern canvas &calculatorformimage;
extern canvas &newdaygreetingformimage;
extern canvas &fileselectorformimage;
extern canvas &unlockprogramformimage;
extern canvas &newyearsetupformimage;
extern canvas &eventselectorformimage;

// The window picture of a form: 0 main, 1 calculator, 3 new-day greeting,
// 4 file selector, 5 unlock, 6 new-year setup, 7 splash and about, 8 event
// selector. nullptr for form 2 (the pop-up picture is no window) and for any
// other id.
canvas *formpicture(form::id formid);

// The width a part is centred on: the window's own width while the window
// exists, else its picture's width (form 2: the pop-up picture's). 0 for an
// unknown form.
int formcentringwidth(form::id formid);

// The small windows (greeting, new-year setup): the title at x in the skin's
// title font, on the small windows' title line (Skin.mas line 122 when they
// take the calculator's frame, else line 42); right-aligned ending at x when
// rightalign is set.
void drawsmallwindowtitle(canvas &picture, int x, std::string_view title, bool rightalign = false);
// What a small window in the calculator's frame makes the first time it is
// drawn after a skin load: its background (the frame) and its picture (in the
// skin's font), both of the given size. Nothing while one is made already or
// no skin is loaded.
void makeframedwindowpictures(canvas &background, canvas &picture, int width, int height);
// Every text area, text item and shown skin element of the form outside
// mywindows, in table order, on its picture.
void drawsmallwindowparts(form::id formid);
