#pragma once

#include <QByteArray>

namespace cuesmith {

// Files and folders named by the file system's bytes, for names that are no valid UTF-8 and that
// Qt's own file classes cannot name. Each throws when the system refuses.
void MakeLocalFolder(const QByteArray& path);
void WriteLocalFile(const QByteArray& path, const QByteArray& bytes);
QByteArray ReadLocalFile(const QByteArray& path);

}  // namespace cuesmith
