#include "cli/sync/SyncProgram.h"

#include "cli/CommandLine.h"
#include "cli/sync/SyncCommand.h"
#include "cli/sync/WindowAnswer.h"

namespace cuesmith {

int RunSyncProgram(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err)
{
    if (!arguments.empty() && arguments[0] == WindowAnswerOption) {
        return RunWindowAnswer({arguments.begin() + 1, arguments.end()}, out);
    }
    return RunSyncCommand(ParseCommandLine(arguments), out, err);
}

}  // namespace cuesmith
