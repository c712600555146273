/*
 * Tests ApplyShift and IsValidShift on the two shift forms. An integer text is an offset added to
 * a tag body in 32 bits, with wrap-around. A decimal text ending in one "%" scales the body by
 * (100 + p) / 100 and rounds half to even. Each case table runs in a loop under SCOPED_TRACE.
 * Bodies that are not integer texts come back unchanged, and so does every body under an invalid
 * shift, while a percentage result that cannot be written throws.
 */
#include "conversion/retiming/ShiftText.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace cuesmith {
namespace {

// One shift text, one tag body, and the exact text ApplyShift must return for them.
struct ShiftCase {
    std::string shift;
    std::string body;
    std::string expected;
};

TEST(ApplyShift, OffsetFormAddsWithWrapAround)
{
    // Offsets add in 32 bits: 2147483647 + 1 wraps to -2147483648, and "$FFFFFFFF" reads as the
    // bit pattern of -1. Leading zeros, "+" and leading spaces of the body vanish from the written
    // result.
    const ShiftCase cases[] = {
        {"250", "100", "350"},
        {"250", "-3", "247"},
        {"-5", "3", "-2"},
        {"0", "007", "7"},
        {"0", "+5", "5"},
        {"0", " 5", "5"},
        {"0", "$1F", "31"},
        {"0", "$FFFFFFFF", "-1"},
        {"$10", "1", "17"},
        {"  +7", "1", "8"},
        {"2147483647", "1", "-2147483648"},
        {"-2147483648", "-1", "2147483647"},
        // Bodies that are not integer texts pass through whatever the shift.
        {"250", "5 ", "5 "},
        {"250", "", ""},
        {"250", "y:i", "y:i"},
        {"250", "12.5", "12.5"},
        {"250", "1 000", "1 000"},
        {"250", "12{34", "12{34"},
        {"250", "2147483648", "2147483648"},
        // An invalid shift leaves every body as it is, even one that a valid shift would rewrite.
        {"1e3", "007", "007"},
        {"12a", "100", "100"},
        {"", "100", "100"},
        {"%", "100", "100"},
        {"5%%", "100", "100"},
        {"250 ", "100", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("shift '" + c.shift + "' body '" + c.body + "'");
        EXPECT_EQ(ApplyShift(c.shift, c.body), c.expected);
    }
}

TEST(IsValidShift, OffsetFormNeedsAWholeIntegerText)
{
    for (const std::string valid : {"0", "250", "-12", "$10", "0x1f", "   3"}) {
        SCOPED_TRACE("shift '" + valid + "'");
        EXPECT_TRUE(IsValidShift(valid));
    }
    // Leading spaces are allowed but a trailing one is not ("3 "), 2147483648 is past the 32-bit
    // range, and "%" must follow a decimal text exactly once.
    for (const std::string invalid : {"", " ", "-", "12a", "1e3", "3 ", "2147483648", "%", "5%%", "%5"}) {
        SCOPED_TRACE("shift '" + invalid + "'");
        EXPECT_FALSE(IsValidShift(invalid));
    }
}

TEST(ApplyShift, PercentageFormScalesAndRoundsToEven)
{
    // The factor for p% is 1 + p/100. For example, "50%" of 5 is 7.5, which rounds to even 8, and
    // "-5%" of 1050 is 997.5, which rounds to 998. "1e3%" gives the factor 11, so 2 becomes 22.
    const ShiftCase cases[] = {
        {"50%", "1", "2"},
        {"50%", "3", "4"},
        {"50%", "5", "8"},
        {"50%", "-5", "-8"},
        {"-5%", "1000", "950"},
        {"-5%", "1050", "998"},
        {"-100%", "12345", "0"},
        {"-100%", "0", "0"},
        {"1e3%", "2", "22"},
        {"0%", "007", "7"},
        {"5 %", "100", "105"},
        {"-4.096%", "1000", "959"},
        {"%", "100", "100"},
        {"5%%", "100", "100"},
        {"50%", "y:i", "y:i"},
        {"50%", "5 ", "5 "},
        // A percentage result is written in full, beyond the 32-bit range.
        {"100%", "2147483647", "4294967294"},
        {"100%", "-2147483648", "-4294967296"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("shift '" + c.shift + "' body '" + c.body + "'");
        EXPECT_EQ(ApplyShift(c.shift, c.body), c.expected);
    }
}

TEST(ApplyShift, PercentageOutOfRangeIsAFailureNotAConversionError)
{
    // The product leaves the extended range.
    EXPECT_THROW(ApplyShift("1e4930%", "1000000"), EOverflow);
    // The rounded product leaves the 64-bit range.
    EXPECT_THROW(ApplyShift("1e17%", "1000000"), EInvalidOp);
    // A zero body gives a zero product for any factor, so nothing throws.
    EXPECT_EQ(ApplyShift("1e17%", "0"), "0");
    // A body that is not an integer text passes through without being multiplied, so even an
    // overflowing factor cannot throw.
    EXPECT_EQ(ApplyShift("1e4930%", "y:i"), "y:i");
    // EXPECT_THROW above already requires the throw; this block checks only the message.
    try {
        ApplyShift("1e4930%", "1000000");
    } catch (const EOverflow& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

TEST(IsValidShift, PercentageFormNeedsADecimalTextBeforeTheSign)
{
    for (const std::string valid : {"12%", "-3.5%", "5 %", ".%", "1e3%", "1E%", "  +4.5%"}) {
        SCOPED_TRACE("shift '" + valid + "'");
        EXPECT_TRUE(IsValidShift(valid));
    }
    // Exponents past the extended range are refused, while "1e4930%" is accepted. "," is no
    // decimal separator here.
    for (const std::string invalid : {"%", "5%%", " %", "-%", "a%", "1e5000%", "1e4933%", "5,5%"}) {
        SCOPED_TRACE("shift '" + invalid + "'");
        EXPECT_FALSE(IsValidShift(invalid));
    }
}

}  // namespace
}  // namespace cuesmith
