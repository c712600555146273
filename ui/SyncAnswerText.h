#pragma once

#include "conversion/retiming/FrameRate.h"
#include "ui/SyncFinding.h"

#include <QString>

namespace cuesmith {

// A frame rate as people say it: at most three decimals, without trailing zeros, with the given
// decimal separator.   25 -> "25"     24000/1001 -> "23.976"     30000/1001 -> "29.97"
QString SpokenRate(const FrameRate& rate, char separator);

// What the sync found, in words read once, on two lines (CR LF between them, as in every box): how late or early the subtitles are and
// the rate they were made for against the film's, then how sure the match is:
//   "The subtitles are 2.50 s late (60 frames) and were made for 25 frames a second; the film runs
//    at 23.976."
//   "Match score 0.88 (the next best offset scores 0.10)."
QString SyncFindingText(const SyncFinding& finding, char separator);

}  // namespace cuesmith
