#include "platform/system.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cstdlib>
#include <memory>
#include <utility>

systemstate systemkept;
std::string &exefilename = systemkept.exefilename;
std::string &programfolder = systemkept.programfolder;

void resetsystemstate()
{
    systemkept = systemstate{};
}

std::string programfilepath()
{
    // The file system's own bytes: Qt has no path for a program in a folder
    // whose name is no UTF-8 (it answers none).
    if (char *resolved = ::realpath("/proc/self/exe", nullptr)) {
        std::string path = resolved;
        std::free(resolved);
        return path;
    }
    if (QCoreApplication::instance())
        return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    return {};
}

namespace
{

std::function<bool(const std::string &)> desktopopener;

void opendesktopurl(const QUrl &url, std::function<void()> whennoprogram)
{
    if (desktopopener) {
        if (!desktopopener(url.toString().toStdString()) && whennoprogram)
            whennoprogram();
        return;
    }
    // Qt's own opening starts the opener and forgets it, so a desktop with no
    // program for the file or page would leave the user with nothing to see.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (whennoprogram)
            whennoprogram();
        return;
    }
    // Without a parent: a viewer the opener waits for may outlive the
    // organiser, which must not end it on the way out.
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    // What the opener or the viewer says goes to the organiser's own
    // terminal, as a program started from the desktop would; none of it is kept.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    const auto failed = std::make_shared<std::function<void()>>(std::move(whennoprogram));
    QObject::connect(process, &QProcess::finished, process, [process, failed](int status, QProcess::ExitStatus how) {
        // A failing opener says so by its status (no method, the
        // file missing, the program failed); one killed says nothing.
        if (how == QProcess::NormalExit && status != 0 && *failed)
            (*failed)();
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        if (*failed)
            (*failed)();
        process->deleteLater();
    });
    process->start();
}

} // namespace

void opendesktopfile(const std::string &path, std::function<void()> whennoprogram)
{
    // A path that is no UTF-8 has no QString: its URL carries its bytes, each
    // percent-encoded, as a file URL may.
    const QUrl url =
        isutf8text(path)
            ? QUrl::fromLocalFile(QString::fromStdString(path))
            : QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"), QUrl::StrictMode);
    opendesktopurl(url, std::move(whennoprogram));
}

bool openwebpage(const std::string &address, std::function<void()> whennobrowser)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty())
        return false;
    opendesktopurl(url, std::move(whennobrowser));
    return true;
}

void setdesktopopener(std::function<bool(const std::string &url)> opener)
{
    desktopopener = std::move(opener);
}
