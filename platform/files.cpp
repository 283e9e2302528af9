#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

bool writefileatomic(const std::string &path, const std::string &contents)
{
    if (writesfail)
        return false;
    QSaveFile file(qpath(path));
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

std::optional<std::string> readwholefile(const std::string &path, std::uint64_t limit)
{
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::uint64_t size = std::uint64_t(file.size());
    if (size > limit)
        return std::nullopt;
    // Straight into the string: no second copy of a file of megabytes.
    std::string contents(size, '\0');
    const qint64 read = file.read(contents.data(), qint64(size));
    if (read < 0 || file.error() != QFileDevice::NoError)
        return std::nullopt;
    contents.resize(std::size_t(read));
    return contents;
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

void setfilewritesfail(bool fail)
{
    writesfail = fail;
}
