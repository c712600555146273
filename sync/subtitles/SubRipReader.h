#pragma once

#include "sync/Spans.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace cuesmith {

// A sync reads no more subtitle blocks or lines of a reference than this: some 70 times what a
// twelve-hour film has, and its times then take 16 MiB.
inline constexpr std::size_t MaxReferenceCues = std::size_t{1} << 20;

// A SubRip text that shows no subtitle block in this many bytes is none.
inline constexpr std::size_t FirstBlockWithin = std::size_t{64} << 10;

// Gives the next bytes of a text into data (at most size), 0 only at its end.
using ByteSource = std::function<std::size_t(char* data, std::size_t size)>;

// The cue times of a SubRip text, in the file's order, read as it streams: memory holds the times
// and a line's first bytes, whatever the text's size or its lines' length. A block is a line of
// digits followed by a times line ("00:01:02,500 --> 00:01:04,000", with anything after the end
// time, such as "X1:100 X2:600"); every other line is a subtitle's text, "-->" or not. Takes a
// UTF-8 byte-order mark, a UTF-16 text in either byte order (by its mark), CRLF line ends, "." for
// ",", one to three digits after it or none, and a "-" before a time before the film's start.
// Throws ESubRipError, the text following the file's name:
//   "line 12: not a cue time"             a block's first line of digits followed by a line with
//                                         "-->" that holds no two times
//   "has no SubRip subtitle block in its first 64 KiB"   "has no SubRip subtitle block"
//   "has more than 1048576 subtitle blocks"
// and what read throws.
std::vector<TimeSpan> ReadSubRipTimes(const ByteSource& read);

// The same of a text in memory.
std::vector<TimeSpan> ParseSubRipTimes(std::string_view text);

}  // namespace cuesmith
