#include "platform/userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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
// user could place there (a lock file, a socket) would speak for our program.
bool ourswithoutotherwriters(const QString &folder)
{
    struct stat status;
    return ::stat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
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
    const auto useronly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const QString &own : {QDir::tempPath() + QStringLiteral("/orvane-") + QString::number(getuid()),
                               QDir::homePath() + QStringLiteral("/.orvane-run")}) {
        if (QDir().mkpath(own))
            QFile::setPermissions(own, useronly);
        const QFileInfo info(own);
        if (info.isDir() && !info.isSymLink() && info.ownerId() == getuid() &&
            (info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                   QFileDevice::WriteOther)) == 0)
            return own.toStdString();
    }
    return QDir::homePath().toStdString();
}
