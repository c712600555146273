#include "PathJoin.h"

namespace cuesmith {

QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.endsWith('/')) return folder + name;
    return folder + '/' + name;
}

}  // namespace cuesmith
