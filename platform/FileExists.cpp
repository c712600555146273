/*
 * Tests what stat finds at a byte path; links are followed, so a link to a file counts as a file.
 */
#include "platform/FileExists.h"

#include <sys/stat.h>

namespace cuesmith {

bool FileExists(const QByteArray& path)
{
    struct stat status {};
    return !path.isEmpty() && stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool FolderExists(const QByteArray& path)
{
    struct stat status {};
    return !path.isEmpty() && stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace cuesmith
