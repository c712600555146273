/*
 * Tests RatePercentText, which writes the speed change from an input rate to an output rate as a
 * percent, using the decimal separator in FormatSettings. Also tests RateConversionHeaderText,
 * which gives the tidied output rate only when the typed shift is exactly the text RatePercentText
 * would produce.
 */
#include "conversion/retiming/RateConversion.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace cuesmith {
namespace {

TEST(RatePercentText, GivesTheWorkedPercentages)
{
    // 23.976/25 - 1 is -0.04096, which gives -4.096%. Repeating fractions come out to 15
    // significant digits, as in 4.16666666666667%.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"25", "23.976", "-4.096%"},
        {"23.976", "25", "4.27093760427094%"},
        {"24", "25", "4.16666666666667%"},
        {"25", "29.97", "19.88%"},
        {"25", "25", "0%"},
        {"23.976", " 23.976 ", "0%"},
    };
    for (const auto& [in, out, percent] : cases) {
        SCOPED_TRACE(in + " -> " + out);
        EXPECT_EQ(RatePercentText(in, out), percent);
    }
}

TEST(RatePercentText, FailsOnZeroOrANonNumberRate)
{
    // A zero input rate, including "-." read as zero, divides by zero, and 0/0 is an invalid
    // operation. A text that is not a number is reported before either of these.
    EXPECT_THROW(RatePercentText("0", "25"), EZeroDivide);
    EXPECT_THROW(RatePercentText("-.", "25"), EZeroDivide);
    EXPECT_THROW(RatePercentText("0", "0"), EInvalidOp);
    EXPECT_THROW(RatePercentText("25", "fast"), EConvertError);
    EXPECT_THROW(RatePercentText("0", "x"), EConvertError);
    try {
        RatePercentText("a", "b");
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'a' is not a valid floating point value");  // the input rate is read first
    }
}

TEST(RatePercentText, ReadsAndWritesTheSeparatorOfTheSettings)
{
    const char saved = FormatSettings.DecimalSeparator;
    FormatSettings.DecimalSeparator = ',';
    const std::string percent = RatePercentText("25", "23,976");
    // FormatSettings is shared by other tests, so it is restored before the check.
    FormatSettings.DecimalSeparator = saved;
    EXPECT_EQ(percent, "-4,096%");
}

TEST(RateConversionHeaderText, OnlyTheWindowsOwnPercentageIsARateConversion)
{
    struct Case {
        std::string in;
        std::string out;
        std::string shift;
        std::optional<std::string> header;
    };
    // The header is the output rate tidied, so "029.970" becomes "29.97". Any other spelling of
    // the shift, even one of the same value, gives no header. Missing, unreadable or zero rates,
    // and an overflowing percentage, also give no header and throw nothing.
    const Case cases[] = {
        {"25", "23.976", "-4.096%", "23.976"},
        {"23.976", "25", "4.27093760427094%", "25"},
        {"24", "25", "4.16666666666667%", "25"},
        {"25", "25", "0%", "25"},
        {"25", "029.970", "19.88%", "29.97"},
        // Typed over by hand, even to the same value.
        {"25", "23.976", "-4.096 %", std::nullopt},
        {"25", "23.976", "-4.0960%", std::nullopt},
        {"25", "23.976", "-4%", std::nullopt},
        {"25", "23.976", "25", std::nullopt},
        // No rates to convert between.
        {"", "23.976", "-4.096%", std::nullopt},
        {"25", "", "-4.096%", std::nullopt},
        {"25", "fast", "-4.096%", std::nullopt},
        {"0", "25", "0%", std::nullopt},
        {"0", "0", "0%", std::nullopt},
        {"1e-4940", "1e4932", "0%", std::nullopt},  // the percentage overflows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in + " " + c.out + " " + c.shift);
        EXPECT_EQ(RateConversionHeaderText(c.in, c.out, c.shift), c.header);
    }
}

// The header always uses a full stop. A shift typed with a full stop no longer matches the
// computed "-4,096%" once the settings use a comma.
TEST(RateConversionHeaderText, WritesTheHeaderRateWithAFullStopWhateverTheSeparator)
{
    const char saved = FormatSettings.DecimalSeparator;
    FormatSettings.DecimalSeparator = ',';
    const auto header = RateConversionHeaderText("25", "23,976", "-4,096%");
    const auto typedWithAFullStop = RateConversionHeaderText("25", "23.976", "-4.096%");
    FormatSettings.DecimalSeparator = saved;
    EXPECT_EQ(header, "23.976");
    EXPECT_EQ(typedWithAFullStop, std::nullopt);
}

}  // namespace
}  // namespace cuesmith
