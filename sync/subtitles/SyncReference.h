#pragma once

#include "conversion/FrameConverter.h"
#include "conversion/retiming/FrameRate.h"
#include "sync/ActivitySeries.h"
#include "sync/film/FilmSound.h"
#include "sync/plan/FilmClock.h"

#include <optional>
#include <string>

namespace cuesmith {

// What a --sync-to reference says is heard when, on the alignment's grid, and what it says of its
// frames: a film's video rate, a MicroDVD reference's header rate or fps, or, for a MicroDVD
// reference with neither, its frames put on the grid at FramesOnlyRate.
struct SyncReference {
    ActivitySeries Activity;
    ReferenceClock Clock;
};

// Reads the reference at path, opened once (ReferenceInput), by its kind (KindOf): a SubRip file
// by its times, streaming; a MicroDVD file by its cues; a film through FFmpeg, its speech detected.
// A pipe or FIFO is copied into a temporary file for FFmpeg and the conversion, which read a file.
// Throws ESyncError for a reference that is none ("is a folder", "is empty", "is neither a film
// nor a subtitle file (SubRip or MicroDVD)", "has no subtitle line to align with", "has more than
// 1048576 subtitle lines"), ESubRipError (ReadSubRipTimes), EFilmError, and the conversion's and
// the temporary file's failures; every text follows the reference's name.
SyncReference ReadSyncReference(const std::string& path, const std::optional<FrameRate>& fps, FrameConverter& converter,
                                const ProgressSink& progress);

}  // namespace cuesmith
