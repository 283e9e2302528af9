// Where the program's own pictures live: compiled into the program as Qt
// resources (library orvane_pictures), drawn by the picture generator.
#pragma once

// Splash and about window: the logos (400 x 324) for the desktop and the
// portable edition, and the ground (399 x 324) and 17 lines (CRLF) of the
// about text that folds out over them.
inline constexpr const char *desktoplogopicture = ":/pictures/logo.bmp";
inline constexpr const char *portablelogopicture = ":/pictures/logoportable.bmp";
inline constexpr const char *aboutpanelpicture = ":/pictures/aboutpanel.bmp";
inline constexpr const char *abouttextfile = ":/pictures/abouttext.txt";
// The skin chooser's mark for an official skin (190 x 60).
inline constexpr const char *officialskinlogopicture = ":/pictures/officialskinlogo.bmp";
// The tray and window icon at 16, 22, 32, 48 and 64 pixels, with alpha.
inline constexpr const char *trayiconpictures[] = {":/pictures/trayicon16.png", ":/pictures/trayicon22.png",
                                                   ":/pictures/trayicon32.png", ":/pictures/trayicon48.png",
                                                   ":/pictures/trayicon64.png"};

// True when the pictures are compiled in (the library is linked).
bool programpicturesavailable();
