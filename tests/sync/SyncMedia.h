#pragma once

#include "conversion/numbers/PositiveFraction.h"
#include "conversion/rewrite/Cue.h"
#include "sync/Spans.h"

#include <filesystem>
#include <string>
#include <vector>

namespace cuesmith {

// A file of the tests' media (see make_media.sh). The media are made once into a folder of the
// system's temporary folder named after the script's text, which every test process then shares.
std::filesystem::path SyncMedia(const std::string& name);

// Where the media's sentences are heard, in seconds from the start.
const std::vector<TimeSpan>& SpokenSpans();

// Where subtitles of the media's sentences are shown, as subtitles are timed: each from a little
// before its sentence is heard (0.05-0.25 s) to a while after it ends (0.2-0.8 s).
const std::vector<TimeSpan>& SubtitleSpans();

// How long the media's sound lasts, in seconds.
double SoundSeconds();

// Cues for spans timed at subtitleRate and shown shiftSeconds late: frame round((t + shift) * rate).
std::vector<Cue> CuesAt(const std::vector<TimeSpan>& spans, PositiveFraction subtitleRate, double shiftSeconds);

}  // namespace cuesmith
