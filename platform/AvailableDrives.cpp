// The one place that knows how the system names its drives.
#include "Drives.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "MountTable.h"

#include <QFile>
#include <QFileInfo>
#endif

namespace cuesmith {

#ifdef _WIN32

QStringList AvailableDrives()
{
    QStringList drives;
    const DWORD letters = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (letters & (DWORD{1} << i)) drives.append(QString(QChar('A' + i)) + QStringLiteral(":/"));
    }
    return drives;
}

#else

QStringList AvailableDrives()
{
    QStringList drives{QStringLiteral("/")};
    QFile mountTable(QStringLiteral("/proc/self/mounts"));
    if (!mountTable.open(QIODevice::ReadOnly)) return drives;
    for (const QString& mountPoint : RealFileSystemMounts(mountTable.readAll())) {
        if (!drives.contains(mountPoint) && QFileInfo(mountPoint).isDir()) drives.append(mountPoint);
    }
    return drives;
}

#endif

}  // namespace cuesmith
