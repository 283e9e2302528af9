#include "platform/files.h"

#include "platform/descriptors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

bool writesfail = false;

QString qpath(const std::string &path)
{
    return QString::fromStdString(path);
}

constexpr mode_t otherwriters = S_IWGRP | S_IWOTH;

// A folder on the way down to a linked file: only its owner, the user or
// root, can change what it holds; or it is a shared folder with the sticky
// bit (as /tmp), where no one may move what belongs to someone else, and
// the next folder down is checked as the user's or root's in its turn.
bool trustedpassage(const struct stat &status, uid_t user)
{
    return S_ISDIR(status.st_mode) && (status.st_uid == user || status.st_uid == 0) &&
           ((status.st_mode & otherwriters) == 0 || (status.st_mode & S_ISVTX) != 0);
}

// The folder that holds a linked file: the user's, and no one else may write there.
bool ownfolder(const struct stat &status, uid_t user)
{
    return S_ISDIR(status.st_mode) && status.st_uid == user && (status.st_mode & otherwriters) == 0;
}

// Opens an absolute folder one level at a time from the root, never
// following a link, and checks each level on the handle it opened: a level
// another user could rename or replace would let them swap the place
// written to between a check and the write. -1 when a level is refused.
// The handle only reaches and names (O_PATH); it is what the write is done
// relative to, so what was checked is what is written.
int opentrustedfolder(const std::string &folder, uid_t user)
{
    int fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::size_t start = 1;
    while (fd >= 0) {
        struct stat status;
        const bool last = start >= folder.size();
        if (::fstat(fd, &status) != 0 || !(last ? ownfolder(status, user) : trustedpassage(status, user))) {
            closedescriptor(fd);
            return -1;
        }
        if (last)
            return fd;
        const std::size_t end = std::min(folder.find('/', start), folder.size());
        const std::string level = folder.substr(start, end - start);
        const int next =
            level.empty() ? -1 : ::openat(fd, level.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        closedescriptor(fd);
        fd = next;
        start = end + 1;
    }
    return -1;
}

// A file the user may write through a link: a plain file of the user's that
// no one else can write, looked at in its folder without following a link.
bool ownlinkedfile(int folder, const std::string &name, uid_t user)
{
    struct stat status;
    return ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == user && (status.st_mode & otherwriters) == 0;
}

// Where a link leads, checked: the handle of its target's folder (the
// caller closes it) and the target's name there.
struct linkplace {
    linkedfile verdict = linkedfile::notalink;
    int folder = -1;
    std::string path;
    std::string name;
};

linkplace placeoflink(const std::string &path)
{
    linkplace place;
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return place;
    place.verdict = linkedfile::refused;
    // The whole chain resolved: a link to a link ends where the last one points.
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        return place;
    place.path = resolved;
    const std::size_t slash = place.path.find_last_of('/');
    place.name = place.path.substr(slash + 1);
    const uid_t user = ::getuid();
    const int folder = opentrustedfolder(slash == 0 ? std::string("/") : place.path.substr(0, slash), user);
    if (folder < 0)
        return place;
    if (place.name.empty() || !ownlinkedfile(folder, place.name, user)) {
        closedescriptor(folder);
        return place;
    }
    place.folder = folder;
    place.verdict = linkedfile::safe;
    return place;
}

// Longest name a file may have.
constexpr std::size_t longestname = 255;
// The temporary copy's suffix: "." and six letters.
constexpr std::size_t copysuffix = 7;

std::string randomletters(std::size_t count)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string text(count, 'A');
    for (char &c : text)
        c = letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
    return text;
}

// The temporary copy's name beside a file: "<name>.XXXXXX", the name cut
// short where the whole would be too long for a file name.
std::string copyname(const std::string &name)
{
    return name.substr(0, std::min(name.size(), longestname - copysuffix)) + "." + randomletters(copysuffix - 1);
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

std::string descriptorpath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

enum class placement { replace, newonly };

// Writes the contents into a new file of the folder and puts it under the
// name: in place of the file there (replace), or only where nothing is
// (newonly; anything at the name, even a link or a pipe, leaves the name
// taken). The new file is user-only from the start, is written whole
// before it takes the name, and without a trace when it cannot be: an
// unnamed file where the file system has them, else a copy beside the file
// named as copyname says, removed again. error gets errno of a failure.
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
        copy = copyname(name);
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
            const std::string candidate = copyname(name);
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
    if (::renameat2(folder, copy.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0)
        return newfileoutcome::written;
    int number = errno;
    // A file system without a rename that keeps the target: a second name
    // for the copy does the same, then the copy's own name goes.
    if (number == EINVAL && ::linkat(folder, copy.c_str(), folder, name.c_str(), 0) == 0) {
        dropcopy();
        return newfileoutcome::written;
    }
    if (number == EINVAL)
        number = errno;
    dropcopy();
    return number == EEXIST ? newfileoutcome::taken : fail(number);
}

// The folder of a path opened to write in, and the file's name there.
int openfolderof(const std::string &path, std::string &name)
{
    const folderandname parts = splitpath(path);
    name = parts.name;
    if (name.empty() || name == "." || name == "..") {
        errno = EINVAL;
        return -1;
    }
    const std::string folder = parts.folder.empty() ? (path.front() == '/' ? "/" : ".") : parts.folder;
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

linkedfile checklinkedfile(const std::string &path, std::string *target)
{
    const linkplace place = placeoflink(path);
    closedescriptor(place.folder);
    if (target && place.verdict == linkedfile::safe)
        *target = place.path;
    return place.verdict;
}

bool writefileatomic(const std::string &path, const std::string &contents)
{
    if (writesfail)
        return false;
    // A file that is a link is written where it leads only when that place is
    // the user's alone, and all the way down to it no one else can move
    // things; the new file then replaces the target, and the link stays.
    // Anywhere else the write would put our contents (a password hash) where
    // others can read or swap them: nothing is written.
    const linkplace place = placeoflink(path);
    if (place.verdict == linkedfile::refused)
        return false;
    std::string name = place.name;
    const int folder = place.verdict == linkedfile::safe ? place.folder : openfolderof(path, name);
    if (folder < 0)
        return false;
    const bool written = writeinfolder(folder, name, contents, placement::replace, nullptr) == newfileoutcome::written;
    closedescriptor(folder);
    return written;
}

newfileoutcome writenewfileatomic(const std::string &path, const std::string &contents, int *error)
{
    if (writesfail) {
        if (error)
            *error = EIO;
        return newfileoutcome::failed;
    }
    std::string name;
    const int folder = openfolderof(path, name);
    if (folder < 0) {
        if (error)
            *error = errno;
        return newfileoutcome::failed;
    }
    const newfileoutcome outcome = writeinfolder(folder, name, contents, placement::newonly, error);
    closedescriptor(folder);
    return outcome;
}

bool appendtofile(const std::string &path, const std::string &contents)
{
    if (writesfail)
        return false;
    // Made user-only as it is made: not a moment readable by others.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    else if (errno == EEXIST)
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = writebytes(fd, contents);
    closedescriptor(fd);
    return written;
}

namespace
{

// Opens a file to read without blocking, so that a pipe or a device under
// its name cannot hold the program in open(); then only a regular file
// within the limit is read. An own file must also be the user's, with no
// other name (one link), and its name no link.
int openforreading(const std::string &path, std::uint64_t limit, bool own, std::uint64_t *size,
                   filereadfailure *failure)
{
    auto refuse = [failure](filereadfailure reason) {
        if (failure)
            *failure = reason;
        return -1;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (own ? O_NOFOLLOW : 0));
    if (fd < 0)
        return refuse(filereadfailure::unreadable);
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        (own && (status.st_uid != ::getuid() || status.st_nlink != 1))) {
        ::close(fd);
        return refuse(filereadfailure::unreadable);
    }
    if (std::uint64_t(status.st_size) > limit) {
        ::close(fd);
        return refuse(filereadfailure::toolarge);
    }
    if (size)
        *size = std::uint64_t(status.st_size);
    if (failure)
        *failure = filereadfailure::none;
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
    ::close(fd);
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
        QFile resource(qpath(path));
        if (!resource.open(QIODevice::ReadOnly) || std::uint64_t(resource.size()) > limit)
            return std::nullopt;
        const QByteArray bytes = resource.readAll();
        return std::string(bytes.constData(), std::size_t(bytes.size()));
    }
    return readregularfile(path, limit);
}

bool makefolder(const std::string &path)
{
    QDir dir(qpath(path));
    if (dir.exists())
        return true;
    // Create each missing level ourselves so every folder we make is user-only.
    QStringList missing;
    for (QString level = dir.absolutePath(); !QFileInfo::exists(level); level = QFileInfo(level).path()) {
        missing.prepend(level);
        if (level == QFileInfo(level).path())
            break;
    }
    for (const QString &folder : missing) {
        // Made user-only as it is made.
        const QByteArray native = QFile::encodeName(folder);
        if (::mkdir(native.constData(), S_IRWXU) != 0) {
            if (!QDir(folder).exists())
                return false;
            continue;
        }
        ::chmod(native.constData(), S_IRWXU);
    }
    return dir.exists();
}

bool fileexists(const std::string &path)
{
    const QFileInfo info(qpath(path));
    return info.exists() && info.isFile();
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
    QFile file(qpath(path));
    return !file.exists() || file.remove();
}

bool fileopensforreading(const std::string &path)
{
    QFile file(qpath(path));
    const bool opened = file.open(QIODevice::ReadOnly);
    file.close();
    return opened;
}

bool renamefilekeepingtarget(const std::string &from, const std::string &to)
{
    if (writesfail || QFileInfo::exists(qpath(to)))
        return false;
    return QFile::rename(qpath(from), qpath(to));
}

std::string savecopytarget(const std::string &filename)
{
    // The atomic write names its copy as the target's name, ".", and six
    // random letters, then renames that over the target.
    constexpr std::size_t suffix = 7;
    if (filename.size() <= suffix || filename[filename.size() - suffix] != '.')
        return {};
    for (std::size_t i = filename.size() - suffix + 1; i < filename.size(); ++i) {
        const char c = filename[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return {};
    }
    return filename.substr(0, filename.size() - suffix);
}

int removestalesavecopies(const std::string &folder, bool (*ours)(const std::string &name))
{
    const QDir dir(qpath(folder));
    int removed = 0;
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.isSymLink())
            continue;
        const std::string target = savecopytarget(entry.fileName().toStdString());
        if (!target.empty() && ours(target) && QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

bool folderexists(const std::string &path)
{
    return QFileInfo(qpath(path)).isDir();
}

std::optional<std::vector<std::string>> listsubfolders(const std::string &path)
{
    QDir dir(qpath(path));
    if (!dir.exists() || !dir.isReadable())
        return std::nullopt;
    std::vector<std::string> names;
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    names.reserve(std::size_t(entries.size()));
    for (const QString &entry : entries)
        names.push_back(entry.toStdString());
    return names;
}

std::optional<std::vector<std::string>> listfiles(const std::string &path, const std::string &suffix)
{
    QDir dir(qpath(path));
    if (!dir.exists() || !dir.isReadable())
        return std::nullopt;
    std::vector<std::string> names;
    const QString ending = qpath(suffix);
    const QStringList entries = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries)
        if (entry.endsWith(ending, Qt::CaseInsensitive))
            names.push_back(entry.toStdString());
    return names;
}

std::optional<std::string> findincasefolder(const std::string &folder, const std::string &name)
{
    const std::string exact = joinpath(folder, name);
    if (QFileInfo::exists(qpath(exact)))
        return exact;
    QDir dir(qpath(folder));
    const QString wanted = qpath(name);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return joinpath(folder, entry.toStdString());
    return std::nullopt;
}

std::string joinpath(const std::string &folder, const std::string &name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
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
