#include "cli/ProgramFolder.h"

#include <system_error>

namespace cuesmith {

namespace fs = std::filesystem;

fs::path ProgramFolder()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path CatalogueFolder()
{
    const fs::path above = ProgramFolder().parent_path();
    std::error_code ignored;
    for (const fs::path& prefix : {above, above.parent_path()}) {
        const fs::path folder = prefix / "share" / "locale";
        if (fs::is_directory(folder, ignored)) return folder;
    }
    return above / "share" / "locale";
}

}  // namespace cuesmith
