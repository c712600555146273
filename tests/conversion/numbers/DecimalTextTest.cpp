/*
 * Tests reading decimal text into long double (TryStrToFloat, StrToFloat) and writing it with
 * FloatToStr, for an extended format whose significand has 64 bits and whose smallest denormal is
 * 2^-16445. Exact expected texts come from BigInteger arithmetic: Expand yields the decimal digits
 * of mantissa * 2^exponent, and HalfwayAbove, JustBelow and JustAbove build texts at or just
 * around rounding ties. Fixed tables cover the grammar, the exponent range, ties and long texts.
 * Grid tests use seeded pseudo-random values and compare against the C library's strtold_l and
 * snprintf under the "C" locale. A fixture switches FormatSettings.DecimalSeparator to a comma.
 */
#include "conversion/numbers/BigInteger.h"
#include "conversion/numbers/DecimalText.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <locale.h>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace cuesmith {
namespace {

// Equal as extended values, and zeros of the same sign.
bool SameExtended(long double a, long double b)
{
    // == alone treats 0 and -0 as equal, so the sign bit is compared as well.
    return a == b && std::signbit(a) == std::signbit(b);
}

// The leading decimal digits of mantissa * 2^exponent, generated digit by digit from the exact value:
// value = Digits[0].Digits[1..] * 10^Exponent; Exact when the digits shown are all there are.
struct Expansion {
    std::string Digits;
    std::int64_t Exponent = 0;
    bool Exact = false;

    std::string Text() const { return Digits.substr(0, 1) + "." + Digits.substr(1) + "E" + std::to_string(Exponent); }
};

Expansion Expand(const BigInteger& mantissa, std::int64_t binaryExponent, std::size_t maxDigits)
{
    Expansion result;
    // Estimates the decimal exponent as floor((bits - 1 + binaryExponent) * log10 2). The mantissa
    // must be non-zero, since with zero every trial digit is 0 and the loop below never ends.
    result.Exponent = static_cast<std::int64_t>(
        std::floor((static_cast<double>(mantissa.BitLength()) - 1 + static_cast<double>(binaryExponent)) * 0.30102999566398120));
    BigInteger numerator;
    BigInteger denominator;
    std::uint64_t digit = 0;
    // Corrects an estimate that is off by one. The leading digit is value / 10^Exponent, computed
    // exactly. A result of 10 or more raises the exponent, and 0 lowers it. For example, mantissa
    // 10 with exponent 0 is estimated at 10^0, gives a digit of 10, and is retried at 10^1, which
    // gives 1.
    for (;;) {
        numerator = mantissa;
        denominator = BigInteger(1);
        if (binaryExponent >= 0) numerator.ShiftLeft(static_cast<std::uint64_t>(binaryExponent));
        else denominator.ShiftLeft(static_cast<std::uint64_t>(-binaryExponent));
        if (result.Exponent >= 0) denominator.MultiplyByPowerOfTen(static_cast<std::uint64_t>(result.Exponent));
        else numerator.MultiplyByPowerOfTen(static_cast<std::uint64_t>(-result.Exponent));
        digit = numerator.DivideBy(denominator);
        if (digit >= 10) ++result.Exponent;
        else if (digit == 0) --result.Exponent;
        else break;
    }
    result.Digits += static_cast<char>('0' + digit);
    // Later digits come from the remainder left in numerator, multiplied by ten and divided again,
    // until maxDigits is reached or the remainder is zero.
    while (result.Digits.size() < maxDigits && !numerator.IsZero()) {
        numerator.MultiplyAdd(10, 0);
        result.Digits += static_cast<char>('0' + numerator.DivideBy(denominator));
    }
    result.Exact = numerator.IsZero();
    return result;
}

// The exact decimal text of mantissa * 2^exponent.
std::string ExactText(const BigInteger& mantissa, std::int64_t binaryExponent)
{
    // SIZE_MAX means digits are produced until the remainder is zero. This always ends, because
    // any value of the form m * 2^e has a finite decimal expansion.
    return Expand(mantissa, binaryExponent, SIZE_MAX).Text();
}

// Halfway between significand * 2^exponent and the next extended value up.
std::string HalfwayAbove(std::uint64_t significand, std::int64_t exponent)
{
    BigInteger twice(significand);
    // Computes (2s + 1) * 2^(exponent - 1), which equals s * 2^exponent plus half a step. For
    // example, s = 3 and exponent 0 give 7 * 2^-1 = 3.5.
    twice.MultiplyAdd(2, 1);
    return ExactText(twice, exponent - 1);
}

// An exact decimal text made smaller by a forty-digit sliver: the last non-zero digit one less,
// followed by forty nines.
std::string JustBelow(const std::string& exactText)
{
    const auto e = exactText.find('E');
    // Cuts the text after its last non-zero digit before the exponent and lowers that digit by
    // one, which never goes below zero. For example, "3.5E0" becomes "3.4" followed by forty nines
    // and "E0". A point is added if the cut left none.
    std::string mantissa = exactText.substr(0, exactText.find_last_of("123456789", e) + 1);
    --mantissa.back();
    return mantissa + std::string(mantissa.find('.') == std::string::npos ? "." : "") + std::string(40, '9') + exactText.substr(e);
}

// An exact decimal text with zeros and a one appended to its digits: slightly more.
std::string JustAbove(const std::string& exactText, std::size_t zeros)
{
    const auto e = exactText.find('E');
    // Appends to the fraction digits. Texts from ExactText always contain a point, so "3.5E0" with
    // two zeros becomes "3.5001E0".
    return exactText.substr(0, e) + std::string(zeros, '0') + "1" + exactText.substr(e);
}

struct ReadCase {
    std::string text;
    std::optional<long double> value;
};

void ExpectReads(const std::vector<ReadCase>& cases)
{
    for (const auto& c : cases) {
        // Texts longer than 80 bytes are cut to 40 bytes in the trace, followed by their length.
        SCOPED_TRACE(c.text.size() > 80 ? c.text.substr(0, 40) + "...(" + std::to_string(c.text.size()) + " bytes)" : c.text);
        const auto value = TryStrToFloat(c.text);
        // ASSERT and not EXPECT, so that an empty optional is never dereferenced below.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_TRUE(SameExtended(*value, *c.value)) << static_cast<double>(*value) << " != " << static_cast<double>(*c.value);
        }
    }
}

TEST(DecimalTextRead, AcceptsTheGrammarOnly)
{
    // Spaces around the number are allowed but tabs are not. A bare point reads as zero, keeping
    // its sign. An exponent marker without digits is ignored ("1E" reads 1). Hexadecimal, "$",
    // "%", inf, nan and an embedded NUL are rejected.
    ExpectReads({
        {"0", 0.0L},            {"12.5", 12.5L},      {" -3 ", -3.0L},     {"+7", 7.0L},
        {"   42", 42.0L},       {"42   ", 42.0L},     {"007.50", 7.5L},    {".", 0.0L},
        {"-.", -0.0L},          {"-0", -0.0L},        {"+.", 0.0L},        {"5.", 5.0L},
        {".5", 0.5L},           {"-.5e1", -5.0L},     {".E5", 0.0L},       {"1E", 1.0L},
        {"1e+", 1.0L},          {"1E-", 1.0L},        {"1E3", 1000.0L},    {"1.5e-2", 0.015L},
        {"25E-1", 2.5L},        {" 5 ", 5.0L},
        {"", std::nullopt},     {" ", std::nullopt},  {"-", std::nullopt}, {"+", std::nullopt},
        {"E5", std::nullopt},   {"e", std::nullopt},  {"-E5", std::nullopt}, {"1,5", std::nullopt},
        {"1 2", std::nullopt},  {"\t1", std::nullopt}, {"1\t", std::nullopt}, {"1.2.3", std::nullopt},
        {"1E5.", std::nullopt}, {"1E5E", std::nullopt}, {"--1", std::nullopt}, {"+-1", std::nullopt},
        {"- 1", std::nullopt},  {"1 E5", std::nullopt}, {"1E 5", std::nullopt}, {"$10", std::nullopt},
        {"0x10", std::nullopt}, {"1%", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"1..", std::nullopt},  {"..", std::nullopt}, {std::string("1\0", 2), std::nullopt},
    });
}

TEST(DecimalTextRead, ReadsExponentDigitsUntilTheValueReaches500)
{
    // Leading zeros in the exponent do not count. 1E-4999 underflows to a zero that keeps its
    // sign, while 1E4999 overflows and has no value.
    ExpectReads({
        {"1E0400", 1e400L},         {"1E499", 1e499L},     {"1E0500", 1e500L},    {"1E-0500", 1e-500L},
        {"1E000000000012", 1e12L},  {"0E4999", 0.0L},      {"1E-4999", 0.0L},     {"-1E-4999", -0.0L},
        {"1E4999", std::nullopt},   // read whole, then too large
        {"1E5000", std::nullopt},   {"1E-5000", std::nullopt}, {"0E5000", std::nullopt},
        {"1E50000", std::nullopt},  {"1E05000", std::nullopt},
    });
}

TEST(DecimalTextRead, RoundsCorrectlyToExtended)
{
    // Half the smallest denormal is about 1.8226e-4951, so 1.8e-4951 lies below it and gives zero,
    // while 1.83e-4951 lies above it and gives the smallest denormal. Above 2^64 the step is 2, so
    // 2^64 + 3 is halfway between +2 and +4 and goes to the even significand at +4. Any digit past
    // the tie, however far out, decides upward or downward.
    ExpectReads({
        {"0.1", 0.1L},
        {"23.976", 23.976L},
        {"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
        {"1e-4950", 1e-4950L},  // denormal
        {"3.6451995318824746025e-4951", 0x1p-16445L},
        {"1.8e-4951", 0.0L},     // below half the smallest denormal
        {"1.83e-4951", 0x1p-16445L},
        {"1e-4952", 0.0L},
        {"-1e-4952", -0.0L},
        {"3.3621031431120935063e-4932", 0x1p-16382L},   // smallest normal
        {"3.3621031431120935062e-4932", 0x1p-16382L},
        {"1.18973149535723176502e4932", LDBL_MAX},
        {"1.1897314953572317651e4932", std::nullopt},   // rounds to infinity
        {"1.2e4932", std::nullopt},
        {"1e4933", std::nullopt},
        {"-1e4933", std::nullopt},
        // 2^64 + 1 lies halfway between 2^64 and 2^64 + 2: ties go to the even significand.
        {"18446744073709551617", 0x1p64L},
        {"18446744073709551619", 0x1p64L + 4},
        {"18446744073709551617.000000000000000000000000000001", 0x1p64L + 2},
        {"18446744073709551616.999999999999999999999999999999", 0x1p64L},
        {"1844674407370955161.7E1", 0x1p64L},
        {"0.00000000000000000000000018446744073709551619e44", 0x1p64L + 4},
        // Below 2^63 the step is 0.5: halfway points end in .25 or .75.
        {"9223372036854775806.25", 0x1p63L - 2},
        {"9223372036854775806.75", 0x1p63L - 1},
        {"9223372036854775806.2500000000000000000000001", 0x1p63L - 1.5L},
    });
}

TEST(DecimalTextRead, RoundsHalfwayPointsAtTheEndsOfTheRange)
{
    const std::string halfMinDenormal = ExactText(BigInteger(1), -16446);  // 11496 digits
    // UINT64_MAX * 2^16320 is LDBL_MAX, so this text lies exactly halfway to the next step. Its
    // tie goes to infinity, which means no value.
    const std::string aboveMax = HalfwayAbove(UINT64_MAX, 16320);
    // Halfway between the largest denormal, (2^63 - 1) * 2^-16445, and 2^63 * 2^-16445 = 2^-16382.
    // The even significand is 2^63, so the tie rounds up to the smallest normal.
    const std::string belowMinNormal = HalfwayAbove((std::uint64_t{1} << 63) - 1, -16445);
    ExpectReads({
        {halfMinDenormal, 0.0L},
        {"-" + halfMinDenormal, -0.0L},
        {JustAbove(halfMinDenormal, 0), 0x1p-16445L},
        {JustAbove(halfMinDenormal, 2000), 0x1p-16445L},  // the excess lies past 12000 digits
        {aboveMax, std::nullopt},
        {JustBelow(aboveMax), LDBL_MAX},
        {belowMinNormal, 0x1p-16382L},  // ties to even carry out of the denormals
        {JustBelow(belowMinNormal), 0x1p-16382L - 0x1p-16445L},
    });
}

TEST(DecimalTextRead, KeepsLongTextsExact)
{
    const std::string thirds = "0." + std::string(30000, '3');
    // The last case ties at 2^64 + 1 for thousands of digits, and only its final 1 tips it up to
    // 2^64 + 2. That final digit must therefore still be read.
    ExpectReads({
        {thirds, 1.0L / 3},
        {std::string(20000, '0') + "1", 1.0L},
        {"0." + std::string(20000, '0') + "1", 0.0L},
        {"1" + std::string(20000, '0') + "E-20000", std::nullopt},  // the exponent stops at 2000
        {"1" + std::string(4932, '0'), 1e4932L},
        {"1" + std::string(5000, '0') + ".", std::nullopt},
        {"18446744073709551617." + std::string(20000, '0') + "1", 0x1p64L + 2},
    });
}

TEST(DecimalTextRead, StrToFloatThrowsAConversionError)
{
    EXPECT_TRUE(SameExtended(StrToFloat(" -2.5e1 "), -25.0L));
    try {
        // The error message quotes the rejected text in full.
        StrToFloat("1,5");
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'1,5' is not a valid floating point value");
    }
    EXPECT_THROW(StrToFloat("1E4933"), EConvertError);
    EXPECT_THROW(StrToFloat(""), EConvertError);
}

TEST(DecimalTextWrite, WritesFifteenSignificantDigits)
{
    // Values are written with 15 significant digits and trailing zeros dropped. Fixed notation is
    // used from 0.0001 up to below 1e15, and scientific notation with "E" elsewhere. Both zeros
    // print as "0". Rounding to 15 digits can move a value into another form: 999999999999999.9
    // rounds to 1E15.
    const std::vector<std::pair<long double, std::string>> cases = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {1.0L, "1"},
        {-1.0L, "-1"},
        {100.0L, "100"},
        {1234.5L, "1234.5"},
        {-4.096L, "-4.096"},
        {0.1L, "0.1"},
        {1.0L / 3, "0.333333333333333"},
        {-2.0L / 3, "-0.666666666666667"},
        {0.0001L, "0.0001"},
        {0.00012345L, "0.00012345"},
        {0.00009999999999999999L, "0.0001"},  // rounds up into fixed notation
        {0.00001L, "1E-5"},
        {-0.000012345L, "-1.2345E-5"},
        {999999999999999.0L, "999999999999999"},
        {123456789012345.6L, "123456789012346"},
        {1e15L, "1E15"},
        {999999999999999.9L, "1E15"},  // carries into the next decade
        {0.999999999999999999L, "1"},
        {9.9999999999999951L, "10"},
        {1.5e20L, "1.5E20"},
        {1e20L, "1E20"},
        {-123456789012345678.0L, "-1.23456789012346E17"},
        {1e-300L, "1E-300"},
        {1e300L, "1E300"},
        // Ties on the exact binary value go to the even digit; anything past the tie rounds up.
        {1234567890123425.0L, "1.23456789012342E15"},
        {1234567890123435.0L, "1.23456789012344E15"},
        {1234567890123425.25L, "1.23456789012343E15"},
        {LDBL_MAX, "1.18973149535723E4932"},
        {-LDBL_MAX, "-1.18973149535723E4932"},
        {0x1p-16382L, "3.36210314311209E-4932"},
        {0x1p-16445L, "3.64519953188247E-4951"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FloatToStr(value), text);
    }
}

class DecimalTextWithComma : public ::testing::Test {
protected:
    // saved_ is initialized when the fixture is constructed, before SetUp changes the global, so
    // TearDown restores the value that was there before the test.
    void SetUp() override { FormatSettings.DecimalSeparator = ','; }
    void TearDown() override { FormatSettings.DecimalSeparator = saved_; }

private:
    char saved_ = FormatSettings.DecimalSeparator;
};

TEST_F(DecimalTextWithComma, ReadsAndWritesTheSeparatorOfTheSettings)
{
    ExpectReads({
        {"23,976", 23.976L}, {",5", 0.5L}, {",", 0.0L}, {"-,", -0.0L}, {"1,5E1", 15.0L},
        {"23.976", std::nullopt}, {".", std::nullopt}, {"1,5,", std::nullopt},
    });
    EXPECT_EQ(FloatToStr(2.5L), "2,5");
    EXPECT_EQ(FloatToStr(0.0001L), "0,0001");
    EXPECT_EQ(FloatToStr(1.5e20L), "1,5E20");
}

// Deterministic pseudo-random extended values as significand and binary exponent in [min, max];
// every sixteenth is a denormal.
std::vector<std::pair<std::uint64_t, std::int64_t>> SampleValues(std::size_t count, std::int64_t minExponent, std::int64_t maxExponent)
{
    // A fixed seed gives the same samples on every run.
    std::mt19937_64 random(20261216);
    std::vector<std::pair<std::uint64_t, std::int64_t>> samples;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t bits = random();
        const auto exponent = minExponent + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(maxExponent - minExponent + 1));
        // Shifting right by 1 to 63 places and setting bit 0 gives a non-zero significand below
        // 2^63, which at 2^-16445 is a denormal. Other samples set bit 63, which makes the
        // significand normalized.
        if (i % 16 == 0) samples.emplace_back((bits >> (1 + random() % 63)) | 1, -16445);  // denormal
        else samples.emplace_back(bits | std::uint64_t{1} << 63, exponent);
    }
    return samples;
}

// The C library's reading of a decimal text under the "C" locale: the grid's independent judge.
long double CLibraryRead(const std::string& text)
{
    // Created once. The "C" locale fixes '.' as the decimal point whatever the process locale is.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtold_l(text.c_str(), nullptr, cLocale);
}

// The C library writes the value with the digits given, in the form d.ddd...e+XX.
std::string CLibraryScientific(long double value, int fractionDigits)
{
    char text[64];
    // "%.*Le" with n fraction digits gives n + 1 significant digits, so 20 yields the 21 digits of
    // the test below. 64 bytes hold those digits plus a sign, a point and an exponent of up to
    // five characters.
    std::snprintf(text, sizeof text, "%.*Le", fractionDigits, value);
    return text;
}

bool IsDenormal(long double value)
{
    return std::fpclassify(value) == FP_SUBNORMAL;
}

TEST(DecimalTextGrid, TwentyOneDigitsReadBackToTheSameValue)
{
    for (const auto& [significand, exponent] : SampleValues(3000, -16445, 16320)) {
        const long double value = std::ldexp(static_cast<long double>(significand), static_cast<int>(exponent));
        // Denormals carry fewer significant bits and are skipped. The C library read is checked
        // first, to show that the text itself round-trips.
        if (IsDenormal(value)) continue;
        const std::string text = CLibraryScientific(value, 20);
        SCOPED_TRACE(text);
        ASSERT_TRUE(SameExtended(CLibraryRead(text), value));
        ASSERT_TRUE(SameExtended(StrToFloat(text), value));
        ASSERT_TRUE(SameExtended(StrToFloat("-" + text), -value));
    }
}

TEST(DecimalTextGrid, ReadsRandomTextsAsTheCLibraryDoes)
{
    // Up to 30 digits with the point anywhere and an exponent that spans the whole range and past
    // it: values beyond the range are no number here and infinite there.
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<int> digitCount(1, 30);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-4999, 4999);
    for (int round = 0; round < 20000; ++round) {
        std::string digits;
        for (int n = digitCount(random); n > 0; --n) digits += static_cast<char>('0' + digit(random));
        const std::size_t point = std::uniform_int_distribution<std::size_t>(0, digits.size())(random);
        const std::string text = (random() % 2 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point) + "e" +
                                 std::to_string(exponent(random));
        const long double expected = CLibraryRead(text);
        // Denormal results are skipped. Values beyond the range must give no value exactly where
        // the C library gives infinity.
        if (IsDenormal(expected)) continue;
        SCOPED_TRACE(text);
        const auto value = TryStrToFloat(text);
        ASSERT_EQ(value.has_value(), std::isfinite(expected));
        if (value) {
            ASSERT_TRUE(SameExtended(*value, expected)) << static_cast<double>(*value) << " != " << static_cast<double>(expected);
        }
    }
}

TEST(DecimalTextGrid, HalfwayPointsRoundToEvenAndAnyExcessDecides)
{
    for (const auto& [significand, exponent] : SampleValues(600, -400, 400)) {
        // -16445 marks the denormal samples, which are skipped here.
        if (exponent == -16445) continue;
        const long double below = std::ldexp(static_cast<long double>(significand), static_cast<int>(exponent));
        const long double above = std::nextafter(below, std::numeric_limits<long double>::infinity());
        const std::string halfway = HalfwayAbove(significand, exponent);
        SCOPED_TRACE(halfway);
        // The C library judges the texts, which are made here with BigInteger like the reading itself.
        for (const std::string& text : {halfway, JustBelow(halfway), JustAbove(halfway, 0)}) {
            ASSERT_TRUE(SameExtended(StrToFloat(text), CLibraryRead(text))) << text;
        }
        // A tie goes to the even significand: to below when s is even, otherwise to above.
        ASSERT_TRUE(SameExtended(StrToFloat(halfway), significand % 2 == 0 ? below : above));
        ASSERT_TRUE(SameExtended(StrToFloat(JustBelow(halfway)), below));
        ASSERT_TRUE(SameExtended(StrToFloat(JustAbove(halfway, 0)), above));
    }
}

// FloatToStr's form of the C library's fifteen digits d.dddddddddddddde+XX of a finite value.
std::string FifteenDigitsAsFloatToStr(long double value)
{
    // For example, 1234.5 prints as 1.23450000000000e+03. That gives the digits 12345 and a decade
    // of 4, so the result is "1234" followed by ".5".
    const std::string c = CLibraryScientific(value, 14);
    const bool negative = c[0] == '-';
    const std::size_t first = negative ? 1 : 0;
    std::string digits = c.substr(first, 1) + c.substr(first + 2, 14);
    const int decade = std::stoi(c.substr(c.find('e') + 1)) + 1;  // value = 0.ddd * 10^decade
    digits.erase(digits.find_last_not_of('0') + 1);
    // Only a zero, of either sign, loses all of its digits, and FloatToStr writes both zeros as
    // "0".
    if (digits.empty()) return "0";
    std::string text = negative ? "-" : "";
    // Matches FloatToStr's switch to scientific notation: decade -3 (0.0001) is still fixed, and
    // decade -4 (1E-5) or 16 (1E15) is scientific.
    if (decade < -3 || decade > 15) {
        text += digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + "E" + std::to_string(decade - 1);
    } else if (decade <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-decade), '0') + digits;
    } else {
        // Pads with zeros when there are fewer digits than whole-number places: 100 has the digits
        // "1" and a decade of 3, so it becomes "100".
        if (digits.size() < static_cast<std::size_t>(decade)) digits.resize(static_cast<std::size_t>(decade), '0');
        text += digits.substr(0, static_cast<std::size_t>(decade));
        if (digits.size() > static_cast<std::size_t>(decade)) text += "." + digits.substr(static_cast<std::size_t>(decade));
    }
    return text;
}

TEST(DecimalTextGrid, WritesTheDigitsOfTheCLibrary)
{
    // The whole range, and values near the ends of fixed notation, denormals included.
    for (const auto& range : {std::pair<std::int64_t, std::int64_t>{-16445, 16320}, {-80, -10}}) {
        for (const auto& [significand, exponent] : SampleValues(3000, range.first, range.second)) {
            for (const long double value : {std::ldexp(static_cast<long double>(significand), static_cast<int>(exponent)),
                                            -std::ldexp(static_cast<long double>(significand), static_cast<int>(exponent))}) {
                const std::string expected = FifteenDigitsAsFloatToStr(value);
                SCOPED_TRACE(CLibraryScientific(value, 20));
                ASSERT_EQ(FloatToStr(value), expected);
            }
        }
    }
}

}  // namespace
}  // namespace cuesmith
