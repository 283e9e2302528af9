// The organiser's one wave player (the main window's hidden player). Opening a
// file checks at once that it is a RIFF/WAVE file of PCM samples and fails
// otherwise, as a wave player does. Playing starts the sound player program
// (platform/soundprogram.h) on the file, in a process of its own that ends
// when the sound has played; the organiser itself never loads the audio
// libraries. Without an audio output device a good file still opens, and
// playing quietly does nothing.
#pragma once

#include <string>

// True when the file exists and is RIFF/WAVE with integer PCM samples (8, 16,
// 24 or 32 bits, 1 to 8 channels) and a data chunk holding samples.
bool iswavepcmfile(const std::string &path);

// Gives the player the file; false (and nothing opened) when the file is
// missing or not a PCM wave file. The file checked is held open and each
// player plays it from its standard input: what plays is what was checked,
// whatever is put under its name afterwards.
bool opensoundfile(const std::string &path);
// Plays the opened file from its start: a sound still playing is ended first,
// and the player for this one starts once that one has gone, so that one
// organiser never runs two. Nothing when no file is open or there is no audio
// output. Never waits for the player.
void playsoundfile();
// Ends the sound that plays (a later open does too).
void stopsoundfile();

// False with the output disabled, without the player program, or once a player
// found that the machine has no audio output (until one plays again).
bool audiooutputavailable();

// While held, a sound waits instead of starting its player: the player's start
// would compete with the program's first window for the processor. Releasing
// plays the sound that waited (the last one opened, as a later open or a stop
// cancels a sound that plays).
void holdsoundplayerlaunch(bool held);

// For tests and scenario runs: behave as if the machine had no audio output.
void setaudiooutputdisabled(bool disabled);
// For tests, whose programs live outside the program folder: the folder the
// player program is started from instead of the program folder's "Popup".
void setsoundplayerfolder(const std::string &folder);
// The process id of the player that plays or is being ended; 0 when none is
// left to reap.
long soundplayerprocessid();

// Ends the player and waits for it, and forgets the opened file, the hold and
// the output choices.
void resetsoundplayerstate();
