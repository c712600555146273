#pragma once

#include "cli/TextOutput.h"

#include <string>

namespace cuesmith {

// Writes "cuesmith-shift: NAME: message" on err: what befell one file (or stream) of a run.
void Report(TextOutput& err, const std::string& name, const std::string& message);

}  // namespace cuesmith
