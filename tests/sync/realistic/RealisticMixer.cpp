// Mixes one realistic film's sound from decoded sources, writes it to standard output as raw PCM
// (see Mixdown.h) and its truth next to the film (see make_realistic.sh):
//   realistic_mixer SOURCES SEED SECONDS CHANNELS SPEECH(yes|no) NAME
// writes NAME.cues.txt, NAME.speech.txt and NAME.scenes.txt.
#include "tests/sync/realistic/FilmPlan.h"
#include "tests/sync/realistic/Mixdown.h"
#include "tests/sync/realistic/SoundSources.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using namespace cuesmith::realistic;

void WriteTruth(const FilmPlan& plan, const std::string& name)
{
    std::ofstream cues(name + ".cues.txt"), speech(name + ".speech.txt"), scenes(name + ".scenes.txt");
    char line[128];
    for (const Cue& cue : plan.Cues) {
        std::snprintf(line, sizeof line, "%.3f %.3f %d\n", cue.Start, cue.End, cue.Spoken ? 1 : 0);
        cues << line;
    }
    for (const SpeechSpan& span : plan.Speech) {
        std::snprintf(line, sizeof line, "%.6f %.6f %s\n", span.Start, span.End, span.Foreground ? "fg" : "bg");
        speech << line;
    }
    for (const Scene& scene : plan.Scenes) {
        std::snprintf(line, sizeof line, "%.3f %.3f %s\n", scene.Start, scene.End, NameOf(scene.Kind));
        scenes << line;
    }
    if (!cues || !speech || !scenes) throw std::runtime_error("cannot write the truth of " + name);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s SOURCES SEED SECONDS CHANNELS yes|no NAME\n", argv[0]);
        return 2;
    }
    try {
        const SoundSources sources = LoadSources(argv[1]);
        const auto seed = static_cast<std::uint32_t>(std::stoul(argv[2]));
        const FilmPlan plan = PlanFilm(sources, seed, std::stod(argv[3]), std::stoi(argv[4]), std::string(argv[5]) == "yes");
        WriteTruth(plan, argv[6]);
        WriteMix(plan, seed, stdout);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "realistic_mixer: %s\n", error.what());
        return 1;
    }
    return 0;
}
