#include "conversion/rewrite/LineCounter.h"

#include <algorithm>
#include <cstddef>

namespace cuesmith {

namespace {

// Every block of text passes here, so the loop is written for the vectorizer (the file is built
// with -O3): byte counters that cannot overflow within a run, added up after it. Every CR ends a
// line, and every LF but the one of a CR LF; whether the byte before the first was a CR is given.
std::uint64_t CountLineEnds(const char* begin, const char* end, bool afterCarriageReturn)
{
    if (begin == end) return 0;
    std::uint64_t ends = *begin == '\r' || (*begin == '\n' && !afterCarriageReturn);
    ++begin;
    constexpr std::size_t Run = 240;
    while (begin != end) {
        const std::size_t size = std::min<std::size_t>(Run, static_cast<std::size_t>(end - begin));
        unsigned char runEnds = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // Branch-free, so that the loop is vectorized.
            runEnds += static_cast<unsigned char>((begin[i] == '\r') | ((begin[i] == '\n') & (begin[i - 1] != '\r')));
        }
        ends += runEnds;
        begin += size;
    }
    return ends;
}

}  // namespace

void LineCounter::Passed(const char* begin, const char* end)
{
    if (begin == end) return;
    lineEnds_ += CountLineEnds(begin, end, afterCarriageReturn_);
    afterCarriageReturn_ = end[-1] == '\r';
}

std::uint64_t LineCounter::LineAt(const char* begin, const char* at) const
{
    return 1 + lineEnds_ + CountLineEnds(begin, at, afterCarriageReturn_);
}

}  // namespace cuesmith
