// Drives and removable volumes, as the file selector's drive chooser and the
// removable-drive poll see them, and the offer to load a profile that a
// newly plugged volume carries in its "orvane" folder.
#pragma once

#include <string>

constexpr int volumenamecount = 50;

// The volumes and the offer, one instance reset by resetremovabledrivesstate.
struct removabledrivesstate {
    // The mounted volumes present at the last check, by the name the user knows
    // them by (a volume's label, else its mount point); the first empty entry ends
    // the list. Linux has no drive letters: the volume's name stands in for one.
    std::string volumenametable[volumenamecount];
    // Their mount points, entry by entry.
    std::string volumeroottable[volumenamecount];

    // The profile offered by the last plug: its folder and file; empty when none.
    std::string offeredprofilefolder;
    std::string offeredprofilefile;
};
extern removabledrivesstate removabledriveskept;
void resetremovabledrivesstate();

// The names the program uses, into removabledriveskept.
extern std::string (&volumenametable)[volumenamecount];
extern std::string (&volumeroottable)[volumenamecount];
extern std::string &offeredprofilefolder;
extern std::string &offeredprofilefile;

constexpr const char *removablemediatitle = "Removeable Media Detected";

// Records the volumes present without offering anything (every skin load).
void recordvolumes();
// Replaces the recorded list; the root of a volume that was not there before
// and is removable (the last one when several are), else the empty text.
std::string findnewremovabledrive();
// A profile a newly plugged volume carries: the volume's "orvane" folder and
// the first plain ".pro" name in it; both empty when there is none.
struct removableprofile {
    std::string folder;
    std::string file;
};
// The poll's engine: the volumes recorded afresh, and the profile of a
// removable volume that was not there before. Shows nothing.
removableprofile findremovableprofile();
// The poll of the one-second tick: a new removable volume with profiles in
// its "orvane" folder is offered once. True when the offer was made.
bool checkremovablemedia();
// The answers of the offer (prompt 10).
void loadofferedprofile();

void registerremovabledrives();
