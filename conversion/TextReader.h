#pragma once

#include "conversion/rewrite/Utf16Text.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace cuesmith {

// Reads a subtitle text in blocks as the rewrite takes it: 8-bit text as it is, UTF-16 text
// (selected by its byte-order mark alone) narrowed (Utf16Text).
class TextReader {
public:
    // Reads the first bytes, enough to tell the encoding. Throws EInOutError naming the input.
    TextReader(int descriptor, std::span<char> block);

    // The next block of text, narrowed for UTF-16; empty at the end of the input.
    std::span<const char> Next();

    // Of UTF-16 text: its byte-order mark and the narrowing that the output widens back.
    std::string_view Mark() const { return mark_; }
    Utf16Text* Utf16() { return utf16_ ? &*utf16_ : nullptr; }

private:
    std::size_t Read(std::size_t offset);

    const int descriptor_;
    const std::span<char> block_;
    std::optional<Utf16Text> utf16_;
    std::string_view mark_;
    // The first block, read by the constructor, until Next hands it out.
    std::span<const char> first_;
};

}  // namespace cuesmith
