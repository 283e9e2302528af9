#include "platform/volumes.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

namespace
{

std::function<std::vector<mountedvolume>()> volumesource;

// The poll runs every second: the volumes are worked out again only when the
// kernel's mount table changed, which a drive put in or taken out does. Read
// afresh each time, the mount table was read thrice and every volume asked
// for its size and its label: half of what an idle program spent.
struct mounttablememo {
    std::string table;
    std::vector<mountedvolume> volumes;
    bool known = false;
};
mounttablememo memo;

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

std::vector<mountedvolume> readvolumes()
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

std::vector<mountedvolume> systemvolumes()
{
    std::string table = mounttable();
    if (memo.known && !table.empty() && table == memo.table)
        return memo.volumes;
    memo.volumes = readvolumes();
    memo.known = !table.empty();
    memo.table = std::move(table);
    return memo.volumes;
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

void forgetmountedvolumes()
{
    memo = {};
}
