/*
 * Aligns subtitle cue lists with one --sync-to reference, which is read when the object is
 * constructed. When a match is not confident and no track was asked for, Align tries each of the
 * film's other sound tracks as well. These are read on first need and cached in otherTracks_ by
 * track number, so each is read once over all Align calls. AlignWith does a single alignment: it
 * chooses the clock and the candidate ratios, then takes the best ratio match.
 */
#include "sync/subtitles/SubtitleAlignment.h"

#include "sync/alignment/Alignment.h"
#include "sync/alignment/AlignmentGuard.h"
#include "sync/plan/CandidateRatios.h"
#include "sync/plan/FilmClock.h"

#include <utility>
#include <vector>

namespace cuesmith {

// reference_ is built from path_, fps_, converter_ and progress_, so it must stay declared after
// those members for them to be set before it reads them.
SubtitleAlignment::SubtitleAlignment(std::string path, std::optional<FrameRate> fps, std::optional<int> audioTrack,
                                     FrameConverter& converter, ProgressSink progress)
    : path_(std::move(path)),
      fps_(fps),
      trackAsked_(audioTrack.has_value()),
      converter_(converter),
      progress_(std::move(progress)),
      reference_(ReadSyncReference(path_, fps_, converter_, progress_, audioTrack))
{
}

SubtitleMatch SubtitleAlignment::Align(const CueList& list)
{
    SubtitleMatch best = AlignWith(reference_, list);
    // A subtitle reference has no Track, so only a film reference ever goes on to try its other
    // tracks.
    if (best.Confident || trackAsked_ || !reference_.Track) return best;
    // A commentary or another language on the default track: the film's speech may be on another.
    for (const SoundTrack& track : reference_.Tracks) {
        if (track.Number == reference_.Track->Number) continue;
        auto read = otherTracks_.find(track.Number);
        if (read == otherTracks_.end())
            read = otherTracks_.emplace(track.Number, ReadSyncReference(path_, fps_, converter_, progress_, track.Number)).first;
        SubtitleMatch match = AlignWith(read->second, list);
        // Strictly greater, so on a tie the earlier match is kept, and the default track's result
        // wins over any other track's.
        if (match.Finding.Confidence > best.Finding.Confidence) {
            best = std::move(match);
            best.OtherTrack = track;
        }
    }
    return best;
}

SubtitleMatch SubtitleAlignment::AlignWith(const SyncReference& reference, const CueList& list) const
{
    const std::optional<FrameRate> header = list.Header ? std::optional(list.Header->Rate) : std::nullopt;
    const FilmClock clock = ClockFor(reference.Clock, path_, fps_, header);
    // A clock that counts only frames gets no header rate among its candidate ratios.
    const std::vector<PositiveFraction> ratios = CandidateRatios(clock.Rate, clock.FramesOnly ? std::nullopt : header);
    const Alignment alignment = AlignCues(reference.Activity, reference.Kind, list.Cues, clock.Rate, ratios);
    const RatioMatch& match = alignment.Best();
    return {{match.Ratio, match.Offset, match.Score, match.NextBestScore, match.Confidence, clock, header},
            IsConfident(alignment),
            std::nullopt};
}

}  // namespace cuesmith
