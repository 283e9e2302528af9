// The old-transaction files of the archive, read back for viewing: a file
// ("<profile> <bill> Old Transactions <first>-<last>.trn" in the profile
// folder) names the profile file it belongs to on its first line, then its
// two dates, then five lines per transaction (bills/transactiontext.h). Only
// files of the open profile are read, into purgedtransactiontable, which the
// "Purged Transactions History" mywindow shows.
#pragma once

#include "bills/bills.h"

#include <string>
#include <string_view>

constexpr const char *transactionfileextension = ".trn";
// What stands between the bill's name and the dates in an archive's name.
constexpr const char *archivenamemarker = " Old Transactions ";
constexpr const char *otherownertransactiontext = "That transaction file belongs to another user";
constexpr const char *transactionloaderror = "Error loading Transaction file";
constexpr const char *transactionloaderrortitle = "Orvane Critical Error";
// A transaction file holds a few hundred kilobytes at most; a larger one is
// not one and is not read.
constexpr std::uint64_t transactionfilelimit = 4u << 20;

// The folder the last transaction file was chosen in.
extern std::string transactionfolder;
// The two dates of the file loaded last ("1st Jan 2008", "31st Mar 2008").
extern std::string transactionfirstdate;
extern std::string transactionlastdate;

enum class transactionfileowner { thisprofile, otherprofile, unreadable };
// Whose file <transactionfolder>/<file name> is: its first line, decoded,
// against the profile file's name (exact, letter case included). unreadable
// when the file cannot be read or its first line does not decode.
transactionfileowner transactionfileownerof(const std::string &filename, std::string_view profilefile);
bool istransactionfileforprofile(const std::string &filename, std::string_view profilefile);

// Reads a transaction file's text into purgedtransactiontable (every entry
// freed first) and its dates into transactionfirstdate and -lastdate. Reading
// stops at the table's 400 entries: the writer never writes more, and what
// lies beyond cannot be shown. False when a line cannot be read; the entries
// read before it stay. A value out of range takes its default, and is
// counted into outofrange where one is given.
bool readtransactionfile(std::string_view contents, int *outofrange = nullptr);

// <transactionfolder>/<file name> into the viewer: the table, the name of the
// bill the file belongs to (archivebillname) and the file's date range in the
// viewer's texts. False when the file cannot be read, or only in part; what was read
// stays. Values out of range that took their defaults are logged. The caller refills the viewer's list and then tells the user of a
// failure with transactionloaderror, titled transactionloaderrortitle.
bool loadtransactionfile(const std::string &filename);

// Writing an archive. Every entry of the bill goes into a new file of the
// profile folder, and only then do the old ones leave the bill: a regular
// bill's entries up to its last statement (that statement's own lines stay,
// for the next replay to show), a pay-as-you-go bill's entries older than
// the day of its newest one. The file's dates name the span it takes, so an
// entry taken is always in the bill or in a file, never lost, and taken by
// one archive only; one the bill keeps is in the next archive's file too.
enum class archiveoutcome : std::uint8_t {
    archived,
    nothingtoarchive, // no entry is old enough: nothing changed
    writefailed,      // the file could not be written: nothing changed
};
struct archiveresult {
    archiveoutcome outcome = archiveoutcome::nothingtoarchive;
    std::string filename; // the file written (or found already written)
    int freed = 0;
    int error = 0; // why the write failed (an errno)
};
// A bill's name as part of a file name: the folder separators, control
// characters and a ".." become "_", so the name stays one plain file of the
// profile folder.
std::string safefilenamepart(std::string_view text);
// The longest name an archive takes: a file name's 255 bytes, less the
// ".XXXXXX" of the copy a write may make beside it.
constexpr std::size_t longestarchivename = 255 - 7;
// The archive's name before a free one is found: "<profile> <bill> Old
// Transactions <first>-<last>.trn"; the profile file without its ".pro".
// Where that would be longer than longestarchivename with any copy's number,
// the profile's part and then the bill's are cut short.
std::string archivefilename(std::string_view profilefile, std::string_view billname, std::string_view firstdate,
                            std::string_view lastdate, int copy);
// The name of the bill an archive belongs to, read from its file name, as the
// file holds none: the bill whose name made that part of it (the chosen bill
// first, as two names may make the same part), else the part as it stands;
// a file name not made by the archive is shown whole.
std::string archivebillname(std::string_view filename, std::string_view profilefile, std::int16_t chosen);
// Archives the bill's old entries into <folder>: never in place of anything
// (a name taken by a file, a folder, a pipe or a link gets " (2)", " (3)"
// ...), written whole or not at all. A plain file of the user's, with no
// other name, already holding exactly these entries is the same archive,
// written before the profile that still held them was saved, and is not
// written twice.
// Then the entries leave the bill and its replay starts after them.
archiveresult archivebilltransactions(bill &record, const std::string &folder, std::string_view profilefile,
                                      const billdate &today);

constexpr const char *archivetitle = "Attention!";
constexpr const char *tutorialarchivetext = "Tutorial overwrite not permitted";
constexpr const char *nothingtoarchivetext = "There are no old transactions of this bill to archive yet";
constexpr const char *archivefailedtext =
    "The old transactions could not be written to a file, so they were kept. Check that the profile folder can "
    "be written to and has room";
constexpr const char *archivenoroomtext =
    "The old transactions could not be written to a file, so they were kept. There is no room left on the disk "
    "that holds the profile";
constexpr const char *archivenotallowedtext =
    "The old transactions could not be written to a file, so they were kept. The profile folder cannot be "
    "written to";
// What the user is told of a failed archive write, by its errno.
const char *archivefailuretext(int error);
// Archives the old entries of the bill in the slot into the open profile's
// folder and replays it; says so when nothing was archived (nothing old
// enough, or the file could not be written, which the error log notes
// too). True when entries were archived; the caller notes it in the
// reminder log.
bool archiveoldtransactions(std::int16_t bill);
// F1: archives the old transactions of the bill selected in the bills views
// at once; nothing for no bill, with a box open, or elsewhere.
void archiveselectedbill(std::uint16_t view);

// The viewer's "OK".
void registertransactionarchive();
void resettransactionarchive();
