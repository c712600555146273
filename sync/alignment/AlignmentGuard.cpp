/*
 * Accepts an alignment when its chosen match's Confidence reaches MinimumConfidence.
 */
#include "sync/alignment/AlignmentGuard.h"

namespace cuesmith {

bool IsConfident(const Alignment& alignment)
{
    return alignment.Best().Confidence >= MinimumConfidence;
}

}  // namespace cuesmith
