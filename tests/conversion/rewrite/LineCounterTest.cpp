// The line numbers of warnings: every line end counts once, also a CR LF split between two blocks.
#include "conversion/rewrite/LineCounter.h"

#include <gtest/gtest.h>

#include <string>

namespace cuesmith {
namespace {

TEST(LineCounter, CountsEveryKindOfLineEndOnceAtEverySplit)
{
    // The line of the text's last byte.
    const struct {
        std::string text;
        std::uint64_t line;
    } cases[] = {
        {"x", 1},           {"a\nx", 2},          {"a\r\nx", 2},      {"a\rx", 2},
        {"a\r\rx", 3},      {"a\n\rx", 3},        {"a\r\n\r\nx", 3},  {"a\r\nb\rc\nx", 4},
        {"a\n\r\n\rx", 4},  {"\r\r\n\n\rx", 5},
    };
    for (const auto& c : cases) {
        const char* text = c.text.data();
        const char* last = text + c.text.size() - 1;
        for (std::size_t split = 0; split < c.text.size(); ++split) {
            SCOPED_TRACE(::testing::PrintToString(c.text) + " split at " + std::to_string(split));
            LineCounter counter;
            counter.Passed(text, text + split);
            EXPECT_EQ(counter.LineAt(text + split, last), c.line);
        }
    }
}

}  // namespace
}  // namespace cuesmith
