// The programs the organiser starts (the pop-up program, the sound player).
#pragma once

class QProcess;

// What became of a start: started (QProcess may still report that it failed
// to start), no program there to start, or a program in a place others
// could change, left unstarted (openprogramfile, platform/files.h).
enum class programlaunch { started, missing, refused };

// Starts the process's program, with the arguments and environment set on
// the QProcess, only when openprogramfile lets it; then the very file it
// checked runs, whatever is put under its name meanwhile. The program never
// outlives the organiser that started it, whatever it is doing when the
// organiser goes: the signal is asked for in the child before the program
// runs (it is kept across the exec), and an organiser gone before that is
// seen as a changed parent.
programlaunch startownprogram(QProcess &process);
