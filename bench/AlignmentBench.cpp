// Time and peak memory of aligning a film's speech with its cues over the usual candidate ratios,
// on made-up dialogue of a given length: run by alignment.sh, never as a test.
#include "sync/alignment/Alignment.h"
#include "sync/alignment/CueSeries.h"

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace cuesmith;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s HOURS\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[1]) * 3600;
    // Lines of one to seven seconds with gaps of a tenth of a second to ten.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> line(1, 7), gap(0.1, 10);
    std::vector<TimeSpan> speech;
    for (double at = gap(random); at + 7 < seconds; at += gap(random)) {
        speech.push_back({at, at + line(random)});
        at = speech.back().End;
    }
    std::vector<Cue> cues;
    const auto frame = [](double at) { return static_cast<std::int32_t>(std::lround((at + 2.5) * 25)); };
    for (const TimeSpan& span : speech) cues.push_back({frame(span.Start), frame(span.End)});
    const ActivitySeries reference = TimeSeries(speech);
    const std::vector<PositiveFraction> ratios = {{1, 1}, {25025, 24000}, {24000, 25025}, {25, 24}, {24, 25},
                                          {1001, 1000}, {1000, 1001}, {1001, 1250}, {1250, 1001}};

    const auto start = std::chrono::steady_clock::now();
    const Alignment alignment = AlignCues(reference, ReferenceActivity::Cues, cues, {25, 1}, ratios);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.1f h: %.2f s, peak %.1f MiB, offset %+.2f s, score %.3f\n", seconds / 3600, took.count(),
                static_cast<double>(usage.ru_maxrss) / 1024, alignment.Best().OffsetSeconds(), alignment.Best().Score);
    return 0;
}
