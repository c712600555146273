/*
 * Wraps IntegerTextScanner for whole strings: bytes are fed in order and the first refused byte
 * ends the attempt with nothing. StrToInt turns nothing into an EConvertError, and IntToStr writes
 * with to_chars.
 */
#include "conversion/numbers/IntegerText.h"

#include "conversion/numbers/IntegerTextScanner.h"
#include "runtime/Exceptions.h"
#include "runtime/Translation.h"

#include <charconv>

namespace cuesmith {

std::optional<std::int32_t> TryStrToInt(const std::string& text)
{
    IntegerTextScanner scanner;
    for (const char byte : text) {
        if (!scanner.Feed(byte)) return std::nullopt;
    }
    return scanner.Value();
}

std::int32_t StrToInt(const std::string& text)
{
    if (const auto value = TryStrToInt(text)) return *value;
    throw EConvertError(Format(_("'%s' is not a valid integer value"), {text}));
}

std::string IntToStr(std::int64_t value)
{
    // 24 bytes hold any 64-bit value: at most 19 digits and a sign.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

}  // namespace cuesmith
