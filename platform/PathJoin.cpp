/*
 * Joins and splits byte paths on "/" without converting them to text.
 */
#include "platform/PathJoin.h"

namespace cuesmith {

QByteArray JoinPath(const QByteArray& folder, const QByteArray& name)
{
    if (folder.endsWith('/')) return folder + name;
    return folder + '/' + name;
}

QByteArray FileNameOf(const QByteArray& path)
{
    // With no "/", lastIndexOf gives -1 and the whole path comes back.
    return path.mid(path.lastIndexOf('/') + 1);
}

}  // namespace cuesmith
