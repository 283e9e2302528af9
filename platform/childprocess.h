// The programs the organiser starts (the pop-up program, the sound player).
#pragma once

class QProcess;

// The program never outlives the organiser that started it, whatever it is
// doing when the organiser goes: the signal is asked for in the child before
// the program runs (it is kept across the exec), and an organiser gone before
// that is seen as a changed parent. Set before the process starts.
void endwithorganiser(QProcess &process);
