// The start's read of its profile's data file on a thread of its own, while
// the main thread makes the application and the windows, reads the skin and
// shows the splash;
// the start's load takes the tables read when they are of the very file it
// reads, and reads the file itself otherwise.
#pragma once

#include "profiles/profiledata.h"

#include <string>

// Works out the start-up profile as the start will and reads its data file
// into tables of its own. Reads nothing for a first run, the tutorial, a
// profile whose preferences cannot be read or have no good stamp: the load
// reads as it always does.
void startprofilereadahead();
// The same for the program file at that path (programfilepath), whose name
// and folder decide the edition and the data folder.
void startprofilereadahead(const std::string &programpath);

// Whether what was read ahead is the data file at path as a read of it now
// would find it (the same version of the same file, not the tutorial's, read
// whole): its tables then become the program's, which the caller has emptied,
// and what it skipped or defaulted is logged; read tells what the read came
// to, the bills read folded into their digest beside it. Waits for a read
// still going; afterwards nothing read ahead is left.
bool takeprofilereadahead(const std::string &path, bool tutorial, profiledatafileread &read);

// Drops what was read ahead, once its read has ended.
void resetprofilereadahead();

// How long before the read a file must have last changed for the read to be
// taken: a file system keeps its files' times in steps (of milliseconds, or
// of two seconds on a memory card's), and a file written again within the
// step its read began in keeps the times it had. Two seconds; for tests.
void setreadaheadsettling(std::int64_t nanoseconds);
