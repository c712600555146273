#pragma once

#include <QByteArray>
#include <QStringList>

namespace cuesmith {

// The mount points, in the order listed and each once, of the file systems in a mount table (the
// text of /proc/self/mounts) that hold real files; run-time and kernel file systems (proc, sysfs,
// tmpfs, cgroup and the like) are left out. Escaped characters ("\040" for a space) are decoded.
QStringList RealFileSystemMounts(const QByteArray& mountTable);

}  // namespace cuesmith
