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
// read before it stay.
bool readtransactionfile(std::string_view contents);

// <transactionfolder>/<file name> into the viewer: the table, the bill's name
// (the bill selectedrecord names) and the file's date range in the viewer's
// texts. False when the file cannot be read, or only in part; what was read
// stays. The caller refills the viewer's list and then tells the user of a
// failure with transactionloaderror, titled transactionloaderrortitle.
bool loadtransactionfile(const std::string &filename);

// The viewer's "OK".
void registertransactionarchive();
void resettransactionarchive();
