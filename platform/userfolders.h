// The user's per-user folders, standing in for the shell's special folders.
#pragma once

#include <string>

// The user's data location (XDG data home); the home folder when none is known.
std::string userdatalocation();

// The user's home folder.
std::string userhomelocation();

// The user's documents folder; the home folder when none is known.
std::string userdocumentslocation();

// A user-only folder for the program's sockets and lock files: the runtime
// folder when the session has one that is ours and writable by no one else,
// nor gives another write to what is made in it (a default ACL entry), else
// a 0700 folder of ours in the temp folder (or the home folder), never one
// reached through a link.
std::string userruntimefolder();
