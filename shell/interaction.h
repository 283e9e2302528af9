// The main window's interaction state that every skin reload puts back.
#pragma once

// Empties the clipboard, the open mywindow and list drags, the pending row and
// open actions, undo and redo, the pop-up entry and the countdown; selects
// today; disarms every deferred action and starts the 100 ms timer.
void resetinteractionstate();
