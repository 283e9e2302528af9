#include "platform/files.h"

#include "platform/descriptors.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <limits>
#include <optional>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>

namespace
{

bool writesfail = false;

// With neither, no one but the owner may write, whatever ACL the file has:
// its group's bits are then the mask that bounds the ACL's entries.
constexpr mode_t otherwriters = S_IWGRP | S_IWOTH;

std::function<accountlist()> accountsource;

// Reads an entry of the system's into the buffer, made larger for an entry
// that does not fit: the next of its enumeration (getpwent_r, getgrent_r),
// or the one a key looks up (getpwuid_r, getgrgid_r, getgrnam_r); nullptr
// at the end, or when there is none.
template <typename entrytype, typename reader, typename... keys>
entrytype *readentry(reader read, entrytype &entry, std::vector<char> &buffer, keys... key)
{
    entrytype *found = nullptr;
    int failure = 0;
    while ((failure = read(key..., &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (16u << 20))
        buffer.resize(buffer.size() * 2);
    return failure == 0 ? found : nullptr;
}

groupentry groupentryof(const ::group &found)
{
    groupentry entry{found.gr_name, found.gr_gid, {}};
    for (char **member = found.gr_mem; member && *member; ++member)
        entry.members.emplace_back(*member);
    return entry;
}

// Every entry the system lists, and what it answers when asked for the
// user's account, the folder's group by its number, the group of the user's
// name and the user's groups: a name service may answer lookups without
// listing its entries, or list a group with fewer members than a lookup
// tells.
accountlist systemaccounts(gid_t group, uid_t user)
{
    accountlist known;
    std::vector<char> buffer(1u << 16);
    passwd account{};
    ::setpwent();
    while (const passwd *found = readentry(::getpwent_r, account, buffer))
        known.accounts.push_back({found->pw_name, found->pw_uid, found->pw_gid});
    ::endpwent();
    ::group entry{};
    ::setgrent();
    while (const ::group *found = readentry(::getgrent_r, entry, buffer))
        known.groups.push_back(groupentryof(*found));
    ::endgrent();
    if (const ::group *found = readentry(::getgrgid_r, entry, buffer, group))
        known.answeredgroups.push_back(groupentryof(*found));
    const passwd *own = readentry(::getpwuid_r, account, buffer, user);
    if (!own)
        return known;
    const accountentry owner{own->pw_name, own->pw_uid, own->pw_gid};
    known.answeredaccounts.push_back(owner);
    if (const ::group *found = readentry(::getgrnam_r, entry, buffer, owner.name.c_str()))
        known.answeredgroups.push_back(groupentryof(*found));
    std::vector<gid_t> groups(64);
    int count = int(groups.size());
    while (::getgrouplist(owner.name.c_str(), owner.group, groups.data(), &count) < 0 &&
           std::size_t(count) > groups.size() && groups.size() < 65536) {
        groups.resize(std::size_t(count));
        count = int(groups.size());
    }
    known.usergroups.assign(groups.begin(), groups.begin() + std::min<std::ptrdiff_t>(count, groups.size()));
    return known;
}

// The user's own private group: the group of the user's name, with no one
// else in it by any entry of the group's number or name that the system
// lists or answers when asked (the system makes a member of every entry of
// the number one of its members), nor by another account's own group; and
// one of the user's groups as the system gives them. A umask of 002 makes
// every folder the user makes writable by it, and no one else is in it.
bool userprivategroup(gid_t group, uid_t user)
{
    const accountlist known = accountsource ? accountsource() : systemaccounts(group, user);
    // A lookup finds what the name service answers first, then what it lists.
    const auto lookup = [](const auto &answered, const auto &listed, auto matches) {
        const auto found = std::find_if(answered.begin(), answered.end(), matches);
        if (found != answered.end())
            return &*found;
        const auto inlist = std::find_if(listed.begin(), listed.end(), matches);
        return inlist == listed.end() ? nullptr : &*inlist;
    };
    const accountentry *own = lookup(known.answeredaccounts, known.accounts,
                                     [user](const accountentry &account) { return account.user == user; });
    const groupentry *named =
        lookup(known.answeredgroups, known.groups, [group](const groupentry &entry) { return entry.group == group; });
    if (!own || !named || named->name != own->name ||
        std::find(known.usergroups.begin(), known.usergroups.end(), group) == known.usergroups.end())
        return false;
    for (const std::vector<groupentry> *entries : {&known.answeredgroups, &known.groups})
        for (const groupentry &entry : *entries)
            if (entry.group == group || entry.name == own->name)
                for (const std::string &member : entry.members)
                    if (member != own->name)
                        return false;
    return std::none_of(known.accounts.begin(), known.accounts.end(), [group, user](const accountentry &other) {
        return other.group == group && other.user != user;
    });
}

// An entry of a POSIX ACL as the kernel keeps the list in a file's extended
// attribute: after a version (2), entries of a tag, the permissions and a
// user's or group's number, each little-endian.
struct aclentry {
    std::uint16_t tag = 0;
    std::uint16_t permissions = 0;
    std::uint32_t id = 0;
};
constexpr std::uint32_t aclversion = 2;
constexpr std::uint16_t aclowner = 0x01, acluser = 0x02, aclownergroup = 0x04, aclgroup = 0x08, aclmask = 0x10,
                        aclothers = 0x20;
constexpr std::uint16_t aclwrite = 0x02;
constexpr std::size_t aclheader = 4, aclentrysize = 8;

std::uint32_t littleendian(const unsigned char *bytes, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

// The entries of the ACL the file's attribute holds (access, what may be done
// with the file now; default, what a folder gives what is made in it): none
// where it has no such list (its permissions tell all) or its file system
// keeps none; nothing where the list cannot be read or makes no sense.
std::optional<std::vector<aclentry>> aclentriesof(const std::string &path, const char *attribute)
{
    std::vector<unsigned char> bytes;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::getxattr(path.c_str(), attribute, nullptr, 0);
        if (size < 0)
            return errno == ENODATA || errno == EOPNOTSUPP ? std::optional(std::vector<aclentry>()) : std::nullopt;
        bytes.resize(std::size_t(size));
        const ssize_t got = ::getxattr(path.c_str(), attribute, bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(std::size_t(got));
            break;
        }
        // Changed between the two looks: looked at again.
        if (errno != ERANGE)
            return errno == ENODATA ? std::optional(std::vector<aclentry>()) : std::nullopt;
        bytes.clear();
    }
    if (bytes.size() < aclheader || (bytes.size() - aclheader) % aclentrysize != 0 ||
        littleendian(bytes.data(), 4) != aclversion)
        return std::nullopt;
    std::vector<aclentry> entries;
    for (std::size_t at = aclheader; at < bytes.size(); at += aclentrysize)
        entries.push_back({std::uint16_t(littleendian(&bytes[at], 2)), std::uint16_t(littleendian(&bytes[at + 2], 2)),
                           littleendian(&bytes[at + 4], 4)});
    return entries;
}

// Whether an ACL lets someone besides the user and root write: a named user,
// or a group (the owning group, named by the file's group, or a named one)
// that is not the user's own private group, or everyone else, each only as
// far as the mask lets entries other than the owner's and everyone's.
bool aclletsotherswrite(const std::vector<aclentry> &entries, gid_t ownergroup, uid_t user)
{
    const auto mask =
        std::find_if(entries.begin(), entries.end(), [](const aclentry &entry) { return entry.tag == aclmask; });
    const bool maskletswrite = mask == entries.end() || (mask->permissions & aclwrite) != 0;
    return std::any_of(entries.begin(), entries.end(), [&](const aclentry &entry) {
        if ((entry.permissions & aclwrite) == 0)
            return false;
        switch (entry.tag) {
        case aclothers:
            return true;
        case acluser:
            return maskletswrite && entry.id != user && entry.id != 0;
        case aclownergroup:
            return maskletswrite && !userprivategroup(ownergroup, user);
        case aclgroup:
            return maskletswrite && !userprivategroup(gid_t(entry.id), user);
        case aclowner:
        default:
            return false;
        }
    });
}

std::string descriptorpath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// Someone besides the owner of what a handle holds (and root) can change it:
// anyone at all, or a group with someone other than the user in it, or
// anyone an entry of its ACL names (a user, a group), as the handle's name
// in /proc reads it. Under an ACL the group's bits are the mask, which
// bounds every entry but the owner's and everyone's: without the group's
// write no entry lets anyone write, and nothing more is read.
bool otherscanwrite(int file, const struct stat &status, uid_t user)
{
    if ((status.st_mode & S_IWOTH) != 0)
        return true;
    if ((status.st_mode & S_IWGRP) == 0)
        return false;
    const std::optional<std::vector<aclentry>> entries = aclentriesof(descriptorpath(file), "system.posix_acl_access");
    // A list that cannot be read tells nothing of who may write.
    if (!entries)
        return true;
    if (entries->empty())
        return !userprivategroup(status.st_gid, user);
    return aclletsotherswrite(*entries, status.st_gid, user);
}

// Whether the file system of that device is mounted as a FUSE file system
// of a block device ("fuseblk", as a drive's NTFS or exFAT is), by the
// kernel's mount table: "id parent major:minor root point options [tags] -
// type source options".
bool fuseblockdevice(dev_t device)
{
    const std::string table = mounttable();
    const std::string number = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    std::size_t start = 0;
    while (start < table.size()) {
        const std::size_t end = std::min(table.find('\n', start), table.size());
        const std::string_view line(table.data() + start, end - start);
        start = end + 1;
        const std::size_t first = line.find(' ');
        const std::size_t second = first == line.npos ? line.npos : line.find(' ', first + 1);
        const std::size_t third = second == line.npos ? line.npos : line.find(' ', second + 1);
        const std::size_t separator = line.find(" - ");
        if (third == line.npos || separator == line.npos || line.substr(second + 1, third - second - 1) != number)
            continue;
        const std::string_view rest = line.substr(separator + 3);
        const std::string_view type = rest.substr(0, rest.find(' '));
        return type == "fuseblk" || type.rfind("fuseblk.", 0) == 0;
    }
    return false;
}

// A file system that keeps no owners (a drive's FAT, exFAT or NTFS): every
// file on it shows the owner and permissions the mount gave them all, which
// tell nothing of who else may change it. The portable edition lives there.
bool ownerlessfilesystem(int folder, const struct stat &status)
{
    constexpr unsigned long msdos = 0x4d44, exfat = 0x2011bab0, ntfs = 0x5346544e, ntfs3 = 0x7366746e,
                            fuse = 0x65735546;
    struct statfs system {
    };
    if (::fstatfs(folder, &system) != 0)
        return false;
    switch (static_cast<unsigned long>(system.f_type)) {
    case msdos:
    case exfat:
    case ntfs:
    case ntfs3:
        return true;
    case fuse:
        // Of FUSE's file systems only a drive's, as NTFS and exFAT are mounted.
        return fuseblockdevice(status.st_dev);
    default:
        return false;
    }
}

// A folder on the way to a file: only its owner, the user or root, can
// change what it holds; or it is a shared folder with the sticky bit (as
// /tmp), where no one may move what belongs to someone else, and the next
// folder down is checked as the user's or root's in its turn.
bool trustedpassage(int folder, const struct stat &status, uid_t user)
{
    return S_ISDIR(status.st_mode) && (status.st_uid == user || status.st_uid == 0) &&
           ((status.st_mode & S_ISVTX) != 0 || !otherscanwrite(folder, status, user));
}

// The folder that holds a file reached through a link: the user's, and no
// one else may write there.
bool ownfolder(int folder, const struct stat &status, uid_t user)
{
    return S_ISDIR(status.st_mode) && status.st_uid == user && !otherscanwrite(folder, status, user);
}

// A link that is followed: the user's or root's, in a folder of the user's
// or root's that no one else may write to. In a shared folder, even one with
// the sticky bit, a link of another user's would be followed wherever the
// kernel does not refuse it, and it can lead anywhere.
bool trustedlink(const struct stat &link, int folder, const struct stat &holder, uid_t user)
{
    return (link.st_uid == user || link.st_uid == 0) && S_ISDIR(holder.st_mode) &&
           (holder.st_uid == user || holder.st_uid == 0) && !otherscanwrite(folder, holder, user);
}

// A file the user may write through a link: a plain file of the user's that
// no one else can write.
bool ownlinkedfile(const struct stat &status, uid_t user)
{
    return S_ISREG(status.st_mode) && status.st_uid == user && (status.st_mode & otherwriters) == 0;
}

// More links than this on one way is a loop, as the kernel counts them.
constexpr int longestlinkchain = 40;

// The way to a file or a folder, walked one name at a time from the root
// on handles that never follow a link by themselves (O_PATH, O_NOFOLLOW):
// each link on the way is read from the handle that was checked, and each
// folder is checked on the handle the next step is taken from, so that
// what was checked is where the write lands, whatever another user renames
// meanwhile. Every folder of every way, the one it ends in too, is a
// trusted passage: whoever else could write one could put a folder of
// theirs in place of the next. Only a file system that keeps no owners
// (a drive's) tells nothing, and its folders pass. A way with a link (other
// than the system's), in its folders or at its end, is safe only when every
// link on it is the user's or root's in a folder no one else may write to,
// the folder it ends in is the user's alone and a file reached through a
// link is a plain file of the user's that no one else can write. A link
// that leads nowhere is refused. The name a file's way ends in holds a
// plain file or nothing. Every write, removal, rename and folder made, and
// every program started, goes along such a way.
struct checkedway {
    linkedfile verdict = linkedfile::notalink;
    int folder = -1;  // the folder reached, a handle to name in (the caller closes it)
    std::string name; // the file's name in that folder; empty for a way to a folder
    std::string path; // the folder and the name, resolved
    int error = 0;    // errno of a way that cannot be walked (folder -1)
    int program = -1; // a program's way: the program checked, held (the caller closes it)
};

enum class wayend {
    file,       // a file to write: a plain file or nothing under its name
    freename,   // a name in the folder, not followed even when it is a link
    folder,     // a folder: every name is one
    newfolders, // the same, each folder missing on the way made, user-only
    program,    // a program to start, held open
};

// A program that may be started: one only its owner, the user or root, can
// change. A drive without owners tells nothing of who can.
bool trustedprogram(int program, const struct stat &status, uid_t user)
{
    return ((status.st_uid == user || status.st_uid == 0) && !otherscanwrite(program, status, user)) ||
           ownerlessfilesystem(program, status);
}

// A file on a mount that forbids executing its files (noexec): the system
// refuses to execute it, and so does the organiser, as its program, a
// script or an interpreter alike, which the system would read rather than
// execute.
bool mountedwithoutexecution(int file)
{
    struct statvfs mount {
    };
    return ::fstatvfs(file, &mount) == 0 && (mount.f_flag & ST_NOEXEC) != 0;
}

// The names of a path after the root, "." left out; a relative path is read
// from the current folder.
std::deque<std::string> namesofpath(const std::string &path)
{
    std::string absolute = path;
    if (path.empty() || path.front() != '/') {
        char here[PATH_MAX];
        absolute = std::string(::getcwd(here, sizeof here) ? here : "") + "/" + path;
    }
    std::deque<std::string> names;
    std::size_t start = 0;
    while (start <= absolute.size()) {
        const std::size_t end = std::min(absolute.find('/', start), absolute.size());
        std::string name = absolute.substr(start, end - start);
        if (!name.empty() && name != ".")
            names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

// A file's way ends in its name, or in a name that nothing may be under
// yet (freename: the name is not followed even when it is a link); a
// folder's way goes into every name.
checkedway walkway(const std::string &path, wayend end)
{
    checkedway way;
    const uid_t user = ::getuid();
    std::deque<std::string> pending = namesofpath(path);
    const bool tofolder = end == wayend::folder || end == wayend::newfolders;
    if (!tofolder) {
        const std::string last = splitpath(path).name;
        if (last.empty() || last == "." || last == ".." || pending.empty()) {
            way.error = EINVAL;
            return way;
        }
    }
    int here = -1;
    struct stat herestatus {
    };
    std::vector<std::string> resolved;
    bool linked = false, trusted = true, throughlink = false;
    int links = 0;
    const auto verdict = [&] {
        return linked ? linkedfile::refused : trusted ? linkedfile::notalink : linkedfile::openfolder;
    };
    const auto fail = [&](int number) {
        closedescriptor(here);
        closedescriptor(way.program);
        way.program = -1;
        way.folder = -1;
        way.error = number;
        way.verdict = verdict();
        return way;
    };
    // Steps into a folder opened from here: 0, or the errno of the step.
    const auto enter = [&](int next) {
        const int number = next < 0 ? errno : 0;
        closedescriptor(here);
        here = next;
        if (here < 0)
            return number;
        if (::fstat(here, &herestatus) != 0)
            return errno;
        if (!S_ISDIR(herestatus.st_mode))
            return ENOTDIR;
        trusted = trusted && (trustedpassage(here, herestatus, user) || ownerlessfilesystem(here, herestatus));
        return 0;
    };
    const auto root = [] { return ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC); };
    if (const int number = enter(root()))
        return fail(number);
    while (!pending.empty()) {
        const std::string name = std::move(pending.front());
        pending.pop_front();
        const bool last = pending.empty() && !tofolder;
        if (name == "..") {
            if (const int number = enter(::openat(here, "..", O_PATH | O_DIRECTORY | O_CLOEXEC)))
                return fail(number);
            if (!resolved.empty())
                resolved.pop_back();
            continue;
        }
        if (last && end == wayend::freename) {
            way.name = name;
            break;
        }
        int next = ::openat(here, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && end == wayend::newfolders) {
            // Nothing is made where others could change it.
            if (!trusted)
                return fail(EACCES);
            if (::mkdirat(here, name.c_str(), S_IRWXU) == 0) {
                next = ::openat(here, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                // Exactly user-only, whatever the umask took away.
                if (next >= 0)
                    ::fchmod(next, S_IRWXU);
            } else if (errno == EEXIST) {
                next = ::openat(here, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
            } else {
                return fail(errno);
            }
        }
        struct stat status {
        };
        if (next < 0 || ::fstat(next, &status) != 0) {
            const int number = errno;
            closedescriptor(next);
            // A file that is not there yet is written anew, unless a link led to it.
            if (last && number == ENOENT && !throughlink && end != wayend::program) {
                way.name = name;
                break;
            }
            return fail(number);
        }
        if (S_ISLNK(status.st_mode)) {
            // A link of root's on a way that only root can change (as /home
            // leading to /var/home) is the system's own layout: it leads the
            // user nowhere a plain folder would not, and leaves the way as
            // plain as it was. Any other link puts the whole way to the test.
            const bool linkok = trustedlink(status, here, herestatus, user);
            const bool systems = status.st_uid == 0 && user != 0 && trusted && linkok;
            linked = linked || !systems;
            char target[PATH_MAX];
            const ssize_t length = ::readlinkat(next, "", target, sizeof target - 1);
            closedescriptor(next);
            if (++links > longestlinkchain)
                return fail(ELOOP);
            if (length <= 0 || !linkok)
                return fail(EACCES);
            const std::string targetpath(target, std::size_t(length));
            std::deque<std::string> names = namesofpath(targetpath.front() == '/' ? targetpath : "/" + targetpath);
            if (targetpath.front() == '/') {
                resolved.clear();
                if (const int number = enter(root()))
                    return fail(number);
            }
            throughlink = throughlink || last;
            pending.insert(pending.begin(), names.begin(), names.end());
            continue;
        }
        if (last && end == wayend::program) {
            way.name = name;
            way.program = next;
            if (!S_ISREG(status.st_mode) || (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0 ||
                mountedwithoutexecution(next))
                return fail(ENOEXEC);
            // Another's program, or one others can write, is as open as a folder others can write.
            trusted = trusted && trustedprogram(next, status, user);
            break;
        }
        if (last) {
            closedescriptor(next);
            way.name = name;
            if (throughlink && !ownlinkedfile(status, user))
                return fail(EACCES);
            // A device, a pipe or a folder under the name is no file of ours to replace.
            if (!S_ISREG(status.st_mode))
                return fail(S_ISDIR(status.st_mode) ? EISDIR : EEXIST);
            break;
        }
        if (const int number = enter(next))
            return fail(number);
        resolved.push_back(name);
    }
    // A link at the end of a file's way that leads to a folder above.
    if (!tofolder && way.name.empty())
        return fail(EISDIR);
    // A program is only started, never written: its folder need not be the user's alone.
    if (!trusted || (linked && end != wayend::program && !ownfolder(here, herestatus, user)))
        return fail(EACCES);
    way.verdict = linked ? linkedfile::safe : linkedfile::notalink;
    way.folder = here;
    for (const std::string &folder : resolved)
        way.path += "/" + folder;
    if (way.path.empty() || !way.name.empty())
        way.path += "/" + way.name;
    return way;
}

// Longest name a file may have.
constexpr std::size_t longestname = 255;
// A temporary copy is named "." + the file's name + this marker + random
// letters: a name no one gives a file of their own, hidden from listings,
// by which the clean-up knows the copies of our writer.
constexpr std::string_view copymarker = ".orvane-save-";
constexpr std::size_t copyletters = 6;

std::string randomletters(std::size_t count)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string text(count, 'A');
    for (char &c : text)
        c = letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
    return text;
}

bool writebytes(int fd, const std::string &contents)
{
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t count = ::write(fd, contents.data() + written, contents.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += std::size_t(count);
    }
    return true;
}

bool writeall(int fd, const std::string &contents)
{
    // On the disk before it takes the file's name: a full disk or a failing
    // device is found here, and the old file stays. A file system that
    // cannot sync says so with EINVAL; its write stands.
    return writebytes(fd, contents) && (::fdatasync(fd) == 0 || errno == EINVAL);
}

enum class placement { replace, newonly };

// Gives a file of the folder another name there only while nothing is under
// that name, and never in its place: 0, or the errno (EEXIST: the name is
// taken).
int renamewithoutreplacing(int folder, const std::string &from, const std::string &to)
{
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    int number = errno;
    // A file system without a rename that keeps the target: a second name
    // does the same, then the first name goes.
    if (number == EINVAL && ::linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0) {
        ::unlinkat(folder, from.c_str(), 0);
        return 0;
    }
    if (number == EINVAL) {
        number = errno;
        // Nor a second name (a drive's exFAT or NTFS through FUSE has
        // neither): the file takes the name only while nothing is under it.
        struct stat status;
        if (number != EEXIST) {
            if (::fstatat(folder, to.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
                return EEXIST;
            if (errno == ENOENT && ::renameat(folder, from.c_str(), folder, to.c_str()) == 0)
                return 0;
        }
    }
    return number;
}

// Writes the contents into a new file of the folder and puts it under the
// name: in place of the file there (replace), or only where nothing is
// (newonly; anything at the name, even a link or a pipe, leaves the name
// taken). The new file is user-only from the start, is written whole
// before it takes the name, and without a trace when it cannot be: an
// unnamed file where the file system has them, else a copy beside the file
// named as savecopyname says, removed again. error gets errno of a failure.
newfileoutcome writeinfolder(int folder, const std::string &name, const std::string &contents, placement how,
                             int *error)
{
    const auto fail = [error](int number) {
        if (error)
            *error = number;
        return newfileoutcome::failed;
    };
    std::string copy;
    int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        copy = savecopyname(name);
        fd = ::openat(folder, copy.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0 && errno != EEXIST)
            return fail(errno);
    }
    if (fd < 0)
        return fail(EEXIST);
    const auto dropcopy = [folder, &copy] {
        if (!copy.empty())
            ::unlinkat(folder, copy.c_str(), 0);
    };
    // Exactly user-only, whatever the umask took away.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 || !writeall(fd, contents)) {
        const int number = errno;
        closedescriptor(fd);
        dropcopy();
        return fail(number);
    }
    if (copy.empty() && how == placement::newonly) {
        // The unnamed file takes a name that nothing has.
        const int linked = ::linkat(AT_FDCWD, descriptorpath(fd).c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW);
        const int number = errno;
        closedescriptor(fd);
        if (linked == 0)
            return newfileoutcome::written;
        return number == EEXIST ? newfileoutcome::taken : fail(number);
    }
    if (copy.empty()) {
        // Named beside the file first, then renamed over it in one step.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string candidate = savecopyname(name);
            if (::linkat(AT_FDCWD, descriptorpath(fd).c_str(), folder, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                copy = candidate;
                break;
            }
            if (errno != EEXIST) {
                const int number = errno;
                closedescriptor(fd);
                return fail(number);
            }
        }
    }
    closedescriptor(fd);
    if (copy.empty())
        return fail(EEXIST);
    if (how == placement::replace) {
        if (::renameat(folder, copy.c_str(), folder, name.c_str()) == 0)
            return newfileoutcome::written;
        const int number = errno;
        dropcopy();
        return fail(number);
    }
    const int number = renamewithoutreplacing(folder, copy, name);
    if (number == 0)
        return newfileoutcome::written;
    dropcopy();
    return number == EEXIST ? newfileoutcome::taken : fail(number);
}

} // namespace

linkedfile checklinkedfile(const std::string &path, std::string *target)
{
    const checkedway way = walkway(path, wayend::file);
    closedescriptor(way.folder);
    if (target && way.verdict == linkedfile::safe)
        *target = way.path;
    return way.verdict;
}

namespace
{

// Writes through the way walkway checked: a link on it is followed only
// into a place of the user's alone, the write then replaces the link's
// target and the link stays. Anywhere else the write would put our contents
// (a password hash) where others can read or swap them: nothing is written.
newfileoutcome writealongway(const std::string &path, const std::string &contents, placement how, int *error)
{
    if (writesfail) {
        if (error)
            *error = EIO;
        return newfileoutcome::failed;
    }
    const checkedway way = walkway(path, how == placement::replace ? wayend::file : wayend::freename);
    if (way.folder < 0) {
        if (error)
            *error = way.error;
        return newfileoutcome::failed;
    }
    const newfileoutcome outcome = writeinfolder(way.folder, way.name, contents, how, error);
    closedescriptor(way.folder);
    return outcome;
}

} // namespace

bool writefileatomic(const std::string &path, const std::string &contents)
{
    return writealongway(path, contents, placement::replace, nullptr) == newfileoutcome::written;
}

newfileoutcome writenewfileatomic(const std::string &path, const std::string &contents, int *error)
{
    return writealongway(path, contents, placement::newonly, error);
}

namespace
{

// The line break lines end with: what a line cut short needs to end.
std::string_view linebreakof(std::string_view lines)
{
    return lines.size() >= 2 && lines.substr(lines.size() - 2) == "\r\n" ? "\r\n" : "\n";
}

// Appends along the way walkway checked; with ownline, what is appended
// starts on a line of its own.
bool appendalongway(const std::string &path, const std::string &contents, bool ownline, linkedfile *way, int *error)
{
    if (way)
        *way = linkedfile::notalink;
    const auto fail = [error](int number) {
        if (error)
            *error = number;
        return false;
    };
    if (writesfail)
        return fail(EIO);
    const checkedway checked = walkway(path, wayend::file);
    if (way)
        *way = checked.verdict;
    if (checked.folder < 0)
        return fail(checked.error);
    // Made user-only as it is made: not a moment readable by others. One
    // there already is opened without waiting (a pipe put there meanwhile
    // does not hold the program) and written only when it is a plain file.
    // Lines are read too, for the end of the last one; a file the user may
    // write but not read is appended to all the same, its end unknown.
    const char *name = checked.name.c_str();
    const int access = ownline ? O_RDWR : O_WRONLY;
    int fd = ::openat(checked.folder, name, access | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    } else if (errno == EEXIST) {
        constexpr int there = O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        fd = ::openat(checked.folder, name, access | there);
        if (fd < 0 && errno == EACCES && ownline)
            fd = ::openat(checked.folder, name, O_WRONLY | there);
    }
    const int number = errno;
    closedescriptor(checked.folder);
    struct stat status {
    };
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        closedescriptor(fd);
        return fail(fd < 0 ? number : EEXIST);
    }
    // A write killed on its way (the system stops a write between pages for
    // a kill) leaves a line cut short: the next lines do not go on after it.
    // A file opened only to write has no end to read (EBADF): none is put.
    std::string written;
    char last = '\n';
    if (ownline && status.st_size > 0 && ::pread(fd, &last, 1, status.st_size - 1) == 1 && last != '\n') {
        const std::string_view linebreak = linebreakof(contents);
        written = last == '\r' ? linebreak.substr(linebreak.size() - 1) : linebreak;
    }
    written += contents;
    errno = 0;
    const bool whole = writebytes(fd, written);
    const int writeerror = errno;
    // Part of a line on a full disk is no line: the file is put back as it was.
    if (!whole)
        std::ignore = ::ftruncate(fd, status.st_size);
    closedescriptor(fd);
    return whole || fail(writeerror == 0 ? EIO : writeerror);
}

} // namespace

bool appendtofile(const std::string &path, const std::string &contents, linkedfile *way, int *error)
{
    return appendalongway(path, contents, false, way, error);
}

bool appendlinestofile(const std::string &path, const std::string &lines, linkedfile *way, int *error)
{
    return appendalongway(path, lines, true, way, error);
}

int openprogramfile(const std::string &path, linkedfile *way, int *error)
{
    const checkedway checked = walkway(path, wayend::program);
    closedescriptor(checked.folder);
    if (way)
        *way = checked.verdict;
    if (error)
        *error = checked.error;
    return checked.program;
}

bool newfilesletotherswrite(const std::string &folder)
{
    struct stat status {
    };
    if (::stat(folder.c_str(), &status) != 0)
        return true;
    const std::optional<std::vector<aclentry>> entries = aclentriesof(folder, "system.posix_acl_default");
    // A new file's group is the maker's, or the folder's where the folder hands its own down.
    const gid_t group = (status.st_mode & S_ISGID) != 0 ? status.st_gid : ::getegid();
    return !entries || aclletsotherswrite(*entries, group, ::getuid());
}

void setaccountsource(std::function<accountlist()> source)
{
    accountsource = std::move(source);
}

namespace
{

// Opens for reading the very file a handle that opens nothing (O_PATH)
// looked at: through the handle's own name in /proc, which leads to that
// file whatever is under its path by now. Only a plain file is opened, so no
// pipe's writer is let through and no device touched; an own file must
// also be the user's, with no other name (one link). -1 and why otherwise;
// seen gets the file's status as it was looked at.
int openheldforreading(int looked, bool own, filereadfailure *failure, struct stat *seen)
{
    *failure = filereadfailure::unreadable;
    if (::fstat(looked, seen) != 0)
        return -1;
    if (!S_ISREG(seen->st_mode)) {
        *failure = filereadfailure::noplainfile;
        return -1;
    }
    if (own && (seen->st_uid != ::getuid() || seen->st_nlink != 1))
        return -1;
    const int fd = ::open(descriptorpath(looked).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd >= 0)
        *failure = filereadfailure::none;
    return fd;
}

// Opens a file to read, looked at and opened through one handle (see
// openregularfile); an own file's name is no link.
int openforreading(const std::string &path, std::uint64_t limit, bool own, std::uint64_t *size,
                   filereadfailure *failure)
{
    filereadfailure reason = filereadfailure::none;
    const int looked = ::open(path.c_str(), O_PATH | O_CLOEXEC | (own ? O_NOFOLLOW : 0));
    int fd = -1;
    struct stat status {
    };
    if (looked < 0) {
        const int number = errno;
        // A link that leads nowhere, or round in a loop, is something there all the same.
        reason = ::lstat(path.c_str(), &status) == 0     ? filereadfailure::noplainfile
                 : number == ENOENT || number == ENOTDIR ? filereadfailure::missing
                                                         : filereadfailure::unreadable;
    } else {
        fd = openheldforreading(looked, own, &reason, &status);
        closedescriptor(looked);
    }
    if (fd >= 0 && std::uint64_t(status.st_size) > limit) {
        reason = filereadfailure::toolarge;
        closedescriptor(fd);
        fd = -1;
    }
    if (failure)
        *failure = reason;
    if (fd >= 0 && size)
        *size = std::uint64_t(status.st_size);
    return fd;
}

std::optional<std::string> readopenedfile(int fd, std::uint64_t size, std::uint64_t limit, filereadfailure *failure)
{
    // One byte more than measured, so that a file that grew meanwhile is
    // noticed; straight into the string, no second copy of megabytes.
    std::string contents(std::size_t(size) + 1, '\0');
    std::size_t filled = 0;
    while (filled < contents.size()) {
        const ssize_t got = ::read(fd, contents.data() + filled, contents.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            if (failure)
                *failure = filereadfailure::unreadable;
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += std::size_t(got);
    }
    ::close(fd);
    if (filled > limit) {
        if (failure)
            *failure = filereadfailure::toolarge;
        return std::nullopt;
    }
    contents.resize(filled);
    return contents;
}

} // namespace

int openregularfile(const std::string &path, std::uint64_t limit, std::uint64_t *size, filereadfailure *failure)
{
    return openforreading(path, limit, false, size, failure);
}

namespace
{

fileversion versionofstatus(const struct stat &status)
{
    constexpr std::int64_t billion = 1000000000;
    return {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino), std::uint64_t(status.st_size),
            std::int64_t(status.st_mtim.tv_sec) * billion + status.st_mtim.tv_nsec,
            std::int64_t(status.st_ctim.tv_sec) * billion + status.st_ctim.tv_nsec};
}

} // namespace

std::optional<fileversion> openfileversion(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    return versionofstatus(status);
}

std::optional<fileversion> fileversionof(const std::string &path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return versionofstatus(status);
}

std::optional<fileversion> ownfileversion(const std::string &path)
{
    const int fd = openforreading(path, std::numeric_limits<std::uint64_t>::max(), true, nullptr, nullptr);
    if (fd < 0)
        return std::nullopt;
    std::optional<fileversion> version = openfileversion(fd);
    closedescriptor(fd);
    return version;
}

std::int64_t filetimenow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::optional<std::size_t> readfilepiece(int fd, char *into, std::size_t room)
{
    for (;;) {
        const ssize_t got = ::read(fd, into, room);
        if (got >= 0)
            return std::size_t(got);
        if (errno != EINTR)
            return std::nullopt;
    }
}

void closeregularfile(int fd)
{
    closedescriptor(fd);
}

std::optional<std::string> readregularfile(const std::string &path, std::uint64_t limit, filereadfailure *failure)
{
    std::uint64_t size = 0;
    const int fd = openforreading(path, limit, false, &size, failure);
    if (fd < 0)
        return std::nullopt;
    return readopenedfile(fd, size, limit, failure);
}

std::optional<std::string> readownfile(const std::string &path, std::uint64_t limit)
{
    std::uint64_t size = 0;
    const int fd = openforreading(path, limit, true, &size, nullptr);
    if (fd < 0)
        return std::nullopt;
    return readopenedfile(fd, size, limit, nullptr);
}

std::optional<std::string> readwholefile(const std::string &path, std::uint64_t limit)
{
    // The program's own files are compiled in.
    if (path.rfind(":/", 0) == 0) {
        QFile resource(QString::fromStdString(path));
        if (!resource.open(QIODevice::ReadOnly) || std::uint64_t(resource.size()) > limit)
            return std::nullopt;
        const QByteArray bytes = resource.readAll();
        return std::string(bytes.constData(), std::size_t(bytes.size()));
    }
    return readregularfile(path, limit);
}

bool heldfilesreopen()
{
    const int root = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int opened = root < 0 ? -1 : ::open(descriptorpath(root).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    closedescriptor(opened);
    closedescriptor(root);
    return opened >= 0;
}

std::string mounttable()
{
    std::string table;
    const int file = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return table;
    char block[4096];
    std::optional<std::size_t> got;
    while ((got = readfilepiece(file, block, sizeof block)) && *got > 0)
        table.append(block, *got);
    closedescriptor(file);
    return got ? table : std::string();
}

bool makefolder(const std::string &path)
{
    const checkedway way = walkway(path, wayend::newfolders);
    closedescriptor(way.folder);
    return way.folder >= 0;
}

bool fileexists(const std::string &path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool nameinuse(const std::string &path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

bool removefile(const std::string &path)
{
    if (writesfail)
        return false;
    const checkedway way = walkway(path, wayend::freename);
    if (way.folder < 0)
        return false;
    struct stat status {
    };
    const char *name = way.name.c_str();
    bool gone = ::fstatat(way.folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
    if (!gone && (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)))
        gone = ::unlinkat(way.folder, name, 0) == 0 || errno == ENOENT;
    closedescriptor(way.folder);
    return gone;
}

readablename lookforreading(const std::string &path)
{
    filereadfailure failure = filereadfailure::none;
    closedescriptor(openforreading(path, std::numeric_limits<std::uint64_t>::max(), false, nullptr, &failure));
    switch (failure) {
    case filereadfailure::none:
    case filereadfailure::toolarge:
        return readablename::plainfile;
    case filereadfailure::noplainfile:
        return readablename::noplainfile;
    case filereadfailure::missing:
    case filereadfailure::unreadable:
        break;
    }
    return readablename::unreadable;
}

std::optional<std::string> readprogrambeginning(int program, std::size_t bytes)
{
    filereadfailure failure = filereadfailure::none;
    struct stat status {
    };
    const int fd = openheldforreading(program, false, &failure, &status);
    if (fd < 0)
        return std::nullopt;
    std::string beginning(bytes, '\0');
    std::size_t filled = 0;
    std::optional<std::size_t> got;
    while (filled < bytes && (got = readfilepiece(fd, beginning.data() + filled, bytes - filled)) && *got > 0)
        filled += *got;
    closedescriptor(fd);
    if (!got)
        return std::nullopt;
    beginning.resize(filled);
    return beginning;
}

bool renamefilekeepingtarget(const std::string &from, const std::string &to)
{
    const folderandname target = splitpath(to);
    if (writesfail || splitpath(from).folder != target.folder || target.name.empty() || target.name == "." ||
        target.name == "..")
        return false;
    const checkedway way = walkway(from, wayend::freename);
    struct stat status {
    };
    // Only a plain file under the name itself: a link is not followed to rename what it leads to.
    const bool renamed = way.folder >= 0 &&
                         ::fstatat(way.folder, way.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                         S_ISREG(status.st_mode) && renamewithoutreplacing(way.folder, way.name, target.name) == 0;
    closedescriptor(way.folder);
    return renamed;
}

std::string savecopyname(const std::string &name)
{
    // Where the whole is too long the name's beginning goes, so that the
    // end that tells what kind of file it is stays; never half a character.
    const std::size_t room = longestname - 1 - copymarker.size() - copyletters;
    std::size_t start = name.size() > room ? name.size() - room : 0;
    while (start < name.size() && (static_cast<unsigned char>(name[start]) & 0xC0) == 0x80)
        ++start;
    return "." + name.substr(start) + std::string(copymarker) + randomletters(copyletters);
}

std::string savecopytarget(const std::string &filename)
{
    const std::size_t ending = copymarker.size() + copyletters;
    if (filename.size() <= 1 + ending || filename.front() != '.' ||
        filename.compare(filename.size() - ending, copymarker.size(), copymarker) != 0)
        return {};
    for (std::size_t i = filename.size() - copyletters; i < filename.size(); ++i) {
        const char c = filename[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return {};
    }
    return filename.substr(1, filename.size() - 1 - ending);
}

int removestalesavecopies(const std::string &folder, bool (*ours)(const std::string &name))
{
    if (writesfail)
        return 0;
    // The folder as a write would reach it: a way through a link that no
    // save may take is no place of ours to clean either.
    const checkedway way = walkway(folder, wayend::folder);
    const int listing = way.folder < 0 ? -1 : ::openat(way.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    closedescriptor(way.folder);
    DIR *entries = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!entries) {
        closedescriptor(listing);
        return 0;
    }
    const uid_t user = ::getuid();
    int removed = 0;
    while (const dirent *entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        const std::string target = savecopytarget(name);
        if (target.empty() || !ours(target))
            continue;
        // Only what our writer makes: a plain file of the user's with no
        // other name. A pipe, a link, another user's file or one that has a
        // second name elsewhere is not ours to take away. Its permissions
        // say nothing: a stick's file system gives every file the same.
        struct stat status;
        if (::fstatat(listing, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == user && status.st_nlink == 1 && ::unlinkat(listing, name.c_str(), 0) == 0)
            ++removed;
    }
    ::closedir(entries);
    return removed;
}

bool folderexists(const std::string &path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

namespace
{

// A folder's entries as the file system names them, whatever bytes their
// names are (Qt's listings have no name for one that is no UTF-8, nor a
// way into a folder so named), with the kind of what each leads to (a link
// followed). Passed over, as Qt's listings pass them: hidden names ("."
// first) and what is neither a folder nor a plain file (a link that leads
// nowhere, a pipe, a device). Nothing when the folder cannot be read.
struct folderentry {
    std::string name;
    bool folder = false;
};

std::optional<std::vector<folderentry>> readfolder(const std::string &path)
{
    const int listing = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!entries) {
        closedescriptor(listing);
        return std::nullopt;
    }
    std::vector<folderentry> found;
    while (const dirent *entry = ::readdir(entries)) {
        if (entry->d_name[0] == '.')
            continue;
        // The listing says what most entries are; a link, or an entry of a
        // file system that does not say, is looked at.
        unsigned char type = entry->d_type;
        struct stat status;
        if (type == DT_LNK || type == DT_UNKNOWN)
            type = ::fstatat(listing, entry->d_name, &status, 0) != 0 ? DT_UNKNOWN
                   : S_ISDIR(status.st_mode)                          ? DT_DIR
                   : S_ISREG(status.st_mode)                          ? DT_REG
                                                                      : DT_UNKNOWN;
        if (type == DT_DIR || type == DT_REG)
            found.push_back({entry->d_name, type == DT_DIR});
    }
    ::closedir(entries);
    return found;
}

// A name as text, for its letters: the file system's bytes read as UTF-8,
// each byte that is none standing for a character no name has.
QString nametext(const std::string &name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// Sorted by name, letter case ignored, as Qt sorts a listing; names alike
// that way in the order of their bytes.
std::vector<std::string> sortedbyname(std::vector<std::string> names)
{
    std::vector<std::pair<QString, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string &name : names)
        keyed.emplace_back(nametext(name).toLower(), std::move(name));
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    names.clear();
    for (auto &[key, name] : keyed)
        names.push_back(std::move(name));
    return names;
}

// Whether two names are one but for letter case, as Qt compares them where
// both are UTF-8.
bool samenameanycase(const std::string &a, const std::string &b)
{
    if (a == b)
        return true;
    if (isutf8text(a) && isutf8text(b))
        return nametext(a).compare(nametext(b), Qt::CaseInsensitive) == 0;
    // Bytes that are no UTF-8 have no letters of their own: only ASCII's
    // tell case apart.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

} // namespace

std::optional<std::vector<std::string>> listsubfolders(const std::string &path)
{
    const std::optional<std::vector<folderentry>> entries = readfolder(path);
    if (!entries)
        return std::nullopt;
    std::vector<std::string> names;
    for (const folderentry &entry : *entries)
        if (entry.folder)
            names.push_back(entry.name);
    return sortedbyname(std::move(names));
}

std::optional<std::vector<std::string>> listfiles(const std::string &path, const std::string &suffix)
{
    const std::optional<std::vector<folderentry>> entries = readfolder(path);
    if (!entries)
        return std::nullopt;
    std::vector<std::string> names;
    const QString ending = nametext(suffix);
    for (const folderentry &entry : *entries)
        if (!entry.folder && nametext(entry.name).endsWith(ending, Qt::CaseInsensitive))
            names.push_back(entry.name);
    return sortedbyname(std::move(names));
}

std::optional<std::string> findincasefolder(const std::string &folder, const std::string &name)
{
    const std::string exact = joinpath(folder, name);
    struct stat status;
    if (::stat(exact.c_str(), &status) == 0)
        return exact;
    const std::optional<std::vector<folderentry>> entries = readfolder(folder);
    if (!entries)
        return std::nullopt;
    // Of several that match, the same one each time.
    const std::string *found = nullptr;
    for (const folderentry &entry : *entries)
        if (samenameanycase(entry.name, name) && (!found || entry.name < *found))
            found = &entry.name;
    if (!found)
        return std::nullopt;
    return joinpath(folder, *found);
}

bool isutf8text(std::string_view text)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // Decoded as it is turned into a string.
    [[maybe_unused]] const QString decoded = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    return !decoder.hasError();
}

std::string joinpath(const std::string &folder, const std::string &name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string absolutepath(const std::string &path)
{
    if (!path.empty() && path.front() == '/')
        return path;
    char *here = ::getcwd(nullptr, 0);
    if (!here)
        return path;
    std::string absolute = joinpath(here, path);
    std::free(here);
    return absolute;
}

folderandname splitpath(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {std::string(), path};
    folderandname parts{path.substr(0, slash), path.substr(slash + 1)};
    while (parts.folder.size() > 1 && parts.folder.back() == '/')
        parts.folder.pop_back();
    return parts;
}

void setfilewritesfail(bool fail)
{
    writesfail = fail;
}
