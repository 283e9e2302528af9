// The file selector's rules for a typed profile name ("New Profile Name",
// "Save Profile As"): the extension, the plain-name check and the name that
// is already taken in any letter case; and the accept steps of its profile
// modes, which save the open profile before another one replaces it.
#pragma once

#include "platform/volumes.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr const char *profileexiststext = "A profile already exists with that name";
constexpr const char *overwriteprofiletext = "Overwrite existing profile?";
constexpr const char *notplainnametext = "Please type a plain file name: no \"/\", \"\\\", \"..\" or leading \".\"";

// ".pro" is appended unless the name ends in exactly ".pro".
std::string profilenamewithextension(const std::string &typed);

enum class typedname { accepted, notplain, exists };
// The typed name, with its extension, against the profile files of the
// folder (compared without regard to letter case).
typedname checktypedprofilename(const std::string &typed, const std::vector<std::string> &existing);
// The message that refuses a name in "New Profile Name"; empty when accepted.
std::string newprofilenamerefusal(const std::string &typed, const std::vector<std::string> &existing);

// The data file that goes with a preferences file in a year: the name less
// its ".pro", ".d" and the year's last two digits.
std::string datafilenamefor(const std::string &preferencesname, int year);

// A drive of the selector's drive menu. Linux has no drive letters: a drive
// is a place the user starts from, named as the user knows it.
struct selectordrive {
    std::string name;
    std::string root;
};
// The file system's root, the user's home and the removable volumes mounted
// now, in that order (at most 50).
std::vector<selectordrive> selectordrives(const std::vector<mountedvolume> &volumes, const std::string &home);
// The drive a folder lies on: the one whose root is the longest leading part
// of its path (the file system's root holds every absolute path); 0 when none.
std::size_t driveoffolder(const std::vector<selectordrive> &drives, const std::string &folder);

// A row of the selector's folder list and the folder it stands for.
struct folderrow {
    std::string text;
    std::string path;
    std::uint16_t indentlevel = 0;
};
// The drive's root (shown by the drive's name), each folder from it down to
// the shown one, then the shown folder's sub-folders one level deeper; at
// most limit rows.
std::vector<folderrow> folderrows(const selectordrive &drive, const std::string &folder,
                                  const std::vector<std::string> &subfolders, std::size_t limit);

// What an accept step of the selector came to.
enum class selectoroutcome {
    done,         // carried out (a load or a new profile continues in the reload)
    refused,      // the name was refused; the message is in selectormessage
    askoverwrite, // "Save Profile As" onto an existing name: ask first
    failed,       // the open profile could not be saved first, or a write failed
};
// The accept steps' state, one instance reset by resetfileselectionstate.
struct fileselectionstate {
    std::string selectormessage; // the last refusal's message
};
extern fileselectionstate fileselectionkept;
void resetfileselectionstate();
// The name the program uses, into fileselectionkept.
extern std::string &selectormessage;

// The refusal of a profile written by a newer program (filecompatible).
constexpr const char *incompatibleprofiletitle = "Incompatible Profile";
constexpr const char *incompatibleprofiletext = "Please update your copy of Orvane";
constexpr const char *incompatibleprofileusetext = "Please update your copy of Orvane to use this profile";

// "Select Profile To Load": the open profile is saved first, then the chosen
// one is loaded from the folder through the reload. The tutorial takes the
// open profile's preferences, less its password and hint, without its file
// being written.
selectoroutcome acceptloadprofile(const std::string &folder, const std::string &name);
// "Load Transaction File": the chosen name among the files shown (letter
// case aside, since a typed name is kept in small letters; the file's own
// name goes to resolved), then whose file it is. The folder becomes the
// transaction folder. accepted: a file of the open profile.
enum class transactionfileoutcome { accepted, notlisted, otherprofile, unreadable };
constexpr const char *transactionnotlistedtext = "Please choose a transaction file from the list";
transactionfileoutcome accepttransactionfilename(const std::string &folder, const std::string &typed,
                                                 const std::vector<std::string> &shown, std::string &resolved);

// "New Profile Name": a new, free, plain name; the open profile is saved
// first, then the new one starts from the defaults (the default event pack
// installed), is written and loaded.
selectoroutcome acceptnewprofile(const std::string &folder, const std::string &typed, int year);
// "Save Profile As": the open profile written under the new name (after the
// overwrite question when the name is taken and overwrite is false).
selectoroutcome acceptsaveprofileas(const std::string &folder, const std::string &typed, int year, bool overwrite);
