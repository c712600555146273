/*
 * Finds the realistic films and reads their truth files. The films come from the folder
 * CUESMITH_REALISTIC_MEDIA names when it is set and not empty, or else from a temporary folder
 * that MadeOnce builds with the maker script. The folder's name carries a hash of the maker's
 * text, so any edit to the script or the mixer's sources leads to a new folder and a rebuild. The
 * folder is resolved once per process, on first use.
 */
#include "tests/sync/RealisticFilms.h"

#include "tests/sync/MadeOnce.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <vector>

namespace cuesmith {

namespace fs = std::filesystem;

namespace {

// The maker's text: its script and the mixer's sources, in name order.
std::string MakerText()
{
    std::vector<fs::path> files{fs::directory_iterator(CUESMITH_REALISTIC_MAKER), fs::directory_iterator()};
    // Directory order is unspecified, so sorting keeps the text, and with it the hash, the same
    // for the same files.
    std::sort(files.begin(), files.end());
    std::string text;
    for (const fs::path& file : files) text += file.filename().string() + '\n' + TextOf(file);
    return text;
}

fs::path MakeFilms()
{
    if (const char* given = std::getenv("CUESMITH_REALISTIC_MEDIA"); given && *given) return given;
    const fs::path maker = fs::path(CUESMITH_REALISTIC_MAKER) / "make_realistic.sh";
    return MadeOnce("cuesmith-realistic-films", std::hash<std::string>{}(MakerText()), [&](const fs::path& folder) {
        // Each path is wrapped in single quotes, so paths with spaces reach bash as single
        // arguments.
        return "bash '" + maker.string() + "' '" + folder.string() + "' '" CUESMITH_REALISTIC_MIXER "'";
    });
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
