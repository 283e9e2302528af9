// The audio part of the wave player, built as a module of its own and loaded
// the first time a sound must play, so that starting the organiser does not
// load the audio libraries. The player (soundplayer.cpp) looks these names up.
#pragma once

// The module's file, in the program's folder.
#define ORVANESOUND_MODULEFILE "liborvane_sound.so"

#define ORVANESOUND_EXPORT __attribute__((visibility("default")))

extern "C" {
// Stops what plays and takes the wave file at `path` (UTF-8) as the sound;
// 0 when there is no audio output or no application to play it in.
ORVANESOUND_EXPORT int orvanesound_open(const char *path);
// Plays the taken sound from its start; nothing without one or without output.
ORVANESOUND_EXPORT void orvanesound_play();
ORVANESOUND_EXPORT void orvanesound_stop();
// 1 when the machine has an audio output device.
ORVANESOUND_EXPORT int orvanesound_outputavailable();
}
