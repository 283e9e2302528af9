#include "platform/userfolders.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::string locationorhome(QStandardPaths::StandardLocation location)
{
    QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty())
        path = QDir::homePath();
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.toStdString();
}

// A folder that is ours and that no one else may write to: anything another
// user could place there (a lock file, a socket) would speak for our program,
// and so would a file made there that its default ACL lets another write.
bool ourswithoutotherwriters(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat status;
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 && !newfilesletotherswrite(path.toStdString());
}

// Our folder at the path, made user-only. The path is looked at before
// anything is done to it and never followed: a link or anything else planted
// there is passed over, not changed (its target keeps its permissions).
bool ownuseronlyfolder(const std::string &path)
{
    if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    // Checked on the folder itself, through the descriptor: what is checked is
    // what is made user-only.
    const bool ours = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
                      ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0 || ::fchmod(fd, S_IRWXU) == 0);
    ::close(fd);
    return ours;
}

} // namespace

std::string userdatalocation()
{
    return locationorhome(QStandardPaths::GenericDataLocation);
}

std::string userhomelocation()
{
    return QDir::homePath().toStdString();
}

std::string userdocumentslocation()
{
    return locationorhome(QStandardPaths::DocumentsLocation);
}

std::string userruntimefolder()
{
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && ourswithoutotherwriters(runtime))
        return runtime.toStdString();
    // Our own folder in the temp folder, used only when it is ours and user-only;
    // a folder someone else made there is passed over for one in the home folder.
    for (const QString &own : {QDir::tempPath() + QStringLiteral("/orvane-") + QString::number(getuid()),
                               QDir::homePath() + QStringLiteral("/.orvane-run")})
        if (ownuseronlyfolder(QFile::encodeName(own).toStdString()))
            return own.toStdString();
    return QDir::homePath().toStdString();
}
