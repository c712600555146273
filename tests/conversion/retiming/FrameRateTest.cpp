/*
 * Tests ReadFrameRate, which reads either an "n/d" fraction or a decimal with the given separator
 * into an exact lowest-terms fraction. On failure it throws EConvertError, and the message names
 * the text and the reason.
 */
#include "conversion/retiming/FrameRate.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace cuesmith {
namespace {

TEST(ReadFrameRate, ReadsFractionsAndDecimalTextsExactly)
{
    struct Case {
        std::string text;
        char separator;
        std::uint64_t numerator;
        std::uint64_t denominator;
    };
    // Decimals are read exactly, so 23.976 is 23976/1000, which reduces to 2997/125. Exponents,
    // surrounding spaces and a plus sign are allowed on decimals only. Nineteen fraction digits
    // still fit, since 10^19 is below UINT64_MAX.
    const Case cases[] = {
        {"25", '.', 25, 1},
        {"23.976", '.', 2997, 125},
        {"29.97", '.', 2997, 100},
        {"60.", '.', 60, 1},
        {"0.5", '.', 1, 2},
        {"2.5E1", '.', 25, 1},
        {" +25 ", '.', 25, 1},
        {"23,976", ',', 2997, 125},
        {"24000/1001", '.', 24000, 1001},
        {"30000/1001", ',', 30000, 1001},
        {"50/2", '.', 25, 1},
        {"007/1", '.', 7, 1},
        {"18446744073709551615/1", '.', UINT64_MAX, 1},
        {"1/18446744073709551615", '.', 1, UINT64_MAX},
        {"0.0000000000000000001", '.', 1, 10000000000000000000u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const FrameRate rate = ReadFrameRate(c.text, c.separator);
        EXPECT_EQ(rate.Numerator(), c.numerator);
        EXPECT_EQ(rate.Denominator(), c.denominator);
    }
    EXPECT_EQ(ReadFrameRate("24000/1001", '.').Value(), 24000.0L / 1001.0L);
}

TEST(ReadFrameRate, RefusesWithTheReason)
{
    // There are three reasons for refusal. A syntax error includes a space or sign on a fraction,
    // or a comma when the separator is '.'. A zero or negative value is refused as not above zero.
    // A side past 64 bits is too precise: 1e20 and 10^20 pass UINT64_MAX (about 1.8e19), and
    // 25.000000000000000001 needs a numerator of 25*10^18+1.
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "'abc' is not a frame rate"},
        {"", "'' is not a frame rate"},
        {"25/", "'25/' is not a frame rate"},
        {"/2", "'/2' is not a frame rate"},
        {"1.5/2", "'1.5/2' is not a frame rate"},
        {"-24000/1001", "'-24000/1001' is not a frame rate"},
        {"24000/1001/2", "'24000/1001/2' is not a frame rate"},
        {" 25/1", "' 25/1' is not a frame rate"},
        {"23,976", "'23,976' is not a frame rate"},
        {"0", "'0' is not a frame rate above zero"},
        {"-0", "'-0' is not a frame rate above zero"},
        {".", "'.' is not a frame rate above zero"},
        {"-25", "'-25' is not a frame rate above zero"},
        {"24000/0", "'24000/0' is not a frame rate above zero"},
        {"0/1001", "'0/1001' is not a frame rate above zero"},
        {"18446744073709551616/1", "'18446744073709551616/1' is too precise to be read exactly"},
        {"1e20", "'1e20' is too precise to be read exactly"},
        {"0.00000000000000000001", "'0.00000000000000000001' is too precise to be read exactly"},
        {"25.000000000000000001", "'25.000000000000000001' is too precise to be read exactly"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            ReadFrameRate(text, '.');
            ADD_FAILURE() << "read";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace cuesmith
