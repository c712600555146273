/*
 * Checks how a parsed command line becomes a re-timing plan, and how that plan resolves into a
 * frame mapping and a range. Each case goes through ParseCommandLine, then PlanOf, then Resolve,
 * with or without a header frame rate. The tests compare mapped frames, the header rate text to be
 * written, the range bounds, and the exact usage or resolution messages. The percentage between
 * two rates is checked as the text it prints.
 */
#include "cli/CommandLine.h"
#include "cli/ShiftPlan.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cuesmith {
namespace {

using Arguments = std::vector<std::string>;

// Brackets each argument, so that the trace shows empty arguments and where each one ends.
std::string Joined(const Arguments& arguments)
{
    std::string text;
    for (const std::string& argument : arguments) text += "[" + argument + "]";
    return text;
}

// Takes the arguments by value so that the two file names can be appended; the parser needs an
// input and an output name after the shift.
RetimePlan PlanFor(Arguments arguments)
{
    arguments.insert(arguments.end(), {"in.sub", "out.sub"});
    return PlanOf(ParseCommandLine(arguments)).Plan;
}

TEST(ShiftPlan, EveryKindOfShiftInFrames)
{
    // frames pairs an input frame with the frame the mapping must give; headerRateText is the rate
    // text a header line takes, which only --rates sets.
    struct Case {
        Arguments arguments;
        std::vector<std::pair<std::int32_t, std::int64_t>> frames;
        std::optional<std::string> headerRateText;
    };
    // Worked numbers: a plain offset wraps within 32 bits, so 2147483647 + 25 = 2147483672, less
    // 2^32, gives -2147483624, while a time offset at 25 fps adds 1.5 × 25 = 37.5, expected as 38,
    // with no wrap. At -4.096%, 1355 × 0.95904 = 1299.4992 gives 1299, but at 960/1001 it is
    // 1299.5005 and gives 1300. Going from 30000/1001 to 24000/1001 is a factor of 0.8, so 1001
    // gives 800.8, which is 801. One minute at 24000/1001 is 1438.56 frames, so 1439.
    const Case cases[] = {
        {{"25"}, {{1000, 1025}, {2147483647, -2147483624}}, std::nullopt},
        {{"-4.096%"}, {{1000, 959}, {1355, 1299}}, std::nullopt},
        // Two decimal rates: the window's percentage, -4.096%.
        {{"--rates", "25", "23.976"}, {{1000, 959}, {1050, 1007}, {1355, 1299}}, "23.976"},
        // A fraction: exactly 960/1001, which parts from its decimal neighbour at 1355.
        {{"--rates", "25", "24000/1001"}, {{1000, 959}, {1050, 1007}, {1355, 1300}}, "23.976023976024"},
        {{"--rates", "24000/1001", "25"}, {{959, 1000}, {1300, 1356}}, "25"},
        {{"--rates", "30000/1001", "24000/1001"}, {{1000, 800}, {1001, 801}}, "23.976023976024"},
        {{"--fps", "25", "1.5s"}, {{1000, 1038}, {2147483647, 2147483685}}, std::nullopt},
        {{"--fps", "25", "-0:01"}, {{1000, 975}}, std::nullopt},
        {{"--fps", "24000/1001", "1:00"}, {{0, 1439}}, std::nullopt},
        {{"--sync", "1000=959,2000=1918"}, {{1500, 1438}, {0, 0}}, std::nullopt},
        {{"--fps", "25", "--sync", "0:40=0:38.36,1:20=1:16.72"}, {{1000, 959}, {2000, 1918}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        // No header rate is given, because every case either uses frames only or brings its own
        // --fps.
        const Retiming retiming = PlanFor(c.arguments).Resolve(nullptr);
        for (const auto& [frame, expected] : c.frames) EXPECT_EQ(retiming.Mapping.Apply(frame), expected) << frame;
        EXPECT_EQ(retiming.HeaderRateText, c.headerRateText);
        // None of these cases names --from or --until, so no range is set.
        EXPECT_FALSE(retiming.Range);
    }
}

TEST(ShiftPlan, TimesTakeTheHeaderRateWithoutFps)
{
    const FrameRate header{24, 1};
    const RetimePlan plan = PlanFor({"--sync", "1s=2s,100=100"});
    // One time among the sync points is enough for the plan to need a rate; without a rate,
    // Resolve throws ENoFrameRate.
    EXPECT_TRUE(plan.NeedsRate());
    EXPECT_THROW(plan.Resolve(nullptr), ENoFrameRate);
    // At a header rate of 24, 1s and 2s become frames 24 and 48, so the points are 24=48 and
    // 100=100, and frame 24 maps to 48.
    EXPECT_EQ(plan.Resolve(&header).Mapping.Apply(24), 48);
    // --fps wins over the header.
    EXPECT_EQ(PlanFor({"--fps", "25", "--sync", "1s=2s,100=100"}).Resolve(&header).Mapping.Apply(25), 50);
    // Frames alone, and a --from given in frames, need no rate; a time in --until or in the shift
    // itself does.
    EXPECT_FALSE(PlanFor({"--sync", "10=20,100=100"}).NeedsRate());
    EXPECT_FALSE(PlanFor({"--from", "10", "25"}).NeedsRate());
    EXPECT_TRUE(PlanFor({"--until", "1:00", "25"}).NeedsRate());
    EXPECT_TRUE(PlanFor({"2s"}).NeedsRate());
}

TEST(ShiftPlan, RangeInFramesAtTheRate)
{
    const FrameRate header{25, 1};
    // At 25 frames a second, 1:00 is frame 1500; --until 5000 stays a frame number.
    const Retiming both = PlanFor({"--from", "1:00", "--until", "5000", "25"}).Resolve(&header);
    ASSERT_TRUE(both.Range);
    EXPECT_EQ(both.Range->From, 1500);
    EXPECT_EQ(both.Range->Until, 5000);
    const Retiming from = PlanFor({"--from", "-5", "25"}).Resolve(nullptr);
    ASSERT_TRUE(from.Range);
    EXPECT_EQ(from.Range->From, -5);
    // With no --until the range is open at the top, so even the largest 32-bit frame is inside,
    // while -6 lies below -5.
    EXPECT_EQ(from.Range->Until, INT64_MAX);
    EXPECT_TRUE(from.Range->Contains(INT32_MAX));
    EXPECT_FALSE(from.Range->Contains(-6));
    const Retiming one = PlanFor({"--from", "1:00", "--until", "1500", "25"}).Resolve(&header);
    // Both ends are inclusive: a range from 1500 until 1500 holds frame 1500.
    EXPECT_TRUE(one.Range->Contains(1500));

    try {
        // 1:00 at the header's 25 frames a second is frame 1500, one past the end at 1499, so
        // resolving fails and names both frames.
        PlanFor({"--from", "1:00", "--until", "1499", "25"}).Resolve(&header);
        ADD_FAILURE() << "resolved";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "the range starts at frame 1500, after its end at frame 1499");
    }
    try {
        // 1s at 25 frames a second is frame 25, the same frame as the second point, so the two
        // points cannot define a mapping.
        PlanFor({"--sync", "1s=0,25=100"}).Resolve(&header);
        ADD_FAILURE() << "resolved";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "the two sync points are both at frame 25");
    }
}

// Each case must fail while the command line is parsed, as a UsageError whose message matches
// exactly.
TEST(ShiftPlan, UsageErrorsOfTheShiftAndTheRates)
{
    // A zero IN against a decimal OUT fails in the floating-point division (0/0 and 25/0), while
    // against a fraction OUT it is reported as a rate not above zero. OUT may be at most 1000, and
    // 120001/120 is 1000.008.
    const std::vector<std::pair<Arguments, std::string>> cases = {
        {{"--rates", "25", "0"}, "--rates: '0' is not a frame rate above zero"},
        {{"--rates", "-25", "25"}, "--rates: '-25' is not a frame rate above zero"},
        {{"--rates", "25", "-0.5"}, "--rates: '-0.5' is not a frame rate above zero"},
        {{"--rates", "0", "0"}, "--rates: Invalid floating point operation"},
        {{"--rates", "0", "25"}, "--rates: Floating point division by zero"},
        {{"--rates", "abc", "25"}, "--rates: 'abc' is not a frame rate"},
        {{"--rates", "25", "24000/0"}, "--rates: '24000/0' is not a frame rate above zero"},
        {{"--rates", "0", "24000/1001"}, "--rates: '0' is not a frame rate above zero"},
        {{"--rates", "25/1", "abc"}, "--rates: 'abc' is not a frame rate"},
        {{"--rates", "1/18446744073709551615", "1000/1"},
         "--rates: 1/18446744073709551615 and 1000/1 are too precise for an exact conversion"},
        // A header line could not read OUT back.
        {{"--rates", "24", "1000.5"}, "--rates: '1000.5' is above 1000 frames a second"},
        {{"--rates", "24", "120001/120"}, "--rates: '120001/120' is above 1000 frames a second"},
        {{"1e3"}, "'1e3' is not a valid shift: give a whole number of frames (25, -12) or a percentage (-4.096%)"},
        {{"1.5"}, "'1.5' is not a valid shift: give a whole number of frames (25, -12) or a percentage (-4.096%)"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(Joined(arguments));
        try {
            PlanFor(arguments);
            ADD_FAILURE() << "no usage error";
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

// The percentage that converting IN to OUT gives, printed with up to fifteen significant digits
// and without trailing zeros.
TEST(ShiftPlan, RatePercentOfFractionsHasFifteenDigits)
{
    // For example, 23.976 / 25 = 0.95904 gives -4.096%; 30000/1001 to 24000/1001 is 0.8, which
    // gives -20%; 23.976 × 1001 / 24000 = 0.999999 gives -0.0001%.
    const std::vector<std::pair<FrameRates, std::string>> cases = {
        {{"25", "23.976"}, "-4.096%"},
        {{"23.976", "25"}, "4.27093760427094%"},
        {{"25", "24000/1001"}, "-4.0959040959041%"},
        {{"24000/1001", "25"}, "4.27083333333333%"},
        {{"30000/1001", "24000/1001"}, "-20%"},
        {{"24000/1001", "23.976"}, "-0.0001%"},
        {{"50/2", "25"}, "0%"},
    };
    for (const auto& [rates, expected] : cases) {
        SCOPED_TRACE(rates.In + " " + rates.Out);
        EXPECT_EQ(RatePercentOutput(rates), expected);
    }
    // A zero OUT, as a decimal or as a fraction, is a usage error here too.
    EXPECT_THROW(RatePercentOutput({"25", "0"}), UsageError);
    EXPECT_THROW(RatePercentOutput({"25", "1/0"}), UsageError);
}

}  // namespace
}  // namespace cuesmith
