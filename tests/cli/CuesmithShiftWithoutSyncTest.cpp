// cuesmith-shift end to end, built without the sync libraries: --sync-to is a usage error that says
// so, and touches no file; every other re-timing works as in the full build.
#include "tests/cli/CuesmithShiftFixture.h"

namespace cuesmith::testing {
namespace {

TEST_F(CuesmithShift, SyncToIsRefusedWhereTheSyncIsNotBuilt)
{
    Write("in.sub", Subtitles);
    Write("film.mkv", "");
    for (const Arguments& arguments : {Arguments{"--sync-to", "film.mkv", "in.sub", "out.sub"},
                                       Arguments{"--sync-to=film.mkv", "-d", "out", "in.sub"}}) {
        SCOPED_TRACE(arguments.front());
        const ProgramResult result = Run(arguments);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "cuesmith-shift: --sync-to: this cuesmith-shift was built without sync to the film\n" + TryHelp);
    }
    EXPECT_EQ(Entries(""), (std::set<std::string>{"film.mkv", "in.sub"}));
    EXPECT_EQ(Run({"25", "in.sub", "out.sub"}).ExitStatus, 0);
    EXPECT_EQ(Read("out.sub"), SubtitlesPlus25);
}

}  // namespace
}  // namespace cuesmith::testing
