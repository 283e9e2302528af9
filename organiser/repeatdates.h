// The Advanced Copy and Delete tabs keep their dates in step: the to-month
// is never before the from-month, both days fit their months, and within one
// month the to-day comes after the from-day; the suffix texts follow the days.
// The toolkit settles them before any of the tab's texts is drawn.
#pragma once

#include "skin/mywindowids.h"

// On the copy and ignore tabs their dates in step; any other mywindow: nothing.
void keepcopydatesinstep(mywindowid::id mywindowid);
// Enters the two tabs' settling into the toolkit's drawing.
void registercopydatesinstep();
