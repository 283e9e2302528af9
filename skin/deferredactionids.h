// The deferred actions by name: the index of each in the deferredactions table.
// Ids 0 and 15 are armed by nothing.
#pragma once

#include "platform/typedid.h"

namespace deferredaction
{
using id = typedid<struct deferredactionfamily>;

constexpr id quitsavingpreferences{1};
constexpr id quitsavingprofile{2};
constexpr id completestartup{3};
constexpr id terminate{4};
constexpr id unlockwindow{5};
constexpr id folderdoubleclick{6}; // the end of a to-do folder row's double-click window
constexpr id copytimehint{7};      // blinks while a copy time is being picked
constexpr id duereminders{8};
constexpr id reload{9}; // the skin and the profile
constexpr id newyearsetup{10};
constexpr id newdaygreeting{11};
constexpr id reminderpopup{12};
constexpr id waitingblink{13}; // the waiting-reminder and quiet-mode marks
constexpr id rowflash{14};     // a located list row
} // namespace deferredaction
