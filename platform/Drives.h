#pragma once

#include <QString>
#include <QStringList>

namespace cuesmith {

// The drives a drive selector offers, each as the root folder of its file system: on Windows the
// drive letters ("C:/"), elsewhere "/" and the mounted volumes that hold real files.
QStringList AvailableDrives();

// The drive among drives that holds the folder: the longest one that is the folder or lies above
// it; the empty text when none does.
QString DriveOf(const QString& folder, const QStringList& drives);

}  // namespace cuesmith
