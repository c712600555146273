// cuesmith-shift end to end: the outputs (and inputs) that a conversion refuses, and --force.
#include "tests/cli/CuesmithShiftFixture.h"

#include <filesystem>
#include <map>

namespace cuesmith::testing {
namespace {

namespace fs = std::filesystem;

// Fills the empty folder with what every case starts from.
void MakeStartingFolder(const fs::path& folder)
{
    for (const std::string name : {"folder.sub", "out", "x", "y"}) fs::create_directories(folder / name);
    WriteFile(folder / "in.sub", Subtitles);
    WriteFile(folder / "out.sub", "old");
    WriteFile(folder / "a.sub", Subtitles);
    WriteFile(folder / "b.sub", Short);
    WriteFile(folder / "out/a.sub", "old");
    WriteFile(folder / "x/s.sub", Subtitles);
    WriteFile(folder / "y/s.sub", Short);
}

// A refused input or output fails the run (or, in a batch, that one file) with a message naming it
// and changes nothing else. A dry run refuses the same, as one that reports success promises a
// conversion that would succeed; it reports the batch's other files and writes nothing at all.
TEST_F(CuesmithShift, RefusedFileIsNamedAndNothingElseChangesAlsoInADryRun)
{
    const struct {
        std::string what;
        Arguments arguments;
        std::string message;  // on standard error, after "cuesmith-shift: "
        std::map<std::string, std::string> written = {};  // by the conversion, in the batch's other files
        std::string dryRunReport = {};                     // of the batch's other files
        bool writeProtected = false;  // out.sub mode 0444 and the runner's
        bool asNormalUser = false;    // the runs as the normal user; else as the tester, root in CI
    } cases[] = {
        {"the input as its own output", {"-f", "25", "in.sub", "in.sub"}, "in.sub: is the input file; nothing was written"},
        {"an existing output", {"25", "in.sub", "out.sub"}, "out.sub: exists; use -f to replace it"},
        {"an existing output in a batch", {"25", "-d", "out", "a.sub", "b.sub"}, "out/a.sub: exists; use -f to replace it",
         {{"out/b.sub", ShortPlus25}},
         "b.sub: 2 tags would change, 0 tags would stay\n"
         "  first line: {1}{2} -> {26}{27}\n"
         "  last line:  {1}{2} -> {26}{27}\n"},
        // Two inputs of the same name would otherwise leave only the last one, even with --force.
        {"an output that the batch wrote from another input", {"-f", "25", "-d", "out", "x/s.sub", "y/s.sub"},
         "y/s.sub: out/s.sub was written from another input in this run; not replaced",
         {{"out/s.sub", SubtitlesPlus25}},
         "x/s.sub: 4 tags would change, 1 tag would stay\n"
         "  first line: {1000}{1050} -> {1025}{1075}\n"
         "  last line:  {1100}{1150} -> {1125}{1175}\n"},
        {"a folder as the output", {"-f", "25", "in.sub", "folder.sub"}, "folder.sub: File access denied"},
        {"an output in a missing folder", {"25", "in.sub", "nowhere/out.sub"}, "nowhere/out.sub: File not found"},
        {"an output under a file", {"25", "in.sub", "in.sub/out.sub"}, "in.sub/out.sub: Invalid filename"},
        {"a missing folder of a batch", {"25", "-d", "nowhere", "a.sub"}, "nowhere: not a folder"},
        {"a missing input", {"25", "missing.sub", "new.sub"}, "missing.sub: File not found"},
        {"a folder as the input", {"25", "folder.sub", "new.sub"}, "folder.sub: is a folder, not a file"},
        {"a write-protected output", {"25", "in.sub", "out.sub"}, "out.sub: exists; use -f to replace it", {}, {}, true, true},
        {"a write-protected output, even with force", {"-f", "25", "in.sub", "out.sub"}, "out.sub: File access denied", {}, {}, true, true},
        // The system lets root write any file; the mode bits still say that this one is not to be written.
        {"a write-protected output, even with force, as the tester", {"-f", "25", "in.sub", "out.sub"},
         "out.sub: File access denied", {}, {}, true},
    };
    const std::string whyNoNormalUser = WhyTheNormalUserCannotRun();
    std::string skipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.asNormalUser && !whyNoNormalUser.empty()) {
            skipped += "\n  " + c.what;
            continue;
        }
        for (const bool isDryRun : {true, false}) {
            SCOPED_TRACE(isDryRun ? "dry run" : "conversion");
            Arguments arguments = c.arguments;
            if (isDryRun) arguments.insert(arguments.begin(), "-n");
            Empty();
            MakeStartingFolder(folder_);
            if (c.writeProtected) {
                if (c.asNormalUser) HandToNormalUser(folder_ / "out.sub");
                fs::permissions(folder_ / "out.sub", fs::perms(0444));
            }
            std::map<std::string, std::string> expected = Tree();
            if (!isDryRun) {
                for (const auto& [name, content] : c.written) expected[name] = content;
            }

            const ProgramSetup setup = c.asNormalUser ? AsNormalUser() : ProgramSetup{};
            const ProgramResult result = StartedProgram(arguments, folder_, setup).Wait();
            EXPECT_EQ(result.ExitStatus, 1);
            EXPECT_EQ(result.Out, isDryRun ? c.dryRunReport : "");
            EXPECT_EQ(result.Err, "cuesmith-shift: " + c.message + "\n");
            EXPECT_EQ(Tree(), expected);
        }
    }
    if (!skipped.empty()) GTEST_SKIP() << "not tried, as " << whyNoNormalUser << ":" << skipped;
}

TEST_F(CuesmithShift, ForceReplacesAnExistingOutput)
{
    const std::pair<Arguments, std::map<std::string, std::string>> cases[] = {
        {{"-f", "25", "in.sub", "out.sub"}, {{"out.sub", SubtitlesPlus25}}},
        {{"25", "--force", "-d", "out", "a.sub", "b.sub"}, {{"out/a.sub", SubtitlesPlus25}, {"out/b.sub", ShortPlus25}}},
    };
    for (const auto& [arguments, written] : cases) {
        SCOPED_TRACE(arguments.back());
        Empty();
        MakeStartingFolder(folder_);
        std::map<std::string, std::string> expected = Tree();
        for (const auto& [name, content] : written) expected[name] = content;
        const ProgramResult result = Run(arguments);
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "");
        EXPECT_EQ(Tree(), expected);
    }
}

}  // namespace
}  // namespace cuesmith::testing
