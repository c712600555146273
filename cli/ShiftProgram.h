#pragma once

#include "cli/TextOutput.h"

#include <string>
#include <vector>

namespace cuesmith {

// cuesmith-shift once the locale is set: parses the arguments after the program name, runs them
// (RunCommand) and reports a usage error on err as "cuesmith-shift: message" followed by a pointer
// to --help. Returns the exit status (ExitStatus).
int RunShiftProgram(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err);

}  // namespace cuesmith
