#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cuesmith {
namespace {

using Arguments = std::vector<std::string>;
using Task = CommandLine::Task;

std::string Joined(const Arguments& arguments)
{
    std::string text;
    for (const std::string& argument : arguments) text += "[" + argument + "]";
    return text;
}

TEST(CommandLine, OneFile)
{
    const CommandLine line = ParseCommandLine({"25", "in.sub", "out.sub"});
    EXPECT_EQ(line.Request, Task::Convert);
    EXPECT_EQ(line.ShiftText, "25");
    EXPECT_EQ(line.Inputs, Arguments({"in.sub"}));
    EXPECT_EQ(line.Output, "out.sub");
    EXPECT_FALSE(line.Folder);
    EXPECT_FALSE(line.Rates);
    EXPECT_FALSE(line.Force);
    EXPECT_FALSE(line.Verbose);
}

TEST(CommandLine, BatchWithOptionsAnywhere)
{
    const CommandLine line = ParseCommandLine({"-12", "a.sub", "-d", "out", "--force", "b.sub", "--verbose"});
    EXPECT_EQ(line.ShiftText, "-12");
    EXPECT_EQ(line.Folder, "out");
    EXPECT_EQ(line.Inputs, Arguments({"a.sub", "b.sub"}));
    EXPECT_TRUE(line.Force);
    EXPECT_TRUE(line.Verbose);
}

// Negative shifts and the standard streams must never be taken for options.
TEST(CommandLine, ArgumentsThatLookLikeOptionsButAreNot)
{
    const std::vector<std::pair<Arguments, std::string>> cases = {
        {{"-25", "-", "-"}, "-25"},
        {{"-4.096%", "in", "out"}, "-4.096%"},
        {{"-.5%", "in", "out"}, "-.5%"},
        {{"--", "-x", "in", "out"}, "-x"},
        {{"", "in", "out"}, ""},
    };
    for (const auto& [arguments, shift] : cases) {
        SCOPED_TRACE(Joined(arguments));
        const CommandLine line = ParseCommandLine(arguments);
        EXPECT_EQ(line.ShiftText, shift);
        EXPECT_EQ(line.Inputs.size(), 1u);
    }
    const CommandLine streams = ParseCommandLine({"5", "-", "-"});
    EXPECT_EQ(streams.Inputs, Arguments({"-"}));
    EXPECT_EQ(streams.Output, "-");
}

TEST(CommandLine, Rates)
{
    const CommandLine convert = ParseCommandLine({"--rates", "25", "23.976", "in.sub", "out.sub"});
    EXPECT_EQ(convert.Request, Task::Convert);
    ASSERT_TRUE(convert.Rates);
    EXPECT_EQ(convert.Rates->In, "25");
    EXPECT_EQ(convert.Rates->Out, "23.976");
    EXPECT_EQ(convert.Inputs, Arguments({"in.sub"}));
    EXPECT_EQ(convert.Output, "out.sub");

    const CommandLine print = ParseCommandLine({"--rate-percent", "24", "25"});
    EXPECT_EQ(print.Request, Task::PrintRatePercent);
    ASSERT_TRUE(print.Rates);
    EXPECT_EQ(print.Rates->In, "24");
    EXPECT_EQ(print.Rates->Out, "25");
}

TEST(CommandLine, HelpAndVersionWinOverTheRest)
{
    EXPECT_EQ(ParseCommandLine({"-h"}).Request, Task::ShowHelp);
    EXPECT_EQ(ParseCommandLine({"25", "--help", "only-one-file"}).Request, Task::ShowHelp);
    EXPECT_EQ(ParseCommandLine({"--version"}).Request, Task::ShowVersion);
}

TEST(CommandLine, UsageErrors)
{
    const std::vector<std::pair<Arguments, std::string>> cases = {
        {{}, "missing SHIFT"},
        {{"25"}, "missing INPUT and OUTPUT"},
        {{"25", "in.sub"}, "missing OUTPUT after in.sub"},
        {{"25", "a.sub", "b.sub", "c.sub"}, "too many files: use -d FOLDER to convert several"},
        {{"25", "-d", "out"}, "missing INPUT"},
        {{"25", "-d", "out", "a.sub", "-"}, "standard input (-) has no name to write under in out"},
        {{"25", "in.sub", "-d"}, "option -d needs a FOLDER"},
        {{"25", "-d", "x", "-d", "y", "a.sub"}, "option -d given twice"},
        {{"--rates", "25"}, "option --rates needs the rates IN and OUT"},
        {{"--rates", "25", "24", "--rate-percent", "25", "24"}, "give --rates or --rate-percent once"},
        {{"--rate-percent", "25", "24", "in.sub"}, "--rate-percent IN OUT takes no other arguments"},
        {{"--rate-percent", "25", "24", "-f"}, "--rate-percent IN OUT takes no other arguments"},
        {{"25", "in.sub", "out.sub", "-x"}, "unknown option -x"},
        {{"-fd", "out", "25", "a.sub"}, "unknown option -fd"},
        {{"--rates=25", "in.sub", "out.sub"}, "unknown option --rates=25"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(Joined(arguments));
        try {
            ParseCommandLine(arguments);
            ADD_FAILURE() << "no usage error";
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

}  // namespace
}  // namespace cuesmith
