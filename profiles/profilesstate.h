// Everything the profiles keep, put back as it is when the program starts.
#pragma once

// The profile's options and their backup with the held password, the check
// stamp and the seven-day count, the profile and data file names, the folders
// of the edition, the pending load error, the lock, temporary-profile, skin,
// first-run, audio, tray and run-at-start-up words, the unwritten-profile word,
// and the drive list.
void resetprofilesstate();
