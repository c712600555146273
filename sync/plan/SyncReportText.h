#pragma once

#include "sync/plan/SyncFinding.h"

#include <string>

namespace cuesmith {

// What a sync found, in the user's language, as the line after "cuesmith-shift: film.sub: " says
// it: the offset in frames rounded half to even and in seconds to the hundredth, the rate the input
// was timed for (the film's over the ratio) and the film's, the score and the next best.
//   "-37 frames (-1.54 s), rate 25 -> 24000/1001, score 0.31 (next 0.12), confidence 9.4"
// On a frames-only clock no rate is known, and the ratio is said of the frames:
//   "+12 frames (no frame rate), frames x 1, score 0.91 (next 0.08), confidence 12.3"
// Throws as OffsetFrames.
std::string FoundText(const SyncFinding& finding);

// Why nothing was written, in the user's language:
//   "no confident match with film.mkv (score 0.27); nothing written".
std::string RefusalText(const std::string& referenceName, double score);

}  // namespace cuesmith
