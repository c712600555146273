#pragma once

#include <string_view>

namespace cuesmith {

// Byte 26 (Ctrl-Z) ends a subtitle text: what follows it is neither read nor copied.
inline constexpr char EndOfInput = 26;

// The UTF-8 byte-order mark that may stand before a file's first line.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace cuesmith
