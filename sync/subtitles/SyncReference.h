#pragma once

#include "conversion/FrameConverter.h"
#include "conversion/retiming/FrameRate.h"
#include "sync/ActivitySeries.h"
#include "sync/film/FilmSound.h"

#include <optional>
#include <string>
#include <vector>

namespace cuesmith {

// What a --sync-to reference says is heard when, on the alignment's grid, and the frame rate of its
// frames when it has one: a film's video rate, or the header rate of a MicroDVD reference; and what
// the user should know of how it was read, each a text that follows the reference's name ("its
// frames come at a variable rate; ...").
struct SyncReference {
    ActivitySeries Activity;
    std::optional<FrameRate> Rate;
    std::vector<std::string> Warnings;
};

// Reads the reference at path: a SubRip file (.srt, or "-->" cue times) by its times, a MicroDVD
// file (its first line that is not blank begins with "{") by its cues at its header rate or fps,
// anything else as a film through FFmpeg, its speech detected in its sound track audioTrack
// (counted from 1, FilmSound::SoundTracks) or by default its default one; its rate is the video's
// (FilmHeaderRate). Throws EFilmError (FilmSound's, and FilmHeaderRate's), ESubRipError, ESyncError
// for a MicroDVD reference without a rate or for an audioTrack of a subtitle file, and the
// conversion's failures.
SyncReference ReadSyncReference(const std::string& path, const std::optional<FrameRate>& fps, FrameConverter& converter,
                                const ProgressSink& progress, std::optional<int> audioTrack = {});

}  // namespace cuesmith
