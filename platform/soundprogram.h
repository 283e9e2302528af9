// What the organiser and its sound player program (soundplayer/) share: where
// the player lies, how it is started and what its end says. The player plays
// one wave file and ends, so that the audio libraries are loaded in a process
// of its own, for as long as a sound plays, and never into the organiser.
#pragma once

// The player, in the program folder's "Popup" folder beside the pop-up program.
#define ORVANE_SOUNDPLAYER_FOLDER "Popup"
#define ORVANE_SOUNDPLAYER_NAME "Soundplayer"

// The player is started as: Soundplayer runbyorvane <path of the wave file>.
constexpr const char *soundplayerrunword = "runbyorvane";

// How the player ended.
enum soundplayerend : int {
    soundplayed = 0,        // the sound played to its end
    soundplayermisused = 2, // not started as the organiser starts it
    soundnooutput = 3,      // the machine has no audio output: nothing played
    soundfilefailed = 4,    // the file could not be read as a sound
};
