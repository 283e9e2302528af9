#include "platform/system.h"

#include <QCoreApplication>
#include <QFileInfo>

std::string exefilename;
std::string programfolder;

std::string programfilepath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath().toStdString();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
}
