#pragma once

#include "sync/ActivitySeries.h"
#include "sync/Spans.h"

#include <vector>

namespace cuesmith {

// How a speech detector hears a film's sound: the share of the spoken steps it misses, in runs, and
// the share of the steps of music and action scenes that it calls speech, in runs.
struct Hearing {
    double Missed = 0;
    double FalseSpeech = 0;
};

// A made-up film as real ones are: scenes of 40 to 240 s (quiet, music, action, ambience), subtitle
// lines of 1 to 7 s with gaps of 0.1 to 10 s, speech starting up to 300 ms after its line and
// filling 60-100 % of the rest, 15 % of the lines with nobody speaking, voices without a subtitle in
// the ambience scenes. Without speech it is the same film's music and effects alone.
struct HeardFilm {
    std::vector<TimeSpan> Lines;
    // What the detector hears, as long as the film.
    ActivitySeries Heard;
};

HeardFilm MakeHeardFilm(double seconds, Hearing hearing, unsigned seed, bool speech = true);

// The lines of another film: the same lines, in another order, with the gaps between them shuffled.
std::vector<TimeSpan> ShuffledLines(const std::vector<TimeSpan>& lines, unsigned seed);

}  // namespace cuesmith
