#pragma once

#include <string>

namespace cuesmith::testing {

// The UTF-8 text in UTF-16 of either byte order, without a byte-order mark: the tests' independent
// encoder, to compare a UTF-16 conversion with the conversion of the same text in UTF-8.
std::string Utf16Of(const std::string& utf8, bool bigEndian);

}  // namespace cuesmith::testing
