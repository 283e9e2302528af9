// The profile password. The profile keeps it only as an Argon2id hash string
// (libsodium, interactive limits); it is set and checked here. A password read
// in its old clear form from a preferences file is held apart from the record,
// compared in constant time, and hashed at the next save. No clear password is
// ever written, logged or shown.
#pragma once

#include <string>
#include <string_view>

// Stands in profileoptions.password while an old clear password waits to be
// hashed; never written to a file.
constexpr std::string_view heldclearpasswordmarker = "$held-clear-password$";

// Hashes the new password into profileoptions.password; the empty text removes
// the password. Deliberately slow (tens of milliseconds and 64 MiB): call it
// when the user sets a password, never on a plain save or load. False when
// hashing failed; the old password then stays as it was.
bool setprofilepassword(std::string_view clear);

// True when the typed text is the profile's password; without a password only
// the empty text matches.
bool checkprofilepassword(std::string_view clear);

bool profilehaspassword();

// True for an Argon2id hash string as libsodium writes it.
bool ispasswordhash(std::string_view text);

// Forgets the profile's password and any held clear one (defaults, a new profile).
void clearprofilepassword();

// The preferences file's side. takestoredpassword takes the decoded text of the
// password line: a hash string goes into the record as it is; any other
// non-empty text is an old clear password, held apart and marked in the record.
// The argument is wiped either way.
void takestoredpassword(std::string &stored);
// The text the password line holds: the hash string, an old clear password
// being hashed now (once). False when it could not be hashed: the caller must
// not write the file then.
bool passwordforfile(std::string &stored);

// Overwrites a text's bytes before emptying it, for texts that held a secret.
void wipetext(std::string &text);
