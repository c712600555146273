// The whole sync engine on one film, as cuesmith-shift will run it: read the sound, find the
// speech, align cues made from the film's known speech times. Prints the result, the time of each
// part and the peak resident memory. Run by sync.sh.
//   sync_bench FILM SPEECH_TIMES SUBTITLE_RATE SHIFT_SECONDS
// SPEECH_TIMES holds "START END" in seconds a line; the cues are those times at SUBTITLE_RATE
// (a fraction such as 25/1), SHIFT_SECONDS late.
#include "sync/Alignment.h"
#include "sync/AlignmentGuard.h"
#include "sync/FilmSound.h"
#include "sync/FilmSpeech.h"

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

using namespace cuesmith;

namespace {

Fraction ParseFraction(const std::string& text)
{
    const auto slash = text.find('/');
    if (slash == std::string::npos) return {std::stoll(text), 1};
    return {std::stoll(text.substr(0, slash)), std::stoll(text.substr(slash + 1))};
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s FILM SPEECH_TIMES SUBTITLE_RATE SHIFT_SECONDS\n", argv[0]);
        return 2;
    }
    try {
        const Fraction subtitleRate = ParseFraction(argv[3]);
        const double shift = std::stod(argv[4]);
        std::vector<FrameSpan> cues;
        std::ifstream times(argv[2]);
        for (double start = 0, end = 0; times >> start >> end;)
            cues.push_back({std::llround((start + shift) * subtitleRate.Value()), std::llround((end + shift) * subtitleRate.Value())});

        const auto started = std::chrono::steady_clock::now();
        FilmSound sound(argv[1]);
        const Fraction filmRate = sound.VideoFrameRate().value_or(subtitleRate);
        const ActivitySeries speech = DetectSpeech(sound);
        const double heard = SecondsSince(started);

        // The caller's order: the ratio the subtitles' rate implies, then 1, then the usual ones.
        const std::vector<Fraction> ratios = {
            {filmRate.Numerator * subtitleRate.Denominator, filmRate.Denominator * subtitleRate.Numerator},
            {1, 1}, {25025, 24000}, {24000, 25025}, {25, 24}, {24, 25}, {1001, 1000}, {1000, 1001}};
        const auto aligning = std::chrono::steady_clock::now();
        const Alignment alignment = AlignCues(speech, cues, filmRate, ratios);
        const double aligned = SecondsSince(aligning);

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const RatioMatch& best = alignment.Best();
        std::printf("film %.0f s at %lld/%lld fps, %zu cues at %s fps shifted %+.2f s\n",
                    static_cast<double>(speech.Size()) / StepsPerSecond, static_cast<long long>(filmRate.Numerator),
                    static_cast<long long>(filmRate.Denominator), cues.size(), argv[3], shift);
        std::printf("ratio %lld/%lld, offset %+.2f s, score %.2f (next %.2f), %s\n", static_cast<long long>(best.Ratio.Numerator),
                    static_cast<long long>(best.Ratio.Denominator), best.OffsetSeconds(), best.Score, best.NextBestScore,
                    IsConfident(alignment) ? "confident" : "refused");
        std::printf("read and detect %.2f s, align %.2f s, peak resident memory %ld KiB\n", heard, aligned, usage.ru_maxrss);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", argv[1], failure.what());
        return 1;
    }
}
