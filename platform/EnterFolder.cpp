/*
 * Changes and reads the process's current folder through std::filesystem, handing paths over as
 * raw bytes.
 */
#include "platform/EnterFolder.h"

#include "runtime/InOutErrors.h"

#include <filesystem>
#include <system_error>

namespace cuesmith {

QByteArray EnterFolder(const QByteArray& folder)
{
    std::error_code error;
    std::filesystem::current_path(std::filesystem::path(folder.toStdString()), error);
    // The error is the system's errno.
    if (error) ThrowInOutError(error.value());
    return CurrentFolder();
}

QByteArray CurrentFolder()
{
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    // On failure current_path gives an empty path, so the empty text comes back.
    return QByteArray::fromStdString(current.native());
}

}  // namespace cuesmith
