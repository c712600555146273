#pragma once

#include <cstddef>

namespace cuesmith {

// Where a rewrite puts its output bytes. The rewriter fills a block that the sink lends and hands it
// back whole; the sink may still be writing that block out while the rewriter fills the next one,
// which is why the sink, not the rewriter, owns the blocks.
class ByteSink {
public:
    // A block holds BlockSize + BlockSlack bytes. The rewriter hands a block back once it has
    // filled BlockSize bytes or more: the slack is room for what its last step wrote past that, and
    // for whole-word stores that overshoot what they mean to write.
    static constexpr std::size_t BlockSize = std::size_t{1} << 20;
    static constexpr std::size_t BlockSlack = 128;

    // The block to fill next; it is the rewriter's until it is handed back with Take.
    virtual char* Block() = 0;

    // Takes the first size bytes of the block lent last.
    virtual void Take(std::size_t size) = 0;

protected:
    ~ByteSink() = default;
};

}  // namespace cuesmith
