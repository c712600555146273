#include "EnterFolder.h"

#include "Exceptions.h"

#include <QDir>

#include <filesystem>
#include <system_error>

namespace cuesmith {

namespace {

int InOutErrorCode(const std::error_code& error)
{
    if (error == std::errc::no_such_file_or_directory) return 2;
    if (error == std::errc::not_a_directory || error == std::errc::filename_too_long) return 3;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) return 5;
    return error.value();
}

}  // namespace

QString EnterFolder(const QString& folder)
{
    std::error_code error;
    std::filesystem::current_path(std::filesystem::path(folder.toStdU16String()), error);
    if (error) throw EInOutError(InOutErrorCode(error));
    return QDir::currentPath();
}

}  // namespace cuesmith
