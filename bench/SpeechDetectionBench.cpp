// Measures the speech detector against a realistic film's truth (tests/sync/realistic):
//   speech_detection_bench FILM TRUTH    (TRUTH: the film's path without its extension)
// prints one markdown table row: the film; recall, the share of truly spoken 10 ms steps marked as
// speech (the subtitles' lines, then every voice, background too); the share of spoken subtitles with
// any step marked within them; false speech, the share of steps without any voice marked as speech,
// in all and in each kind of scene (quiet, ambience, music, action); and the seconds it took.
#include "sync/ActivitySeries.h"
#include "sync/film/FilmSound.h"
#include "sync/film/FilmSpeech.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace cuesmith;

struct Marked {
    double Start = 0, End = 0;
    std::string Mark;
};

std::vector<Marked> ReadTruth(const std::string& file)
{
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file);
    std::vector<Marked> entries;
    for (Marked entry; stream >> entry.Start >> entry.End >> entry.Mark;) entries.push_back(entry);
    return entries;
}

std::size_t StepOf(double seconds) { return static_cast<std::size_t>(std::lround(seconds * StepsPerSecond)); }

// The share a of b, as "0.57", or "-" of nothing.
std::string Share(std::size_t part, std::size_t whole)
{
    if (whole == 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(part) / static_cast<double>(whole));
    return text;
}

constexpr std::array<const char*, 4> SceneKinds = {"quiet", "ambience", "music", "action"};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILM TRUTH\n", argv[0]);
        return 2;
    }
    try {
        const std::string film = argv[1], truth = argv[2];
        const auto started = std::chrono::steady_clock::now();
        FilmSound sound(film);
        const ActivitySeries detected = DetectSpeech(sound);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

        const std::size_t steps = detected.Size();
        const auto heard = [&](std::size_t step) { return step < steps && detected.IsOn(step); };
        // 0: no voice, 1: a voice in the background, 2: a subtitle's line.
        std::vector<std::uint8_t> voice(steps, 0);
        for (const Marked& span : ReadTruth(truth + ".speech.txt"))
            for (std::size_t s = StepOf(span.Start); s < StepOf(span.End) && s < steps; ++s)
                voice[s] = std::max<std::uint8_t>(voice[s], span.Mark == "fg" ? 2 : 1);

        std::size_t lineSteps = 0, lineHeard = 0, voiceSteps = 0, voiceHeard = 0;
        for (std::size_t s = 0; s < steps; ++s) {
            if (voice[s] == 2) ++lineSteps, lineHeard += heard(s);
            if (voice[s] != 0) ++voiceSteps, voiceHeard += heard(s);
        }
        std::size_t spoken = 0, spokenHeard = 0;
        std::vector<std::uint8_t> shown(steps, 0);
        for (const Marked& cue : ReadTruth(truth + ".cues.txt"))
            for (std::size_t s = StepOf(cue.Start); s < StepOf(cue.End) && s < steps; ++s) shown[s] = 1;
        for (const Marked& cue : ReadTruth(truth + ".cues.txt")) {
            if (cue.Mark != "1") continue;
            ++spoken;
            bool any = false;
            for (std::size_t s = StepOf(cue.Start); s < StepOf(cue.End) && !any; ++s) any = heard(s);
            spokenHeard += any;
        }
        std::array<std::size_t, SceneKinds.size()> quiet{}, falseInKind{};
        std::size_t quietAll = 0, falseAll = 0;
        for (const Marked& scene : ReadTruth(truth + ".scenes.txt")) {
            std::size_t kind = 0;
            while (kind < SceneKinds.size() && scene.Mark != SceneKinds[kind]) ++kind;
            if (kind == SceneKinds.size()) throw std::runtime_error("unknown scene kind " + scene.Mark);
            for (std::size_t s = StepOf(scene.Start); s < StepOf(scene.End) && s < steps; ++s) {
                if (voice[s] != 0) continue;
                ++quiet[kind], ++quietAll;
                if (heard(s)) ++falseInKind[kind], ++falseAll;
            }
        }

        // What the alignment sees at the right offset: the phi coefficient of speech heard and subtitles shown.
        double both = 0, onHeard = 0, onShown = 0;
        for (std::size_t s = 0; s < steps; ++s) both += heard(s) && shown[s], onHeard += heard(s), onShown += shown[s];
        const double n = static_cast<double>(steps);
        const double spread = std::sqrt(onHeard * (n - onHeard) * onShown * (n - onShown));
        const double phi = spread > 0 ? (n * both - onHeard * onShown) / spread : 0;
        const std::string name = film.substr(film.find_last_of('/') + 1);
        std::printf("| %s | %s | %s | %s | %s |", name.c_str(), Share(lineHeard, lineSteps).c_str(),
                    Share(voiceHeard, voiceSteps).c_str(), Share(spokenHeard, spoken).c_str(), Share(falseAll, quietAll).c_str());
        for (std::size_t kind = 0; kind < SceneKinds.size(); ++kind) std::printf(" %s |", Share(falseInKind[kind], quiet[kind]).c_str());
        std::printf(" %.3f | %.1f |\n", phi, seconds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "speech_detection_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
