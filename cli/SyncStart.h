#pragma once

#include "cli/TextOutput.h"

#include <string>
#include <vector>

namespace cuesmith {

// Hands a --sync-to command line over to the sync program (cuesmith-shift-sync), which replaces
// this process. The sync libraries (FFmpeg's with their codecs, WebRTC's, FFTW) take longer to load
// than a whole conversion takes, so only a sync loads them. Returns only when the sync program
// cannot be started (reported on err, ExitSomeFailed), or, in a build without sync, throws
// UsageError.
int StartSync(const std::vector<std::string>& arguments, TextOutput& err);

}  // namespace cuesmith
