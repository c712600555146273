#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace cuesmith {

// A mounted file system: the folder it is mounted on and its type ("ext4", "proc", "NTFS").
struct MountedVolume {
    QString RootPath;
    QByteArray FileSystemType;
};

// The drives a drive selector offers, each as the root folder of its file system: the system's
// root ("/" or "C:/") first, then the other mounted volumes that hold real files.
QStringList AvailableDrives();

// The drives among mounted volumes: root first, then the root paths of the volumes whose file
// systems hold real files (run-time and kernel ones such as proc, sysfs, tmpfs and cgroup are left
// out), in the order given and each once.
QStringList DrivesAmong(const QString& root, const QList<MountedVolume>& volumes);

// The drive among drives that holds the folder: the longest one that is the folder or lies above
// it; the empty text when none does.
QString DriveOf(const QString& folder, const QStringList& drives);

}  // namespace cuesmith
