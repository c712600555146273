/*
 * Lists the drives a selector offers: AvailableDrives passes Qt's valid, ready mounted volumes and
 * the system root to DrivesAmong, which drops run-time file system types and repeated paths.
 */
#include "platform/Drives.h"

#include <QDir>
#include <QSet>
#include <QStorageInfo>

namespace cuesmith {

namespace {

bool HoldsRealFiles(const QByteArray& type)
{
    // Made once; a type is left out only if its bytes are equal to one listed here, case included.
    static const QSet<QByteArray> runTimeTypes = {
        "autofs",    "binfmt_misc", "bpf",      "cgroup",     "cgroup2",   "configfs",     "debugfs",
        "devpts",    "devtmpfs",    "efivarfs", "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs", "fuse.snapfuse",
        "fusectl",   "hugetlbfs",   "mqueue",   "nsfs",       "overlay",   "proc",         "pstore",
        "ramfs",     "rpc_pipefs",  "securityfs", "selinuxfs", "squashfs", "sysfs",        "tmpfs",
        "tracefs",
    };
    return !runTimeTypes.contains(type);
}

}  // namespace

QStringList DrivesAmong(const QString& root, const QList<MountedVolume>& volumes)
{
    QStringList drives{root};
    for (const MountedVolume& volume : volumes) {
        // A volume mounted on the root, such as "/", is not added again after the root.
        if (HoldsRealFiles(volume.FileSystemType) && !drives.contains(volume.RootPath)) drives.append(volume.RootPath);
    }
    return drives;
}

QStringList AvailableDrives()
{
    QList<MountedVolume> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) volumes.append({volume.rootPath(), volume.fileSystemType()});
    }
    return DrivesAmong(QDir::rootPath(), volumes);
}

}  // namespace cuesmith
