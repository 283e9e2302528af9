// The profile's data file ("<base>.d" + two year digits): the day table's
// daily and general reminders, the to-dos, the bills with their
// transactions, both contact tables and the installed event packs, in seven
// sections of one value per line. Its writer and its reader.
#pragma once

#include "bills/bills.h"
#include "organiser/contacts.h"
#include "organiser/daytable.h"
#include "organiser/eventpacks.h"
#include "organiser/todos.h"
#include "organiser/undopoints.h"
#include "platform/files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a write of the data file did.
enum class profilewrite : std::uint8_t {
    written,
    readonly, // a profile run on without its files (they could not be read) writes nothing
    tutorial, // the tutorial profile is never written
    refused,  // not a plain file name, or the tutorial's own while another profile is active
    failed,   // the old file is left as it was
};

// Writes <profilefolder>/<file name> whole and atomically from the tables,
// showing nothing. A refused or failed write appends "Save profile data
// failed" to the error log. Callers check the storage first. beforewrite,
// when given, is told the lines of the bills section folded (as the reader
// folds them, profiledatafileread's billsfolded) once the text is made and
// before it is written.
profilewrite writeprofiledata(const std::string &filename, void (*beforewrite)(std::uint64_t billsfolded) = nullptr);
// The save the user asked for: writeprofiledata, and the tutorial's says
// "Tutorial overwrite not permitted". True when nothing was lost (written,
// or nothing to write: the tutorial, a profile run on without its files).
bool saveprofiledata(const std::string &filename);

// What a read of the data file came to.
enum class profiledataread : std::uint8_t {
    loaded,
    temporary, // the temporary profile has saved no data file yet: nothing read
    missing,   // no data file to read: the tables are empty
    damaged,   // the file is there but unreadable: kept as it is, the profile goes on under a name beside it
};
struct profiledataload {
    profiledataread result = profiledataread::loaded;
    std::string file; // the data file read, or the one that could not be
};

// Reads <profilefolder>/<activedatafile> into the tables, which the caller
// has emptied (clearprofiledata), showing nothing; the tutorial's data comes
// from the shipped file in the program folder's "Profiles" when its own year
// has none. Then the tables are put in order. A file that cannot be read
// (missing, damaged, cut short) empties every table; a damaged file is kept
// as it is and the profile goes on under a name that collides with nothing.
// The temporary profile reads only a data file it saved before: without one,
// nothing, and no fault.
profiledataload readprofiledata();
// The load the program runs: readprofiledata, and a file that could not be
// read told in a box titled criticalerrortitle.
void loadprofiledata();

// The text of the data file for the tables as they are.
void formatprofiledata(std::string &text);
// The bills in memory, told apart from every other version of them by the
// fields the data file keeps of them: whether they changed since the file
// was read or written (profilesavingstate's billsdigestondisk).
std::uint64_t billsdigest();
std::uint64_t billsdigest(const fixedtable<bill, billcount> &bills);

// Reads a data file's text into the emptied tables. False when the file is
// unreadable as a whole (a number or text line that is not one, a section
// cut short); the tables then hold part of it and the caller empties them.
// Records that cannot be placed (an index past its table, a time that is no
// time of day) are skipped and values out of range take their defaults; both
// are logged once per read. With tutorial, the data is moved into the current
// year as the shipped tutorial needs.
bool parseprofiledata(std::string_view text, bool tutorial);

// The tables a data file is read into: the program's own, or a set a reader
// keeps apart from them (the start reads its profile's file ahead, while the
// program's tables are still being set up).
struct profiletables {
    fixedtable<day, daytablesize> &days;
    fixedtable<todoitem, todocount> &todos;
    fixedtable<bill, billcount> &bills;
    fixedtable<personalcontact, personalcontactcount> &personal;
    fixedtable<businesscontact, businesscontactcount> &business;
    fixedtable<std::string, installedeventpackcount> &packs;
};
profiletables programprofiletables();
// A profile's tables apart from the program's, on the heap where it is made:
// the five an undo point copies and the installed packs, the days empty but
// for their dates (the program's year is the reader's caller's business).
struct separateprofiletables : undotableset {
    fixedtable<std::string, installedeventpackcount> packs;

    separateprofiletables();
    profiletables view();
};

// What a read of a data file into a set of tables came to.
struct profiledatafileread {
    bool opened = false;   // the file was there to be read
    bool readable = false; // read whole; else the tables hold part of it
    int skipped = 0;       // records that could not be placed
    int defaulted = 0;     // values out of range that took their defaults
    // The file's version, when it stayed the same from its open to the end of its read.
    std::optional<fileversion> version;
    // The lines of its bills section folded, which tell the version of the
    // bills the file holds (what the reminder log kept beside it goes with),
    // and, where its reader asks for it, the bills read (billsdigest).
    std::uint64_t billsfolded = 0;
    std::uint64_t billsdigest = 0;
};

// Reads the data file at path, not the tutorial's, into emptied tables,
// showing and logging nothing. The result does not depend on the year, the
// preferences or anything else of the program: only on the file.
profiledatafileread readprofiledatafile(const std::string &path, profiletables &into);
// Whether the load of the data file at path, not the tutorial's, would keep
// it as it is and go on beside it under a recovered name: something stands
// under the name that does not read whole (damaged, not readable, no plain
// file). A missing file is not kept. Read as the load reads it, into tables
// of its own; the program's are left alone. Shows and logs nothing.
bool datafilekeptunread(const std::string &path);
// Logs what a readable read skipped and defaulted, as a load does.
void logprofiledatatrouble(int skipped, int defaulted);
