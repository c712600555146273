/*
 * Table tests for the offset form of a shift, in which ApplyShift adds an integer shift to an
 * integer body. They cover 32-bit wrap-around, "$" hexadecimal, leading spaces and signs, and
 * leading zeros that are dropped. A body that is not a whole integer text, or any body under an
 * invalid shift, comes back unchanged. IsValidShift is checked on the same grammar, including
 * rejection of trailing spaces, exponents, values past the 32-bit range and "%" forms.
 */
#include "Exceptions.h"
#include "ShiftRule.h"
#include "ShiftRules.h"

#include <gtest/gtest.h>

#include <string>

namespace cuesmith {
namespace {

struct ShiftCase {
    std::string shift;
    std::string body;
    std::string expected;
};

TEST(ApplyShift, OffsetFormAddsWithWrapAround)
{
    // Addition wraps in 32 bits: 2147483647 + 1 gives -2147483648, and "$FFFFFFFF" reads as -1.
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
    // "2147483648" is invalid as a shift, and as a body it is passed through unchanged.
    for (const std::string invalid : {"", " ", "-", "12a", "1e3", "3 ", "2147483648", "%", "5%%", "%5"}) {
        SCOPED_TRACE("shift '" + invalid + "'");
        EXPECT_FALSE(IsValidShift(invalid));
    }
}

}  // namespace
}  // namespace cuesmith
