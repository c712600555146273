#pragma once

#include <QByteArray>

namespace cuesmith {

// Makes the folder (the file system's bytes) the process's current folder and returns the current
// folder as the system reports it (absolute, links resolved). Throws EInOutError when the folder
// cannot be entered, with the code of the system's error (InOutErrorCode): 2 "File not found" when
// it does not exist, 3 "Invalid filename" when it is no folder, 5 "File access denied" without
// permission.
QByteArray EnterFolder(const QByteArray& folder);

// The process's current folder as the system reports it; empty when it has been removed.
QByteArray CurrentFolder();

}  // namespace cuesmith
