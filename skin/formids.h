// The program's windows by name: the form id every part records as its host
// and every window call takes.
#pragma once

#include "platform/formid.h"

namespace form
{
constexpr id mainwindow{0};
constexpr id calculator{1};
constexpr id reminderpopup{2}; // the pop-up picture, drawn for the pop-up program; never a window
constexpr id newdaygreeting{3};
constexpr id fileselector{4};
constexpr id unlock{5};
constexpr id newyearsetup{6};
constexpr id splash{7}; // the splash and about window
constexpr id eventselector{8};
} // namespace form
