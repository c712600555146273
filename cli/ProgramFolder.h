#pragma once

#include <filesystem>

namespace cuesmith {

// The folder of the running program itself (/proc/self/exe), never anything the user passes: where
// it finds the files of its own install.
std::filesystem::path ProgramFolder();

// The program's own message catalogues: where the install puts them as seen from bin or from the
// sync program's folder (InstallLayout.h), or the build folder's share/locale.
std::filesystem::path CatalogueFolder();

}  // namespace cuesmith
