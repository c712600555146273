/*
 * Checks that DecimalSeparatorFor takes the locale's decimal point only when it is exactly one
 * ASCII byte. An empty string, a multibyte character, two characters or a byte above 127 all fall
 * back to '.'.
 */
#include "runtime/FormatSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace cuesmith {
namespace {

TEST(DecimalSeparatorFor, TakesOnlyASingleAsciiCharacter)
{
    const std::vector<std::pair<std::string, char>> cases = {
        {".", '.'}, {",", ','}, {"", '.'}, {"\xD9\xAB", '.'} /* Arabic decimal separator */, {",,", '.'}, {"\xB7", '.'},
    };
    for (const auto& [point, separator] : cases) {
        SCOPED_TRACE(point);
        EXPECT_EQ(DecimalSeparatorFor(point), separator);
    }
}

}  // namespace
}  // namespace cuesmith
