#include "cli/SyncStart.h"

#include "cli/UsageError.h"
#include "runtime/Translation.h"

namespace cuesmith {

// The build without the sync libraries (CUESMITH_SYNC=OFF).
int StartSync(const std::vector<std::string>&, TextOutput&)
{
    throw UsageError(_("--sync-to: this cuesmith-shift was built without sync to the film"));
}

}  // namespace cuesmith
