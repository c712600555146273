// cuesmith-shift end to end: batches, the inputs converted into a folder (-d). The outputs that a
// batch refuses are in CuesmithShiftRefusedOutputTest.cpp.
#include "tests/cli/CuesmithShiftFixture.h"

#include "tests/faults/InjectedFaults.h"

#include <filesystem>
#include <sys/resource.h>

namespace cuesmith::testing {
namespace {

namespace fs = std::filesystem;

// A missing input in the middle of a batch costs only itself: the exit status is 1, yet the inputs
// before and after it are still converted.
TEST_F(CuesmithShift, BatchGoesOnPastABadInput)
{
    Write("a.sub", Subtitles);
    Write("sub/b.sub", Short);
    fs::create_directories(folder_ / "out");
    const ProgramResult result = Run({"25", "-d", "out", "a.sub", "missing.sub", "sub/b.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    // rfind at position 0 is a prefix test, so the message must begin with the program's name and
    // the missing input's name.
    EXPECT_EQ(result.Err.rfind("cuesmith-shift: missing.sub: ", 0), 0u) << result.Err;
    // The first newline is also the last character, so standard error holds exactly one line and
    // only the missing input is reported.
    EXPECT_EQ(result.Err.find('\n'), result.Err.size() - 1) << result.Err;
    EXPECT_EQ(Read("out/a.sub"), SubtitlesPlus25);
    // The input sub/b.sub lands as out/b.sub, so the output keeps the input's file name without
    // its folder.
    EXPECT_EQ(Read("out/b.sub"), ShortPlus25);
    // Only the two outputs are there, so the batch left no temporary or partial file in out.
    EXPECT_EQ(Entries("out"), std::set<std::string>({"a.sub", "b.sub"}));
}

// More outputs than the program may hold open at once, in temporary files with names or without.
TEST_F(CuesmithShift, LargeBatchIsPutInPlaceInGroupsWithFewDescriptors)
{
    ProgramSetup fewDescriptors;
    // Runs in the child before the program starts and lowers its open-file limit to 40, well under
    // the 150 outputs.
    fewDescriptors.InChild = [] {
        const struct rlimit limit {40, 40};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    };
    Arguments arguments = {"25", "-d", "out"};
    std::set<std::string> names;
    for (int i = 0; i < 150; ++i) {
        const std::string name = std::to_string(i) + ".sub";
        // Each input ends with its own name, so an output written from the wrong input fails the
        // comparison below.
        Write("in/" + name, Subtitles + name);
        arguments.push_back("in/" + name);
        names.insert(name);
    }
    // Four runs: with and without the NoUnnamedFiles fault, each at the normal descriptor limit
    // and at 40.
    for (const std::string fault : {"", NoUnnamedFiles}) {
        for (const ProgramSetup& base : {ProgramSetup{}, fewDescriptors}) {
            SCOPED_TRACE(fault + (base.InChild ? ", 40 descriptors" : ""));
            // out is emptied before each run, so files left by an earlier run cannot satisfy this
            // run's checks.
            fs::remove_all(folder_ / "out");
            fs::create_directories(folder_ / "out");
            ProgramSetup setup = base;
            setup.Environment = WithFault(fault);
            const ProgramResult result = StartedProgram(arguments, folder_, setup).Wait();
            EXPECT_EQ(result.ExitStatus, 0);
            EXPECT_EQ(result.Err, "");
            EXPECT_EQ(Entries("out"), names);
            // ASSERT stops at the first wrong output instead of reporting up to 150 failures.
            for (const std::string& name : names) ASSERT_EQ(Read("out/" + name), SubtitlesPlus25 + name);
        }
    }
}

}  // namespace
}  // namespace cuesmith::testing
