#include "cli/sync/SyncProgram.h"

#include "cli/CommandLine.h"
#include "cli/ProgramTexts.h"
#include "cli/ShiftCommand.h"
#include "cli/sync/SyncCommand.h"

namespace cuesmith {

int RunSyncProgram(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err)
{
    const CommandLine line = ParseCommandLine(arguments);
    if (!line.SyncTo) throw UsageError(std::string("only --sync-to is carried out by ") + SyncProgramName);
    return RunSyncCommand(line, out, err);
}

int RefuseDirectRun(const std::vector<std::string>&, TextOutput&, TextOutput& err)
{
    err.Write(std::string(SyncProgramName) + ": is run by " + ProgramName + ": use " + ProgramName +
              " --sync-to FILM INPUT OUTPUT (see " + ProgramName + " --help)\n");
    return ExitUsage;
}

}  // namespace cuesmith
