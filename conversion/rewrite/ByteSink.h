#pragma once

#include <cstddef>
#include <span>

namespace cuesmith {

// Where a rewrite puts its output bytes: the rewriter fills the block that the sink lends and hands
// back the filled part, so that text between tags is copied once, straight into the output.
class ByteSink {
public:
    // The block to fill next; it is the rewriter's until it is handed back with Filled. Never
    // smaller than MinBlockSize.
    virtual std::span<char> Block() = 0;

    // The first size bytes of the block lent last are filled: the sink takes them.
    virtual void Filled(std::size_t size) = 0;

    // Room for the longest rewritten tag: "{", a 64-bit number with its sign, "}".
    static constexpr std::size_t MinBlockSize = 22;

protected:
    ~ByteSink() = default;
};

}  // namespace cuesmith
