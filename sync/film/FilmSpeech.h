#pragma once

#include "sync/ActivitySeries.h"
#include "sync/film/FilmSound.h"

namespace cuesmith {

// Where the film's sound holds speech: its whole sound track decoded once and only the 10 ms series
// kept. Throws what FilmSound::Decode throws.
ActivitySeries DetectSpeech(FilmSound& sound, const ProgressSink& progress = {});

}  // namespace cuesmith
