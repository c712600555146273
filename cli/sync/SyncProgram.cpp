#include "cli/sync/SyncProgram.h"

#include "cli/CommandLine.h"
#include "cli/ProgramTexts.h"
#include "cli/ShiftCommand.h"
#include "cli/sync/SyncCommand.h"
#include "runtime/Translation.h"

namespace cuesmith {

int RunSyncProgram(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err)
{
    const CommandLine line = ParseCommandLine(arguments);
    if (!line.SyncTo) throw UsageError(Format(_("only --sync-to is carried out by %s"), {SyncProgramName}));
    return RunSyncCommand(line, out, err);
}

int RefuseDirectRun(const std::vector<std::string>&, TextOutput&, TextOutput& err)
{
    // TRANSLATORS: the program that starts this one; FILM, INPUT and OUTPUT as its usage names them.
    const std::string use = Format(_("is run by %1$s: use %1$s --sync-to FILM INPUT OUTPUT (see %1$s --help)"), {ProgramName});
    err.Write(std::string(SyncProgramName) + ": " + use + "\n");
    return ExitUsage;
}

}  // namespace cuesmith
