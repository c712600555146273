#pragma once

#include "cli/TextOutput.h"

#include <string>
#include <vector>

namespace cuesmith {

// cuesmith-shift-sync, which cuesmith-shift hands its --sync-to command lines to (StartSync):
// parses the same arguments and runs them (RunSyncCommand); with WindowAnswerOption first, gives
// the window its answer instead (RunWindowAnswer).
int RunSyncProgram(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err);

}  // namespace cuesmith
