// The file selector's rules for a typed profile name ("New Profile Name",
// "Save Profile As"): the extension, the plain-name check and the name that
// is already taken in any letter case.
#pragma once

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
