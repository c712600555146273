#pragma once

#include "conversion/FrameConverter.h"
#include "conversion/retiming/FrameRate.h"
#include "sync/film/SoundProgress.h"
#include "sync/film/SoundTrack.h"
#include "sync/plan/SyncFinding.h"
#include "sync/subtitles/SyncReference.h"

#include <map>
#include <optional>
#include <string>

namespace cuesmith {

// What aligning one subtitle file's cues with a reference found, and whether it is sure enough to
// re-time the file by (IsConfident).
struct SubtitleMatch {
    SyncFinding Finding;
    bool Confident = false;
    // The film's sound track it was found on, when that is not the track read first.
    std::optional<SoundTrack> OtherTrack;
};

// A --sync-to reference, read once for every input it aligns: the film's default sound track (or
// the one asked for), and, for a film whose first track gives an input no confident match, each of
// its other sound tracks, each read once when first needed.
class SubtitleAlignment {
public:
    // Reads the reference as ReadSyncReference does, and throws what it throws.
    SubtitleAlignment(std::string path, std::optional<FrameRate> fps, std::optional<int> audioTrack,
                      FrameConverter& converter, ProgressSink progress);

    const SyncReference& Reference() const { return reference_; }

    // Aligns the cues of list (which has some) at the clock that the reference, fps and list's own
    // header line give (ClockFor), over the candidate ratios; when that is not confident and no
    // track was asked for, with each other sound track of the film, and the most confident match of
    // them all. Throws what ClockFor, AlignCues and ReadSyncReference throw.
    SubtitleMatch Align(const CueList& list);

private:
    SubtitleMatch AlignWith(const SyncReference& reference, const CueList& list) const;

    std::string path_;
    std::optional<FrameRate> fps_;
    bool trackAsked_;
    FrameConverter& converter_;
    ProgressSink progress_;
    SyncReference reference_;
    std::map<int, SyncReference> otherTracks_;
};

}  // namespace cuesmith
