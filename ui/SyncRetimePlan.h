#pragma once

#include "conversion/retiming/RetimePlan.h"
#include "ui/SyncProgramFinding.h"

#include <cstdint>

namespace cuesmith {

// The sync's offset in whole frames of the film: rounded half to even, as cuesmith-shift --sync-to
// rounds it.
std::int64_t OffsetFrames(const SyncProgramFinding& finding);

// The re-timing that cuesmith-shift --sync-to makes of the same finding, so that the window's
// output is the command line's to the byte: f -> Ratio * f + OffsetFrames exactly, and a header
// line given the film's rate when it states another. These decisions are also written in
// cli/sync/SyncCommand.cpp, until they are one library that the window links as well.
RetimePlan SyncRetimePlan(const SyncProgramFinding& finding);

}  // namespace cuesmith
