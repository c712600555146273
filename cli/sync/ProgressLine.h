#pragma once

#include "cli/TextOutput.h"

#include <functional>
#include <string>

namespace cuesmith {

// How much of name has been read, shown on err as one line that updates itself
// ("cuesmith-shift: film.mkv: 42% read") and is wiped when done; nothing when standard error is not
// a terminal, so that logs and pipes get no progress. Takes the fraction done, from 0 to 1.
std::function<void(double)> ProgressOn(TextOutput& err, const std::string& name);

}  // namespace cuesmith
