/*
 * Converts shown paths to the system's file-name bytes with Qt's encoding, and tests whether a
 * path holds an ordinary file.
 */
#include "LocalPath.h"

#include <QFile>
#include <QFileInfo>

namespace cuesmith {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace cuesmith
