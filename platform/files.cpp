#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

bool writesfail = false;

constexpr QFileDevice::Permissions useronlyfile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions useronlyfolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString qpath(const std::string &path)
{
    return QString::fromStdString(path);
}

} // namespace

linkedfile checklinkedfile(const std::string &path, std::string *target)
{
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return linkedfile::notalink;
    // The whole chain resolved: a link to a link ends where the last one points.
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        return linkedfile::refused;
    const std::string file(resolved);
    const std::size_t slash = file.find_last_of('/');
    const std::string folder = slash == 0 ? std::string("/") : file.substr(0, slash);
    const uid_t user = ::getuid();
    constexpr mode_t otherwriters = S_IWGRP | S_IWOTH;
    struct stat filestatus, folderstatus;
    if (::stat(file.c_str(), &filestatus) != 0 || !S_ISREG(filestatus.st_mode) || filestatus.st_uid != user ||
        (filestatus.st_mode & otherwriters) != 0)
        return linkedfile::refused;
    if (::stat(folder.c_str(), &folderstatus) != 0 || !S_ISDIR(folderstatus.st_mode) || folderstatus.st_uid != user ||
        (folderstatus.st_mode & otherwriters) != 0)
        return linkedfile::refused;
    if (target)
        *target = file;
    return linkedfile::safe;
}

bool writefileatomic(const std::string &path, const std::string &contents)
{
    if (writesfail)
        return false;
    // A file that is a link is written where it leads only when that place is
    // the user's alone; the new file then replaces the target, and the link
    // stays. Anywhere else the write would put our contents (a password hash)
    // where others can read or swap them: nothing is written.
    std::string target = path;
    if (checklinkedfile(path, &target) == linkedfile::refused)
        return false;
    QSaveFile file(qpath(target));
    // Unbuffered: the contents go to the file as they are, not first through
    // a copy in Qt's buffer (a full profile's data is megabytes).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    file.setPermissions(useronlyfile);
    // A buffered write would only fill Qt's buffer, and commit() does not
    // report a flush that failed (a full disk): the write and the flush are
    // checked here, so a save that did not reach the disk never replaces the
    // old file.
    if (file.write(contents.data(), qint64(contents.size())) != qint64(contents.size()) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool appendtofile(const std::string &path, const std::string &contents)
{
    if (writesfail)
        return false;
    QFile file(qpath(path));
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    if (!existed)
        file.setPermissions(useronlyfile);
    const bool written = file.write(contents.data(), qint64(contents.size())) == qint64(contents.size());
    return file.flush() && written;
}

int openregularfile(const std::string &path, std::uint64_t limit, std::uint64_t *size, filereadfailure *failure)
{
    auto refuse = [failure](filereadfailure reason) {
        if (failure)
            *failure = reason;
        return -1;
    };
    // Without blocking, so that a pipe or a device under the file's name
    // cannot hold the program in open(); then only a regular file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return refuse(filereadfailure::unreadable);
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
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
    const int fd = openregularfile(path, limit, &size, failure);
    if (fd < 0)
        return std::nullopt;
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
        if (!QDir().mkdir(folder) && !QDir(folder).exists())
            return false;
        QFile::setPermissions(folder, useronlyfolder);
    }
    return dir.exists();
}

bool fileexists(const std::string &path)
{
    const QFileInfo info(qpath(path));
    return info.exists() && info.isFile();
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
    // QSaveFile links its unnamed temporary as the target's name, ".", and
    // six random letters, then renames that over the target.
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
