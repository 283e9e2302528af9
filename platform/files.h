// Files and folders as the organiser uses them: whole files written atomically,
// user-only permissions, and reads with a size limit. Paths and names are the
// file system's own bytes, which need not be UTF-8 (a Linux file system takes
// any byte but "/" and zero in a name): they are taken and given as they are.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes the whole file through a temporary and replaces the old one only when
// every byte is on disk; on failure the old file is left as it was. The new
// file is readable by the user only from the moment it is made. The way to
// the file is written along only when checklinkedfile finds it no link or a
// safe one, and then through the very folders it checked, at the last link's
// target (the links kept); otherwise nothing is written and the answer is
// false. Only a plain file under the name is replaced: a device, a pipe or a
// folder there stays, and nothing is written.
bool writefileatomic(const std::string &path, const std::string &contents);

// Writes a file that is not there yet, whole or not at all, user-only, and
// never in place of anything already under the name (a file, a folder, a
// link, a pipe): then the name is taken and nothing is written. Its folder
// is reached as writefileatomic reaches it. error gets the errno of a failure.
enum class newfileoutcome { written, taken, failed };
newfileoutcome writenewfileatomic(const std::string &path, const std::string &contents, int *error = nullptr);

// Whether writing along the way to a file is safe, and whether it takes a
// symbolic link. Every folder it passes, the one it ends in too, is the
// user's or root's and only its owner can change what it holds (or, like
// /tmp, it keeps others from moving what is not theirs). "Only its owner"
// allows the group's write where the group is the user's own private group
// (the group of the user's name, no entry of whose number or name lists
// another member, and no other account's main group), as a umask of 002
// makes every folder. A file system that keeps no owners (FAT, exFAT, NTFS,
// as a drive is mounted) says nothing of who may write, and its folders pass.
// A way without a link that passes another folder is openfolder. A way with
// a link is safe only when, besides, every link on it (the file's, its
// folder's, a folder's above) is the user's or root's, in a folder of the
// user's or root's that no one else can write to (not even a shared folder
// like /tmp, where another user's link could lead anywhere); the folder it
// ends in is the user's, and no one else may write to it; a file reached
// through a link is a plain file of the user's that no one else can write.
// Otherwise, and for a link that leads nowhere, it is refused. A link of
// root's, for another user, on a way only root can change so far (as /home
// to /var/home) is the system's layout, not a link in this sense. For a safe
// way, target gets the resolved path.
enum class linkedfile { notalink, safe, refused, openfolder };
linkedfile checklinkedfile(const std::string &path, std::string *target = nullptr);

// Appends to a file, creating it user-only, along a way reached and held as
// writefileatomic's (a plain file of the user's at its end, or none yet);
// false on any failure, and a refused way writes nothing: way gets why
// (refused, openfolder; notalink for any other failure or none), error the
// errno (ENOSPC: the disk is full). What cannot be written whole (a full
// disk) is taken back: the file ends as it was.
bool appendtofile(const std::string &path, const std::string &contents, linkedfile *way = nullptr,
                  int *error = nullptr);
// The same for lines of a log: where the file does not end with a line
// break (an append killed on its way leaves a line cut short), the lines
// start on one of their own, the line break they end with put first. A file
// the user may write but not read gets the lines as they are: its end
// cannot be known.
bool appendlinestofile(const std::string &path, const std::string &lines, linkedfile *way = nullptr,
                       int *error = nullptr);

// Opens a program to start only where it and its way are the user's or
// root's and no one else can change them: every folder and link on the way
// as checklinkedfile holds them (a link's folder need not be the user's), and
// the program a plain file of the user's or root's that no one else can
// write (on a drive without owners, any). Answers a handle to the very file
// checked, to start it by whatever is put under its name meanwhile (the
// caller closes it), or -1: way then says refused or openfolder where the
// way is at fault, notalink where no program is there to start; error gets
// the errno (ENOENT: nothing under the name, ENOEXEC: no plain file that
// may be executed, or one on a mount that forbids executing its files (noexec),
// EACCES: refused).
int openprogramfile(const std::string &path, linkedfile *way = nullptr, int *error = nullptr);
// The first bytes of a program openprogramfile holds, at most that many,
// read through its handle; nothing when it cannot be read.
std::optional<std::string> readprogrambeginning(int program, std::size_t bytes);

// The machine's accounts and groups, as the owner rule reads them to tell
// the user's own private group: every entry as the system lists it (the
// system counts a member of any entry of a group's number as one of its
// members), and what it answers when asked by number or name, which a
// name service that answers lookups without listing its entries (or lists
// them with fewer members) tells only then.
struct accountentry {
    std::string name;
    std::uint32_t user = 0;
    std::uint32_t group = 0; // the account's main group
};
struct groupentry {
    std::string name;
    std::uint32_t group = 0;
    std::vector<std::string> members;
};
struct accountlist {
    std::vector<accountentry> accounts; // as listed
    std::vector<groupentry> groups;     // as listed
    // What a lookup of the user's account by its number, and of a group by
    // its number or name, answers: found before the listed entries.
    std::vector<accountentry> answeredaccounts;
    std::vector<groupentry> answeredgroups;
    // The user's groups, as the system gives them at log-in.
    std::vector<std::uint32_t> usergroups;
};
// For tests: another source of them; an empty function puts the system's back.
void setaccountsource(std::function<accountlist()> source);

// Whether a file made in the folder by a call that leaves its mode to the
// umask could be written by someone besides the user and root: the folder's
// default ACL takes the umask's place for what is made there, and an entry
// of it may give write to a user, a group (not the user's own private
// group) or everyone. The program's own writers make their files user-only
// whatever the folder gives; a library's file (a lock) keeps what it got.
bool newfilesletotherswrite(const std::string &folder);

// Reads a whole file; nothing when it is missing, unreadable, not a regular
// file or larger than the limit. Paths starting ":/" name the program's own
// compiled-in files.
std::optional<std::string> readwholefile(const std::string &path, std::uint64_t limit = 64u << 20);

// Why a file was not read: nothing under its name (missing); something
// there that is no plain file, a pipe, a device, a folder, a socket, a link
// to one or a link that leads nowhere (noplainfile); a plain file that
// cannot be read (unreadable); one over the limit (toolarge).
enum class filereadfailure { none, missing, noplainfile, unreadable, toolarge };
// Opens a file of the disk for reading without ever blocking, and what is
// read is what was looked at: the name is looked at through a handle that
// opens nothing (a pipe's writer waiting is not let through, no device is
// touched), and only a plain file within the limit is opened, through that
// very handle, whatever is put under the name meanwhile. Answers the open
// descriptor (the caller closes it) and the file's size, or -1 and why.
int openregularfile(const std::string &path, std::uint64_t limit, std::uint64_t *size = nullptr,
                    filereadfailure *failure = nullptr);
// The next bytes of a file openregularfile opened, at most room of them:
// how many were read (0 at its end), or nothing when it cannot be read.
std::optional<std::size_t> readfilepiece(int fd, char *into, std::size_t room);
// Lets go of a file openregularfile opened.
void closeregularfile(int fd);

// What tells one version of a file from another without reading it: the file
// itself (its device and number) and its size and times of change, to the
// nanosecond. A file written atomically is a new file; one written in place
// has new times.
struct fileversion {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // nanoseconds since the epoch
    std::int64_t changed = 0;  // the same, for the file's record
    bool operator==(const fileversion &) const = default;
};
// The version of an open file; of the file a path names now (a link followed).
std::optional<fileversion> openfileversion(int fd);
std::optional<fileversion> fileversionof(const std::string &path);
// The version of a file the program wrote itself, looked at as readownfile
// takes it (no link under the name, a plain file of the user's with no other
// name), without waiting; nothing for anything else.
std::optional<fileversion> ownfileversion(const std::string &path);
// Now, as the file system counts its files' times.
std::int64_t filetimenow();
// Reads a whole regular file as openregularfile opens it; a file that grows
// past the limit while it is read is refused too.
std::optional<std::string> readregularfile(const std::string &path, std::uint64_t limit,
                                           filereadfailure *failure = nullptr);
// The same for a file the program wrote itself: nothing unless the name is no
// link and the file is the user's, with no other name (a single link), so
// that no one can have put it there or hold it elsewhere.
std::optional<std::string> readownfile(const std::string &path, std::uint64_t limit);

// Whether a file looked at through a handle can be opened through that
// handle's name in /proc, as every read opens the very file it looked at: a
// mount namespace without /proc has no such names, and nothing is read.
bool heldfilesreopen();

// The kernel's table of what is mounted where (/proc/self/mountinfo), read
// with the system's calls (a file stream would set up the C++ locales, some
// hundreds of kB that nothing else touches); empty when it cannot be read.
std::string mounttable();

// Creates the folder and its parents, user-only; true when it exists
// afterwards. The way is walked and held as writefileatomic's: nothing is
// made in a folder others could change, nor through a link no save may take,
// and then false (a folder already there on such a way too).
bool makefolder(const std::string &path);

bool fileexists(const std::string &path);
// Whether anything at all is under the name: a file, a folder, a pipe, a
// link (even one that leads nowhere).
bool nameinuse(const std::string &path);
// Removes a file, or a link under the name (never what it leads to), along
// a way a save may take; true when it is gone (also when it was never
// there). A folder, a pipe or a device under the name stays, and so does
// anything on a way refused: then false.
bool removefile(const std::string &path);
// What a reader finds under a name now, as openregularfile finds it: a
// plain file that opens for reading; something else that is there (a pipe,
// a device, a folder, a socket, a link to one or a link that leads
// nowhere), which is never opened; or nothing to read (no such name, no
// permission). A reader that acts on the answer reads with openregularfile
// or readregularfile, whose failure tells the same apart for the very file
// it opened.
enum class readablename { plainfile, noplainfile, unreadable };
readablename lookforreading(const std::string &path);
// Renames a plain file inside its folder, reached as a save reaches it;
// false when anything is under the target's name already, when the two
// names are not of one folder, on a way refused or when the rename fails.
// Never replaces anything.
bool renamefilekeepingtarget(const std::string &from, const std::string &to);

// The atomic write's temporary copy of a file is named by savecopyname
// beside it ("." + the name + ".orvane-save-" + six random letters, the
// name's beginning cut where the whole would be too long for a file name),
// renamed over the file at the end. A save killed before the rename can
// leave the copy behind (complete where the file system has unnamed files).
std::string savecopyname(const std::string &name);
// The name a file name is the atomic write's copy of (its end only, where
// it was cut); empty when it is none.
std::string savecopytarget(const std::string &filename);
// Removes every copy in the folder whose name the predicate accepts and that
// our writer made: a plain file of the user's with no other name.
// Nothing is removed in a folder no save may reach (checklinkedfile).
// Answers how many were removed.
int removestalesavecopies(const std::string &folder, bool (*ours)(const std::string &name));
bool folderexists(const std::string &path);

// The direct sub-folders of a folder, by name, in the order the file system
// lists them sorted by name; empty when the folder cannot be read.
std::optional<std::vector<std::string>> listsubfolders(const std::string &path);

// The plain files of a folder whose names end in the suffix (letter case
// ignored), sorted by name; nothing when the folder cannot be read.
std::optional<std::vector<std::string>> listfiles(const std::string &path, const std::string &suffix);

// Finds an entry of a folder by name without regard to letter case; the exact
// name wins when both exist. Returns the full path, or nothing.
std::optional<std::string> findincasefolder(const std::string &folder, const std::string &name);

// Whether a text is UTF-8: only then does a QString (or a desktop entry's
// line) lead back to the path it names.
bool isutf8text(std::string_view text);

// Joins folder and name with "/".
std::string joinpath(const std::string &folder, const std::string &name);
// A relative path from the current folder, made absolute; an absolute one as it is.
std::string absolutepath(const std::string &path);
// The other way: the folder before a path's last "/" (without the slashes
// that end it) and the name after it; a path without "/" is a name alone.
struct folderandname {
    std::string folder;
    std::string name;
};
folderandname splitpath(const std::string &path);

// For tests: every atomic write, append, rename and removal fails while set.
void setfilewritesfail(bool fail);
