#pragma once

#include <cstdint>

namespace cuesmith {

// Line numbers of a text that passes in blocks. A line ends at a LF, or at a CR in a text whose
// lines end with a CR alone: the count of either, whichever is greater, so CR LF counts once.
class LineCounter {
public:
    // The block from begin to end has passed.
    void Passed(const char* begin, const char* end);

    // The line, counted from 1, of the byte at `at` in the block that begins at begin and has not
    // passed yet.
    std::uint64_t LineAt(const char* begin, const char* at) const;

private:
    std::uint64_t lineFeeds_ = 0;
    std::uint64_t carriageReturns_ = 0;
};

}  // namespace cuesmith
