// cuesmith-shift end to end, started with some of its standard descriptors closed, as from cron, a
// daemon or with ">&- 2>&-": nothing meant for a standard stream reaches a file that the program
// opens, and a closed stream that the run needs fails it.
#include "tests/cli/CuesmithShiftFixture.h"

#include "tests/faults/InjectedFaults.h"

#include <map>
#include <unistd.h>

namespace cuesmith::testing {
namespace {

// The standard descriptors that a run starts without.
struct ClosedDescriptors {
    bool In = false;
    bool Out = false;
    bool Err = false;

    std::string Name() const
    {
        std::string name = "closed:";
        if (In) name += " 0";
        if (Out) name += " 1";
        if (Err) name += " 2";
        return name;
    }
};

ProgramSetup StartedWithout(const ClosedDescriptors& closed, const std::string& input = {})
{
    ProgramSetup setup;
    setup.Input = input;
    setup.InChild = [closed] {
        if (closed.In) ::close(STDIN_FILENO);
        if (closed.Out) ::close(STDOUT_FILENO);
        if (closed.Err) ::close(STDERR_FILENO);
    };
    return setup;
}

// In every combination of closed descriptors, a run does what it does with all three open: the same
// files, byte for byte, the same exit status, and the same text on each stream still open. Only a
// run that needs a closed stream fails instead, naming it, and writes nothing.
TEST_F(CuesmithShift, ClosedStandardDescriptorsGetNoFileAndFailARunThatUsesThem)
{
    const std::string header25 = "{1}{1}25\n{300}{330}A\n";
    const struct {
        Arguments arguments;
        std::string input;  // on standard input
        bool readsIn;       // whether the run reads standard input
        bool writesOut;     // whether it writes standard output
        bool warns;         // whether it writes standard error
    } cases[] = {
        {{"--rates", "30", "25", "-", "out.sub"}, header25, true, false, true},
        {{"--rates", "30", "25", "-", "-"}, header25, true, true, true},
        {{"--verbose", "25", "in.sub", "out.sub"}, {}, false, false, true},
        {{"25", "in.sub", "-"}, {}, false, true, false},
        {{"-n", "25", "in.sub", "out.sub"}, {}, false, true, false},
        {{"--version"}, {}, false, true, false},
        {{"--rate-percent", "25", "23.976"}, {}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " ... " + c.arguments.back());
        Empty();
        Write("in.sub", header25);
        const std::map<std::string, std::string> before = Tree();
        const ProgramResult reference = StartedProgram(c.arguments, folder_, StartedWithout({}, c.input)).Wait();
        ASSERT_EQ(reference.ExitStatus, 0) << reference.Err;
        ASSERT_EQ(!reference.Err.empty(), c.warns) << reference.Err;
        const std::map<std::string, std::string> converted = Tree();

        for (int mask = 1; mask < 8; ++mask) {
            const ClosedDescriptors closed{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
            SCOPED_TRACE(closed.Name());
            Empty();
            Write("in.sub", header25);
            const ProgramResult result = StartedProgram(c.arguments, folder_, StartedWithout(closed, c.input)).Wait();
            const char* failedStream = c.readsIn && closed.In     ? "standard input"
                                       : c.writesOut && closed.Out ? "standard output"
                                                                   : nullptr;
            if (failedStream) {
                EXPECT_EQ(result.ExitStatus, 1);
                EXPECT_EQ(result.Out, "");
                EXPECT_EQ(result.Err, closed.Err ? "" : "cuesmith-shift: " + std::string(failedStream) + ": Bad file descriptor\n");
                EXPECT_EQ(Tree(), before);
            } else {
                EXPECT_EQ(result.ExitStatus, 0);
                EXPECT_EQ(result.Out, closed.Out ? "" : reference.Out);
                EXPECT_EQ(result.Err, closed.Err ? "" : reference.Err);
                EXPECT_EQ(Tree(), converted);
            }
        }
    }
}

// Without /dev/null for a closed descriptor, the program does nothing: the next file it opened
// would take that descriptor's number.
TEST_F(CuesmithShift, ClosedDescriptorWithoutDevNullStopsTheRun)
{
    Write("in.sub", Subtitles);
    ProgramSetup setup = StartedWithout({false, true, false});
    setup.Environment = WithFault(NoDevNull);
    const ProgramResult result = StartedProgram({"25", "in.sub", "out.sub"}, folder_, setup).Wait();
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: /dev/null: File not found\n");
    EXPECT_EQ(Entries("."), std::set<std::string>({"in.sub"}));
}

}  // namespace
}  // namespace cuesmith::testing
