#include "sync/alignment/AlignmentGuard.h"

namespace cuesmith {

bool IsConfident(const Alignment& alignment)
{
    const RatioMatch& best = alignment.Best();
    return best.Score >= MinimumScore && best.Score - best.NextBestScore >= MinimumMargin;
}

}  // namespace cuesmith
