#include "cli/sync/SyncProgram.h"

#include "cli/CommandLine.h"
#include "cli/sync/SyncCommand.h"

namespace cuesmith {

int RunSyncProgram(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err)
{
    return RunSyncCommand(ParseCommandLine(arguments), out, err);
}

}  // namespace cuesmith
