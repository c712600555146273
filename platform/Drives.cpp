/*
 * Finds the drive holding a folder: the longest drive that equals it or lies above it.
 */
#include "platform/Drives.h"

namespace cuesmith {

namespace {

bool Holds(const QString& drive, const QString& folder)
{
    if (folder == drive) return true;
    // The "/" keeps "/mnt/a" from holding "/mnt/ab".
    return folder.startsWith(drive.endsWith('/') ? drive : drive + '/');
}

}  // namespace

QString DriveOf(const QString& folder, const QStringList& drives)
{
    QString best;
    for (const QString& drive : drives) {
        if (Holds(drive, folder) && drive.size() > best.size()) best = drive;
    }
    return best;
}

}  // namespace cuesmith
