/*
 * Finds the running executable through /proc/self/exe and picks the message catalogue folder
 * relative to it.
 */
#include "cli/ProgramFolder.h"

#include "generated/InstallLayout.h"

#include <system_error>

namespace cuesmith {

namespace fs = std::filesystem;

fs::path ProgramFolder()
{
    std::error_code ignored;
    // On failure the error is swallowed and the path is empty, leaving an empty folder.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path CatalogueFolder()
{
    const fs::path program = ProgramFolder();
    const fs::path installed = (program / CUESMITH_CATALOGUES_FROM_BIN).lexically_normal();
    std::error_code ignored;
    for (const fs::path& folder : {installed, (program / CUESMITH_CATALOGUES_FROM_SYNC_PROGRAM).lexically_normal(),
                                   (program / CUESMITH_SHARE_IN_BUILD / "locale").lexically_normal()}) {
        // The first candidate that is an existing directory wins; if none exists, the installed
        // location is returned anyway.
        if (fs::is_directory(folder, ignored)) return folder;
    }
    return installed;
}

}  // namespace cuesmith
