#pragma once

#include "ShiftFrames.h"

#include <cstddef>
#include <optional>

namespace cuesmith {

class ShiftRule;

// Rewrites a regular input file, read from its start, into a regular output file with two threads
// that take alternate blocks: each reads its block, rewrites it and writes the result, so that a
// block's bytes stay in the cache of the core that works on them, and the two cores share the work
// instead of passing every byte from one to the other.
//
// A block's part of the rewrite starts just after its first "}", where no tag can be open whatever
// came before; the bytes up to there end the rewrite of the blocks before it. The results are
// written in the order of the file, and only up to the input's end: a byte 26 drops whatever was
// rewritten beyond it. A failure is the first one in the order of the file, as a rewrite from start
// to end would meet it.
//
// Returns nothing, having read and written nothing, when either file is not a regular file, the
// input is no larger than one block, or no second thread can be had: the caller then rewrites the
// file itself.
std::optional<TagCounts> RewriteInAlternateBlocks(int input, int output, const ShiftRule& rule, std::size_t blockSize);

}  // namespace cuesmith
