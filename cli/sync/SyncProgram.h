#pragma once

#include "cli/TextOutput.h"

#include <string>
#include <vector>

namespace cuesmith {

// cuesmith-shift-sync as cuesmith-shift starts it (StartSync), for a command line with --sync-to:
// parses the same arguments and runs them (RunSyncCommand). A command line without --sync-to,
// which cuesmith-shift never hands over, is a UsageError.
int RunSyncProgram(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err);

// cuesmith-shift-sync run by itself, under its own name: says on err that cuesmith-shift runs it,
// whatever the arguments, and returns ExitUsage.
//   "cuesmith-shift-sync: is run by cuesmith-shift: use cuesmith-shift --sync-to FILM INPUT OUTPUT ..."
int RefuseDirectRun(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err);

}  // namespace cuesmith
