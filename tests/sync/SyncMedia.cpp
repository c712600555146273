/*
 * Makes the sync tests' media once per machine through MadeOnce, keyed by a hash of the two
 * scripts' text, and reads the data that comes with them. The media folder is resolved once per
 * process. SpokenSpans reads speech.txt on its first call, and SubtitleSpans derives its spans
 * from those once. CuesAt turns spans in seconds into frame-numbered cues for a given subtitle
 * rate and shift.
 */
#include "tests/sync/SyncMedia.h"

#include "tests/sync/MadeOnce.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

namespace cuesmith {

namespace fs = std::filesystem;

namespace {

fs::path MakeMedia()
{
    const fs::path script = CUESMITH_SYNC_MEDIA_SCRIPT;
    // The media change with the script and with the film maker it sources.
    const std::string makers = TextOf(script) + TextOf(script.parent_path() / "speech_film.sh");
    return MadeOnce("cuesmith-sync-media", std::hash<std::string>{}(makers),
                    [&](const fs::path& folder) { return "bash '" + script.string() + "' '" + folder.string() + "'"; });
}

const fs::path& MediaFolder()
{
    static const fs::path folder = MakeMedia();
    return folder;
}

}  // namespace

fs::path SyncMedia(const std::string& name)
{
    return MediaFolder() / name;
}

const std::vector<TimeSpan>& SpokenSpans()
{
    static const std::vector<TimeSpan> spans = [] {
        std::istringstream lines(TextOf(SyncMedia("speech.txt")));
        std::vector<TimeSpan> read;
        // Reading stops at the first pair that does not parse.
        for (TimeSpan span; lines >> span.Start >> span.End;) read.push_back(span);
        return read;
    }();
    return spans;
}

const std::vector<TimeSpan>& SubtitleSpans()
{
    static const std::vector<TimeSpan> spans = [] {
        std::vector<TimeSpan> shown;
        for (std::size_t i = 0; i < SpokenSpans().size(); ++i) {
            // Leads and lingers vary by index without randomness. The value i*7%5 cycles
            // 0,2,4,1,3, giving leads of 0.05, 0.15, 0.25, 0.10 and 0.20 s, and i*3%4 cycles
            // 0,3,2,1, giving lingers of 0.2, 0.8, 0.6 and 0.4 s.
            const double lead = 0.05 + 0.05 * static_cast<double>(i * 7 % 5);
            const double linger = 0.2 + 0.2 * static_cast<double>(i * 3 % 4);
            // The start is clamped at zero, so a sentence heard at the very start gives no
            // negative time.
            shown.push_back({std::max(0.0, SpokenSpans()[i].Start - lead), SpokenSpans()[i].End + linger});
        }
        return shown;
    }();
    return spans;
}

double SoundSeconds()
{
    return std::stod(TextOf(SyncMedia("duration.txt")));
}

std::vector<Cue> CuesAt(const std::vector<TimeSpan>& spans, PositiveFraction subtitleRate, double shiftSeconds)
{
    // For example, 2.0 s shown 0.5 s late at 25 frames a second is frame lround(62.5) = 63, since
    // halves round away from zero.
    const auto frame = [&](double seconds) { return static_cast<std::int32_t>(std::lround((seconds + shiftSeconds) * static_cast<double>(subtitleRate.Value()))); };
    std::vector<Cue> cues;
    for (const TimeSpan& span : spans) cues.push_back({frame(span.Start), frame(span.End)});
    return cues;
}

}  // namespace cuesmith
