#include "platform/volumes.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

namespace
{

std::function<std::vector<mountedvolume>()> volumesource;

// /sys/block/<disk>/removable for the device /dev/<disk><partition>.
bool blockdeviceremovable(const QByteArray &device)
{
    if (!device.startsWith("/dev/"))
        return false;
    QByteArray disk = device.mid(5);
    while (!disk.isEmpty()) {
        QFile flag(QStringLiteral("/sys/block/") + QString::fromLocal8Bit(disk) + QStringLiteral("/removable"));
        if (flag.open(QIODevice::ReadOnly))
            return flag.read(1) == "1";
        disk.chop(1);
    }
    return false;
}

std::vector<mountedvolume> systemvolumes()
{
    std::vector<mountedvolume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady())
            continue;
        const QString root = storage.rootPath();
        mountedvolume volume;
        volume.root = root.toStdString();
        volume.name = storage.name().isEmpty() ? QDir(root).dirName().toStdString() : storage.name().toStdString();
        if (volume.name.empty())
            volume.name = volume.root;
        volume.removable = root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/run/media/")) ||
                           blockdeviceremovable(storage.device());
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

} // namespace

std::vector<mountedvolume> mountedvolumes()
{
    return volumesource ? volumesource() : systemvolumes();
}

void setvolumesource(std::function<std::vector<mountedvolume>()> source)
{
    volumesource = std::move(source);
}
