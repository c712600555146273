/*
 * Tests the integer text reader in two forms. The whole-text functions TryStrToInt and StrToInt
 * must refuse exactly the same texts: the first returns an empty optional and the second throws
 * EConvertError. IntegerTextScanner takes one byte at a time through Feed, and Replay must give
 * back exactly the bytes it accepted. A refused byte must leave the scanner's value and bytes
 * unchanged.
 */
#include "conversion/numbers/IntegerText.h"
#include "conversion/numbers/IntegerTextScanner.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace cuesmith {
namespace {

// An empty value means both functions must refuse the text.
struct IntegerCase {
    std::string text;
    std::optional<std::int32_t> value;
};

// Leading spaces are allowed, but trailing spaces and tabs are not. A sign is allowed only on a
// decimal text. A hex text takes a $, x, X or 0x prefix and is read as a 32-bit pattern, so
// $FFFFFFFF gives -1, while decimals past the int32 range are refused. The last entry is built
// with an explicit length so that its NUL byte stays part of the text.
const IntegerCase IntegerCases[] = {
    {"0", 0},
    {"42", 42},
    {"   42", 42},
    {"+5", 5},
    {"-3", -3},
    {"-0", 0},
    {"007", 7},
    {"  -0042", -42},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"0002147483647", 2147483647},
    {"$1F", 31},
    {"$1f", 31},
    {"x10", 16},
    {"X10", 16},
    {"0x10", 16},
    {"0XfF", 255},
    {"$0000000001", 1},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    {" $FFFFFFFF", -1},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"$", std::nullopt},
    {"x", std::nullopt},
    {"0x", std::nullopt},
    {"5 ", std::nullopt},
    {"\t5", std::nullopt},
    {"1 000", std::nullopt},
    {"12.5", std::nullopt},
    {"y:i", std::nullopt},
    {"- 5", std::nullopt},
    {"-$1", std::nullopt},
    {"+0x1", std::nullopt},
    {"00x1", std::nullopt},
    {"0x-1", std::nullopt},
    {"$G", std::nullopt},
    {"1e3", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999", std::nullopt},
    {"$100000000", std::nullopt},
    {std::string("5\0", 2), std::nullopt},
};

TEST(IntegerText, ReadsTheIntegerGrammar)
{
    for (const auto& c : IntegerCases) {
        SCOPED_TRACE("text '" + c.text + "'");
        EXPECT_EQ(TryStrToInt(c.text), c.value);
        // Checking both functions on every row holds them to one grammar.
        if (c.value) {
            EXPECT_EQ(StrToInt(c.text), *c.value);
        } else {
            EXPECT_THROW(StrToInt(c.text), EConvertError);
        }
    }
}

TEST(IntegerText, ConversionErrorNamesTheText)
{
    try {
        StrToInt("12a");
        FAIL() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
    }
}

// Appends every chunk in order, so the result is the same however many calls Replay makes.
std::string Replayed(const IntegerTextScanner& scanner)
{
    std::string bytes;
    scanner.Replay([&](const char* data, std::size_t size) { bytes.append(data, size); });
    return bytes;
}

// A text that stops being a number must be given back byte for byte, however it was spelled.
TEST(IntegerTextScanner, ReplaysExactlyWhatItTook)
{
    // Prefixes such as "+", "X0" and bare spaces are accepted byte by byte, and the replay keeps
    // their case and leading zeros.
    for (const std::string text : {"   -0042", "0", "00", "0x00aF", "$FfFf", "X0", "+", "   ", "-000"}) {
        SCOPED_TRACE("text '" + text + "'");
        IntegerTextScanner scanner;
        for (const char byte : text) ASSERT_TRUE(scanner.Feed(byte));
        EXPECT_EQ(Replayed(scanner), text);
    }
}

// The scanner first holds "0". Adding "214748364" gives 214748364, and '8' would make 2147483648,
// one past INT32_MAX, so it is refused. '7' still fits and gives 2147483647.
TEST(IntegerTextScanner, RefusedByteLeavesItsStateAlone)
{
    IntegerTextScanner scanner;
    for (const char byte : std::string("0")) ASSERT_TRUE(scanner.Feed(byte));
    EXPECT_FALSE(scanner.Feed('z'));
    EXPECT_EQ(scanner.Value(), 0);
    EXPECT_EQ(Replayed(scanner), "0");

    for (const char byte : std::string("214748364")) ASSERT_TRUE(scanner.Feed(byte));
    EXPECT_FALSE(scanner.Feed('8'));
    EXPECT_EQ(scanner.Value(), 214748364);
    EXPECT_TRUE(scanner.Feed('7'));
    EXPECT_EQ(scanner.Value(), 2147483647);
}

// Leading spaces and zeros do not count toward overflow, and the replay must keep all 2000001
// bytes.
TEST(IntegerTextScanner, LongRunsOfSpacesAndZerosStayANumber)
{
    IntegerTextScanner scanner;
    for (int i = 0; i < 1000000; ++i) ASSERT_TRUE(scanner.Feed(' '));
    for (int i = 0; i < 1000000; ++i) ASSERT_TRUE(scanner.Feed('0'));
    ASSERT_TRUE(scanner.Feed('9'));
    EXPECT_EQ(scanner.Value(), 9);
    EXPECT_EQ(Replayed(scanner), std::string(1000000, ' ') + std::string(1000000, '0') + "9");
}

}  // namespace
}  // namespace cuesmith
