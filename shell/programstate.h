// The whole program put back as it is when it starts: what each folder keeps,
// reset by the folder's own reset, in the order of the layers.
#pragma once

// The shell's own words: the start-up's names and skin list, the clock's
// readings and the minute processing's counters, the week strip, the selected
// day, month and record, the views, the deferred actions with the flash,
// blink and quiet-mode words, the countdown, the pointer and the window drag,
// the skin preview, the splash and about window's words and text, held
// repaints, and the end of the program.
void resetshellstate();

// Every table and word of the program as before the first skin load:
// platform, toolkit, organiser, profiles, bills, calculator, shell. Nothing is
// built, loaded or started, and no window is made or removed; the handlers
// and hooks the program registered stay.
void resetprogramstate();
