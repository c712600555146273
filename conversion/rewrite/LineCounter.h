#pragma once

#include <cstdint>

namespace cuesmith {

// Line numbers of a text that passes in blocks. A line ends at a CR LF, a LF or a lone CR, also
// where one text mixes them: every LF and every CR count, less each CR LF, which counts once.
class LineCounter {
public:
    // The block from begin to end has passed.
    void Passed(const char* begin, const char* end);

    // The line, counted from 1, of the byte at `at` in the block that begins at begin and has not
    // passed yet.
    std::uint64_t LineAt(const char* begin, const char* at) const;

private:
    std::uint64_t lineEnds_ = 0;
    // The last byte passed was a CR, which a LF at the next block's start joins.
    bool afterCarriageReturn_ = false;
};

}  // namespace cuesmith
