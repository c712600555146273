#pragma once

#include <QString>

#include <string>

namespace cuesmith {

// A path as the system's file calls take it: the bytes Qt uses for that name.
std::string LocalPath(const QString& path);

// Whether an ordinary file (not a folder) is at the path; the empty path never holds one.
bool FileExists(const QString& path);

}  // namespace cuesmith
