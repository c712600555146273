#pragma once

#include <QByteArray>

namespace cuesmith {

// Whether an ordinary file (not a folder) is at the path, given as the file system's bytes; the
// empty path never holds one.
bool FileExists(const QByteArray& path);

// Whether a folder is at the path, given as the file system's bytes.
bool FolderExists(const QByteArray& path);

}  // namespace cuesmith
