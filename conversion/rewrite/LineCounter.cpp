#include "conversion/rewrite/LineCounter.h"

#include <algorithm>
#include <cstddef>

namespace cuesmith {

namespace {

struct LineEnds {
    std::uint64_t LineFeeds = 0;
    std::uint64_t CarriageReturns = 0;
};

// Every block of text passes here, so the loop is written for the vectorizer (the file is built
// with -O3): byte counters that cannot overflow within a run, added up after it.
LineEnds CountLineEnds(const char* begin, const char* end)
{
    constexpr std::size_t Run = 240;
    LineEnds ends;
    while (begin != end) {
        const std::size_t size = std::min<std::size_t>(Run, static_cast<std::size_t>(end - begin));
        unsigned char lineFeeds = 0;
        unsigned char carriageReturns = 0;
        for (std::size_t i = 0; i < size; ++i) {
            lineFeeds += begin[i] == '\n';
            carriageReturns += begin[i] == '\r';
        }
        ends.LineFeeds += lineFeeds;
        ends.CarriageReturns += carriageReturns;
        begin += size;
    }
    return ends;
}

}  // namespace

void LineCounter::Passed(const char* begin, const char* end)
{
    const LineEnds ends = CountLineEnds(begin, end);
    lineFeeds_ += ends.LineFeeds;
    carriageReturns_ += ends.CarriageReturns;
}

std::uint64_t LineCounter::LineAt(const char* begin, const char* at) const
{
    const LineEnds ends = CountLineEnds(begin, at);
    return 1 + std::max(lineFeeds_ + ends.LineFeeds, carriageReturns_ + ends.CarriageReturns);
}

}  // namespace cuesmith
