// The programs the organiser starts (the pop-up program, the sound player).
#pragma once

#include <string>
#include <vector>

class QProcess;

// What became of a start: started (QProcess may still report that it failed
// to start), no program there to start, a program in a place others could
// change, left unstarted (openprogramfile, platform/files.h), a file there
// that the system would not execute (no plain file, not executable, on a
// mount that forbids execution, or one the system refused at the start: it
// ended at once, its end heard by no one), or a script whose interpreter
// cannot be told before the start (a "#!" line the system would not run,
// interpreters that go on past the system's depth, "env" with anything but a
// program's name), left unstarted too.
enum class programlaunch { started, missing, refused, notexecutable, uncheckable };

// Starts the program the command's first text names, with the command's
// other texts as its arguments (all the file system's bytes, as they are: a
// path that is no UTF-8 has no QString) and the environment set on the
// QProcess, only when openprogramfile lets it; then the very file it
// checked runs, whatever is put under its name meanwhile. A script ("#!")
// runs only when its interpreter passes the same check, and every
// interpreter that interpreter names in its turn: each is started from the
// very file checked, and given the script by the path it was checked by, as
// the system would start it (nothing goes through /dev/fd). A "#!" line
// that names env ("#!/usr/bin/env name"), by whatever path leads to the
// system's env, runs the program env would find on the PATH the process
// gets, held to the same rule, without env. The program never
// outlives the organiser that started it, whatever it is doing when the
// organiser goes: the signal is asked for in the child before the program
// runs (it is kept across the exec), and an organiser gone before that is
// seen as a changed parent. A standard input, where one is given, is that
// open file (the caller keeps and closes it): what the program reads there
// is what the organiser opened.
programlaunch startownprogram(QProcess &process, const std::vector<std::string> &command, int standardinput = -1);
