// The organiser's one wave player (the main window's hidden player). Opening a
// file checks at once that it is a RIFF/WAVE file of PCM samples and fails
// otherwise, as a wave player does. Without an audio output device a good file
// still opens, and playing quietly does nothing.
#pragma once

#include <string>

// True when the file exists and is RIFF/WAVE with integer PCM samples (8, 16,
// 24 or 32 bits, 1 to 8 channels) and a data chunk holding samples.
bool iswavepcmfile(const std::string &path);

// Gives the player the file; false (and nothing opened) when the file is
// missing or not a PCM wave file.
bool opensoundfile(const std::string &path);
// Plays the opened file from its start; nothing when none is open or there is
// no audio output.
void playsoundfile();
void stopsoundfile();

bool audiooutputavailable();

// While held, a sound that needs the audio module loaded first waits instead:
// the load takes the thread for tens of milliseconds, which the program's
// start keeps for its window. Releasing plays the sound that waited (the last
// one opened, as a later open or a stop cancels a sound that plays).
void holdsoundmoduleload(bool held);

// For tests and scenario runs: behave as if the machine had no audio output.
void setaudiooutputdisabled(bool disabled);
// For tests, whose programs live outside the program folder: the folder the
// audio module is loaded from instead of the program's own.
void setsoundmodulefolder(const std::string &folder);
