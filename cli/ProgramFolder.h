#pragma once

#include <filesystem>

namespace cuesmith {

// The folder of the running program itself (/proc/self/exe), never anything the user passes: where
// it finds the files of its own install.
std::filesystem::path ProgramFolder();

// The program's own share/locale: above the program's folder (bin, or the build folder), or above
// libexec/cuesmith for the sync program.
std::filesystem::path CatalogueFolder();

}  // namespace cuesmith
