#include "EnterFolder.h"

#include "InOutErrors.h"
#include "LocalPath.h"

#include <QDir>

#include <filesystem>
#include <system_error>

namespace cuesmith {

QString EnterFolder(const QString& folder)
{
    std::error_code error;
    std::filesystem::current_path(std::filesystem::path(LocalPath(folder)), error);
    // The error is the system's errno.
    if (error) ThrowInOutError(error.value());
    return QDir::currentPath();
}

}  // namespace cuesmith
