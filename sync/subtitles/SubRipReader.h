#pragma once

#include "sync/Spans.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace cuesmith {

// The cue times of a SubRip text ("00:01:02,500 --> 00:01:04,000"), in the file's order. Takes a
// UTF-8 byte order mark, CRLF line ends, "." for ",", and one to three digits after it or none.
// Throws ESubRipError "line N: not a cue time" for a line with "-->" that holds no two times.
std::vector<TimeSpan> ParseSubRipTimes(std::string_view text);

// The same from a file; throws EInOutError when it cannot be read.
std::vector<TimeSpan> ReadSubRipTimes(const std::filesystem::path& file);

}  // namespace cuesmith
