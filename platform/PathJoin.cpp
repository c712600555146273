#include "platform/PathJoin.h"

namespace cuesmith {

QByteArray JoinPath(const QByteArray& folder, const QByteArray& name)
{
    if (folder.endsWith('/')) return folder + name;
    return folder + '/' + name;
}

}  // namespace cuesmith
