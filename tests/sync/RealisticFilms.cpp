#include "tests/sync/RealisticFilms.h"

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// The maker's text: its script and the mixer's sources, in name order.
std::string MakerText()
{
    std::vector<fs::path> files{fs::directory_iterator(CUESMITH_REALISTIC_MAKER), fs::directory_iterator()};
    std::sort(files.begin(), files.end());
    std::string text;
    for (const fs::path& file : files) text += file.filename().string() + '\n' + TextOf(file);
    return text;
}

// Holds an exclusive lock on a file while it lives, so that test processes run side by side make
// the films once.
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

fs::path MakeFilms()
{
    if (const char* given = std::getenv("CUESMITH_REALISTIC_MEDIA"); given && *given) return given;
    const fs::path maker = fs::path(CUESMITH_REALISTIC_MAKER) / "make_realistic.sh";
    const auto version = std::hash<std::string>{}(MakerText());
    const fs::path folder = fs::temp_directory_path() / ("cuesmith-realistic-films-" + std::to_string(version));
    const FileLock lock(folder.string() + ".lock");
    if (fs::exists(folder)) return folder;

    const std::string command = "bash '" + maker.string() + "' '" + folder.string() + "' '" CUESMITH_REALISTIC_MIXER "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + maker.string());
    std::string output;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    if (::pclose(pipe) != 0 || !fs::exists(folder))
        throw std::runtime_error("making the realistic films failed:\n" + output);
    return folder;
}

const fs::path& FilmsFolder()
{
    static const fs::path folder = MakeFilms();
    return folder;
}

// The lines "START END MARK" of a truth file.
template <typename Entry, typename Marked>
std::vector<Entry> ReadTruth(const std::string& file, Marked marked)
{
    std::istringstream lines(TextOf(RealisticFilm(file)));
    std::vector<Entry> entries;
    TimeSpan span;
    std::string mark;
    while (lines >> span.Start >> span.End >> mark) entries.push_back({span, marked(mark)});
    return entries;
}

}  // namespace

fs::path RealisticFilm(const std::string& name)
{
    return FilmsFolder() / name;
}

std::vector<TruthCue> RealisticCues(const std::string& film)
{
    return ReadTruth<TruthCue>(film + ".cues.txt", [](const std::string& mark) { return mark == "1"; });
}

std::vector<TruthSpeech> RealisticSpeech(const std::string& film)
{
    return ReadTruth<TruthSpeech>(film + ".speech.txt", [](const std::string& mark) { return mark == "fg"; });
}

}  // namespace cuesmith
