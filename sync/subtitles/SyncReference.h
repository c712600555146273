#pragma once

#include "conversion/FrameConverter.h"
#include "conversion/retiming/FrameRate.h"
#include "sync/ActivitySeries.h"
#include "sync/film/FilmSound.h"

#include <optional>
#include <string>

namespace cuesmith {

// What a --sync-to reference says is heard when, on the alignment's grid, and the frame rate of its
// frames when it has one: a film's video rate, or the header rate of a MicroDVD reference.
struct SyncReference {
    ActivitySeries Activity;
    std::optional<FrameRate> Rate;
};

// Reads the reference at path: a SubRip file (.srt, or "-->" cue times) by its times, a MicroDVD
// file (its first line that is not blank begins with "{") by its cues at its header rate or fps,
// anything else as a film through FFmpeg, its speech detected. Throws EFilmError, ESubRipError,
// ESyncError for a MicroDVD reference without a rate, and the conversion's failures.
SyncReference ReadSyncReference(const std::string& path, const std::optional<FrameRate>& fps, FrameConverter& converter,
                                const ProgressSink& progress);

}  // namespace cuesmith
