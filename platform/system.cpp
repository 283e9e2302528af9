#include "platform/system.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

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
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath().toStdString();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
}

namespace
{

std::function<bool(const std::string &)> desktopopener;

} // namespace

bool opendesktopaddress(const std::string &url)
{
    if (desktopopener)
        return desktopopener(url);
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

bool opendesktopfile(const std::string &path)
{
    return opendesktopaddress(QUrl::fromLocalFile(QString::fromStdString(path)).toString().toStdString());
}

void setdesktopopener(std::function<bool(const std::string &url)> opener)
{
    desktopopener = std::move(opener);
}
