// The program's icon in the desktop's notification area, with its tip and its
// pop-up menu.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct traymenuitem {
    std::string caption; // "-" is a separator line
    std::function<void()> chosen;
};

// True when the desktop offers a notification area now.
bool systemtrayavailable();
// Removes an icon left from an earlier call, then shows the icon made of the
// given picture files (one per size) with its tip and menu. The left button
// calls leftclick; the right button opens the menu. False when no tray exists.
bool createtrayicon(const std::vector<std::string> &picturefiles, const std::string &tip,
                    std::vector<traymenuitem> items, std::function<void()> leftclick);
void settraymenucaption(int item, const std::string &caption);
std::string traymenucaption(int item);
std::string traytip();
bool trayiconshown();
void removetrayicon();
