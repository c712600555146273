#include "cli/SyncCommand.h"

namespace cuesmith {

// The build without the sync libraries (CUESMITH_SYNC=OFF).
int RunSyncCommand(const CommandLine&, TextOutput&, TextOutput&)
{
    throw UsageError("--sync-to: this cuesmith-shift was built without sync to the film");
}

}  // namespace cuesmith
