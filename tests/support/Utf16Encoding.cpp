/*
 * Converts UTF-8 into UTF-16 bytes of either byte order without validating continuation bytes.
 * Each lead byte gives the length of its sequence, and its payload bits are combined with six bits
 * from each following byte. Code points beyond 16 bits become surrogate pairs.
 */
#include "tests/support/Utf16Encoding.h"

#include <cstdint>
#include <stdexcept>

namespace cuesmith::testing {

std::string Utf16Of(const std::string& utf8, bool bigEndian)
{
    std::string out;
    const auto put = [&](std::uint32_t unit) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        // In big-endian order the high byte comes first, otherwise the low byte does.
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // A lead byte below 0x80 means one byte, below 0xE0 two, below 0xF0 three, and anything
        // else four. A sequence running past the end throws.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + static_cast<std::size_t>(length) > utf8.size()) throw std::invalid_argument("cut UTF-8");
        // The mask keeps the lead's payload bits: 0xFF >> 3 gives 0x1F for two bytes, 0x0F for
        // three and 0x07 for four.
        std::uint32_t point = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        for (int k = 1; k < length; ++k) point = point << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<std::size_t>(length);
        if (point < 0x10000) {
            put(point);
        } else {
            // For U+10437, subtracting 0x10000 leaves 0x0437, which gives a high unit of 0xD800 +
            // 0x01 = 0xD801 and a low unit of 0xDC00 + 0x037 = 0xDC37.
            point -= 0x10000;
            put(0xD800 + (point >> 10));
            put(0xDC00 + (point & 0x3FF));
        }
    }
    return out;
}

}  // namespace cuesmith::testing
