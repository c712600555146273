/*
 * Builds a made-up heard film for the alignment tests: scenes of random kind and length, then
 * subtitle lines with gaps, each adding runs of heard steps to one ActivitySeries. Music and
 * action scenes get false speech at the FalseSpeech share; ambience scenes and most lines get
 * speech only when speech is set, thinned by the Missed share. Every draw comes from one mt19937
 * seeded by the caller, so equal arguments give an equal film. ShuffledLines lays out another
 * film's lines from the same lengths and gaps in a new order.
 */
#include "tests/sync/alignment/HeardDialogue.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace cuesmith {

namespace {

enum class Scene { Quiet, Music, Action, Ambience };

std::size_t Step(double seconds)
{
    // Negative times clamp to step 0, and the rest round to the nearest step.
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * StepsPerSecond));
}

// Turns on runs of about runSteps covering about share of [first, last).
void AddRuns(ActivitySeries& series, std::size_t first, std::size_t last, double share, std::mt19937& random)
{
    // A share of zero or less adds nothing, and the return also keeps the division by share below
    // from dividing by zero.
    if (share <= 0) return;
    std::uniform_real_distribution<double> run(20, 150), jitter(0.5, 1.5);
    // Each gap is a run length times (1 - share) / share, so runs cover about share of the span;
    // with share 0.15 a gap averages about 5.7 runs. The first run also starts after such a gap.
    for (double at = static_cast<double>(first) + run(random) * (1 - share) / share * jitter(random); at < static_cast<double>(last);) {
        const double length = run(random);
        // The end is clamped to last so no run spills past its scene.
        series.TurnOn(static_cast<std::size_t>(at), std::min(last, static_cast<std::size_t>(at + length)));
        at += length + length * (1 - share) / share * jitter(random);
    }
}

}  // namespace

HeardFilm MakeHeardFilm(double seconds, Hearing hearing, unsigned seed, bool speech)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const std::size_t steps = Step(seconds);
    // Heard is as long as the film in steps, and Lines starts empty.
    HeardFilm film{{}, ActivitySeries(steps)};

    // The scenes' music, effects and unsubtitled voices.
    std::uniform_real_distribution<double> sceneLength(40, 240);
    std::uniform_int_distribution<int> kind(0, 3);
    for (double at = 0; at < seconds;) {
        const double end = std::min(seconds, at + sceneLength(random));
        const auto scene = static_cast<Scene>(kind(random));
        if (scene == Scene::Music || scene == Scene::Action)
            AddRuns(film.Heard, Step(at), Step(end), hearing.FalseSpeech, random);
        if (scene == Scene::Ambience && speech) AddRuns(film.Heard, Step(at), Step(end), 0.05 * (1 - hearing.Missed), random);
        at = end;
    }

    // The lines, and what is heard of the speech under them.
    std::uniform_real_distribution<double> line(1, 7), shortGap(0.1, 2), longGap(2, 10), delay(0, 0.3), fill(0.6, 1);
    std::uniform_real_distribution<double> kept(10, 60), jitter(0.5, 1.5);
    // Lines start while a line of up to 7 s still fits, so no line ends past the film.
    for (double at = longGap(random); at + 7 < seconds;) {
        const TimeSpan cue{at, at + line(random)};
        film.Lines.push_back(cue);
        at = cue.End + (unit(random) < 0.7 ? shortGap(random) : longGap(random));
        // Without speech no line gets heard steps, and otherwise 15 % of lines stay silent.
        if (!speech || unit(random) < 0.15) continue;
        const double start = cue.Start + delay(random);
        // Speech begins up to 0.3 s after the line and fills 60 to 100 % of what remains of it.
        const std::size_t end = Step(start + fill(random) * (cue.End - start));
        for (std::size_t step = Step(start); step < end;) {
            const auto keep = static_cast<std::size_t>(kept(random));
            film.Heard.TurnOn(step, std::min(end, step + keep));
            // The gap after each kept run is keep * Missed / (1 - Missed), jittered; with Missed
            // 0.5, gaps average as long as the runs, so about half the spoken steps are missed.
            step += keep + static_cast<std::size_t>(static_cast<double>(keep) * hearing.Missed / (1 - hearing.Missed) * jitter(random));
        }
    }
    return film;
}

std::vector<TimeSpan> ShuffledLines(const std::vector<TimeSpan>& lines, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<double> lengths, gaps;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lengths.push_back(lines[i].End - lines[i].Start);
        // The first gap runs from time 0 to the first line.
        gaps.push_back(i == 0 ? lines[0].Start : lines[i].Start - lines[i - 1].End);
    }
    std::shuffle(lengths.begin(), lengths.end(), random);
    // Lengths and gaps are shuffled apart, so they pair up anew, while the last line still ends at
    // the same total time.
    std::shuffle(gaps.begin(), gaps.end(), random);
    std::vector<TimeSpan> shuffled;
    double at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        at += gaps[i];
        shuffled.push_back({at, at + lengths[i]});
        at += lengths[i];
    }
    return shuffled;
}

}  // namespace cuesmith
