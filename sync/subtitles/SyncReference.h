#pragma once

#include "conversion/FrameConverter.h"
#include "conversion/retiming/FrameRate.h"
#include "sync/ActivitySeries.h"
#include "sync/alignment/Alignment.h"
#include "sync/film/FilmSound.h"
#include "sync/film/SoundTrack.h"
#include "sync/plan/FilmClock.h"

#include <optional>
#include <string>
#include <vector>

namespace cuesmith {

// What a --sync-to reference says is heard when, on the alignment's grid (a MicroDVD file's cues
// put there as CueSeries puts an input's), and what it says of its frames: a film's video rate, a
// MicroDVD reference's header rate or fps, or, for a MicroDVD reference with neither, its frames
// put on the grid at FramesOnlyRate; and what the user should know of how it was read, each a text
// that follows the reference's name ("its frames come at a variable rate; ...").
struct SyncReference {
    ActivitySeries Activity;
    // Speech heard in a film, or the cues of subtitles in sync.
    ReferenceActivity Kind = ReferenceActivity::Speech;
    ReferenceClock Clock;
    std::vector<std::string> Warnings;
    // A film's sound tracks, and the one heard; none for a subtitle reference.
    std::vector<SoundTrack> Tracks;
    std::optional<SoundTrack> Track;
};

// Reads the reference at path, opened once (ReferenceInput), by its kind (KindOf): a SubRip file
// by its times, streaming; a MicroDVD file by its cues; a film through FFmpeg, its speech detected
// in its sound track audioTrack (counted from 1, FilmSound::SoundTracks) or by default its default
// one, its rate the video's (FilmHeaderRate). A pipe or FIFO is copied into a temporary file for
// FFmpeg and the conversion, which read a file.
// Throws ESyncError for a reference that is none ("is a folder", "is empty", "is neither a film
// nor a subtitle file (SubRip or MicroDVD)", "has no subtitle line to align with", "has more than
// 1048576 subtitle lines") or for an audioTrack of a subtitle file, ESubRipError
// (ReadSubRipTimes), EFilmError (FilmSound's, and FilmHeaderRate's), what CueSeries throws for a
// MicroDVD file's cues at its rate (a cue past 24 hours, EIntOverflow), and the conversion's and
// the temporary file's failures; every text follows the reference's name.
SyncReference ReadSyncReference(const std::string& path, const std::optional<FrameRate>& fps, FrameConverter& converter,
                                const ProgressSink& progress, std::optional<int> audioTrack = {});

}  // namespace cuesmith
