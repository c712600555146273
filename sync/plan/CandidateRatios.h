#pragma once

#include "conversion/retiming/FrameRate.h"

#include <optional>
#include <vector>

namespace cuesmith {

// The ratios (input frames to film frames) that a wrong frame rate makes, in the order that wins
// ties: the one that the input's header rate and the film's rate imply, then 1, then 25, 24 and
// 30000/1001 against 24000/1001, 25 against 24, 25 and 24 against 30000/1001, each both ways; each in
// lowest terms and once. A ratio beyond 64 bits, which no real pair of rates makes, is left out.
std::vector<PositiveFraction> CandidateRatios(const FrameRate& film, const std::optional<FrameRate>& header);

}  // namespace cuesmith
