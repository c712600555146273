// A MicroDVD reference put on the alignment's grid: its cues in 10 ms steps at its own rate, exactly
// as an input's cues are.
#include "sync/subtitles/SyncReference.h"

#include "tests/support/TestFiles.h"
#include "tests/sync/SeriesRuns.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace cuesmith {
namespace {

TEST(SyncReference, PutsAMicroDvdFilesCuesOnTheGridAtItsRate)
{
    const struct {
        const char* what;
        std::string text;
        std::optional<FrameRate> fps;
        SeriesRuns runs;
    } cases[] = {
        {"its header's rate", "{1}{1}25\n{25}{50}a\n{100}{125}b\n", std::nullopt, {{100, 200}, {400, 500}}},
        {"the header before --fps", "{1}{1}50\n{25}{50}a\n", FrameRate{25, 1}, {{50, 100}}},
        {"--fps without a header", "{24}{2400}a\n", FrameRate{24000, 1001}, {{100, 10010}}},
        {"frames only, at 25", "{25}{50}a\n", std::nullopt, {{100, 200}}},
        // Frame 840 at 24000/1001 is 35.035 s, exactly 3503.5 steps: the half goes up, as for an
        // input's cues; in double, 840 * (1001 / 24000.0) s falls just below the half.
        {"a cue on half a step", "{840}{1680}a\n", FrameRate{24000, 1001}, {{3504, 7007}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        const std::string path = (folder.Path() / "reference.sub").string();
        WriteFile(path, c.text);
        FrameConverter converter;
        const SyncReference reference = ReadSyncReference(path, c.fps, converter, [](double) {});
        EXPECT_EQ(reference.Kind, ReferenceActivity::Cues);
        EXPECT_EQ(RunsOf(reference.Activity), c.runs);
    }
}

}  // namespace
}  // namespace cuesmith
