#pragma once

#include <string_view>

namespace cuesmith {

enum class ReferenceKind { Film, SubRip, MicroDvd, OtherText };

// How many of a reference's first bytes its kind is judged on.
inline constexpr std::size_t SniffedBytes = 4096;

// What a reference is from its first bytes (up to SniffedBytes) and whether its name ends in
// ".srt" (in any case), which makes it SubRip. A UTF-16 text (by its byte-order mark) is judged on
// its characters, as a conversion reads it; a UTF-8 mark is passed over. MicroDVD: its first
// character that is not blank is "{". SubRip: "-->" in text without a zero byte. OtherText: text
// (printable bytes, tabs and line ends, or UTF-16) that is neither, and bytes that are all zero,
// which no film begins with; such a reference is no film, and FFmpeg is never asked to read it (a
// playlist would have it open other files). Anything else: a film.
ReferenceKind KindOf(std::string_view start, bool namedSrt);

// Whether path's name ends in ".srt", in any case.
bool IsNamedSrt(std::string_view path);

}  // namespace cuesmith
