#include "tests/sync/SyncMedia.h"

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace cuesmith {

namespace fs = std::filesystem;

namespace {

std::string TextOf(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Holds an exclusive lock on a file while it lives, so that test processes run side by side make
// the media once.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : descriptor_(::open(file.c_str(), O_CREAT | O_RDWR, 0644))
    {
        if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX) != 0)
            throw std::runtime_error("cannot lock " + file.string());
    }
    ~FileLock() { ::close(descriptor_); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor_;
};

fs::path MakeMedia()
{
    const fs::path script = CUESMITH_SYNC_MEDIA_SCRIPT;
    const auto version = std::hash<std::string>{}(TextOf(script));
    const fs::path folder = fs::temp_directory_path() / ("cuesmith-sync-media-" + std::to_string(version));
    const FileLock lock(folder.string() + ".lock");
    if (fs::exists(folder)) return folder;

    const std::string command = "bash '" + script.string() + "' '" + folder.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + script.string());
    std::string output;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    if (::pclose(pipe) != 0 || !fs::exists(folder))
        throw std::runtime_error("making the sync tests' media failed:\n" + output);
    return folder;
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
            const double lead = 0.05 + 0.05 * static_cast<double>(i * 7 % 5);
            const double linger = 0.2 + 0.2 * static_cast<double>(i * 3 % 4);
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

std::vector<FrameSpan> CuesAt(const std::vector<TimeSpan>& spans, Fraction subtitleRate, double shiftSeconds)
{
    const auto frame = [&](double seconds) { return std::llround((seconds + shiftSeconds) * subtitleRate.Value()); };
    std::vector<FrameSpan> cues;
    for (const TimeSpan& span : spans) cues.push_back({frame(span.Start), frame(span.End)});
    return cues;
}

}  // namespace cuesmith
