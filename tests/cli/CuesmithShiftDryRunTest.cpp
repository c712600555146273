// cuesmith-shift end to end: the dry run (-n, --dry-run), which writes nothing and shows what a
// conversion would do. What it refuses, as a conversion would, is in CuesmithShiftRefusedOutputTest.cpp.
#include "tests/cli/CuesmithShiftFixture.h"

#include <filesystem>

namespace cuesmith::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(CuesmithShift, DryRunWritesNothingAndShowsTheEffect)
{
    Write("in.sub", "{1}{1}25\n{500}{600}A\n{1000}{1050}B\n{2000}{2050}C\n");
    Write("old.sub", "old");
    fs::create_directories(folder_ / "out");
    const std::string report = "in.sub: 6 tags would change, 2 tags would stay\n"
                               "  header line: 25 -> 23.976\n"
                               "  first line: {500}{600} -> {480}{575}\n"
                               "  last line:  {2000}{2050} -> {1918}{1966}\n";
    const struct {
        Arguments arguments;
        std::string input;
        std::string report;
        std::string err;
    } cases[] = {
        {{"-n", "--rates", "25", "23.976", "in.sub", "new.sub"}, {}, report, ""},
        {{"--dry-run", "-f", "--rates", "25", "23.976", "in.sub", "old.sub"}, {}, report, ""},
        {{"-n", "--from", "1000", "--until", "1000", "-4.096%", "-d", "out", "in.sub"}, {},
         "in.sub: 2 tags would change, 6 tags would stay\n"
         "  first line: {1000}{1050} -> {959}{1007}\n"
         "  last line:  {1000}{1050} -> {959}{1007}\n", ""},
        {{"-n", "25", "-", "-"}, "no tags\n", "standard input: 0 tags would change, 0 tags would stay\n",
         "cuesmith-shift: standard input: no frame numbers in braces; copied unchanged (is it a MicroDVD file?)\n"},
        // Only lines whose text changes are shown: {-164}{-68} stays as it is under 0.
        {{"-n", "0", "-", "-"}, "{-164}{-68}A\n{007}{8}B\n{9}{10}C\n",
         "standard input: 1 tag would change, 5 tags would stay\n"
         "  first line: {007}{8} -> {7}{8}\n"
         "  last line:  {007}{8} -> {7}{8}\n", ""},
        // Lines that end at a lone CR, or mix their ends, are lines all the same.
        {{"-n", "25", "-", "-"}, "{100}{200}a\r{2000}{2100}b\r{3000}{3100}c\r",
         "standard input: 6 tags would change, 0 tags would stay\n"
         "  first line: {100}{200} -> {125}{225}\n"
         "  last line:  {3000}{3100} -> {3025}{3125}\n", ""},
        {{"-n", "25", "-", "-"}, "{100}{200}a\r\n{2000}{2100}b\n{3000}{3100}c\r",
         "standard input: 6 tags would change, 0 tags would stay\n"
         "  first line: {100}{200} -> {125}{225}\n"
         "  last line:  {3000}{3100} -> {3025}{3125}\n", ""},
        // The header line that a rate conversion rewrites is named.
        {{"-n", "--rates", "25", "23.976", "-", "-"}, "{1}{1}25\r\n{1000}{1050}A\r\n",
         "standard input: 2 tags would change, 2 tags would stay\n"
         "  header line: 25 -> 23.976\n"
         "  first line: {1000}{1050} -> {959}{1007}\n"
         "  last line:  {1000}{1050} -> {959}{1007}\n", ""},
        {{"-n", "--rates", "25", "23.976", "-", "-"}, "{1}{1}25\n",
         "standard input: 0 tags would change, 2 tags would stay\n"
         "  header line: 25 -> 23.976\n", ""},
        {{"-n", "25", "-", "-"}, "{1}{1}25\n",
         "standard input: 0 tags would change, 2 tags would stay\n", ""},
    };
    const auto before = Tree();
    ASSERT_EQ(Entries(""), (std::set<std::string>{"in.sub", "old.sub", "out"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const ProgramResult result = Run(c.arguments, c.input);
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Out, c.report);
        EXPECT_EQ(result.Err, c.err);
        EXPECT_EQ(Tree(), before);
    }
}

}  // namespace
}  // namespace cuesmith::testing
