#pragma once

#include "sync/film/DecodingThreads.h"
#include "sync/film/FfmpegHolders.h"
#include "sync/film/FilmFrameRate.h"
#include "sync/film/FilmLimits.h"
#include "sync/film/SoundTrack.h"
#include "conversion/numbers/PositiveFraction.h"
#include "sync/film/SoundProgress.h"
#include "sync/film/SpeechSound.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace cuesmith {

// One sound track of a film (or of a sound-only file) in any container and codec FFmpeg reads: the
// default one, or the one asked for. Opening reads the streams' parameters only, at a bounded cost
// (a few megabytes and seconds of the file; pictures decoded one thread at a time); Decode then
// reads the sound once, without decoding video, in segments on several threads where it can.
class FilmSound {
public:
    // track: a number of SoundTracks(); without it, the default track (the one the film marks
    // default, else the one FFmpeg finds best).
    // Throws EFilmError, whose text follows the film's name:
    //   "cannot be opened: FFmpeg's message"
    //   "cannot be opened: sound track 1 has 957123457 samples a second; the most is 768000" (or
    //     "... has 1000 channels; the most is 64"), checked before any of it is decoded
    //   "cannot be opened: it declares a length of 100:00:00; the longest film allowed is 12 hours"
    //   "has no sound track", "has no sound track 3; it has 2"
    //   "cannot be decoded: FFmpeg's message" (no decoder for the track's codec)
    explicit FilmSound(const std::filesystem::path& film, std::optional<int> track = {});

    // Every sound track of the film, in its order; the default one is marked.
    const std::vector<SoundTrack>& SoundTracks() const { return tracks_; }
    // The track that is read.
    const SoundTrack& Track() const { return tracks_[static_cast<std::size_t>(track_)]; }

    // The rate the video's frames are shown at (ChooseFilmFrameRate: a standard rate exactly where
    // the container gives one nearly, the average for frames of variable rate); none for a file
    // without video, or with only a picture (cover art).
    std::optional<PositiveFraction> VideoFrameRate() const;
    // Whether the frames come at a variable rate, so that VideoFrameRate is only their average.
    bool HasVariableFrameRate() const { return videoFrameRate_ && videoFrameRate_->Variable; }

    // Decodes the whole sound track into speech sound; progress is told every tenth of a percent or so.
    // Sample 0 is at the film's start, where a subtitle's frame 0 is shown: the video stream's start
    // (after any edit list the demuxer applies), or the sound's own start in a file without video.
    // Silence is told where the sound starts later or skips, and sound before the start is left out.
    // The sound is decoded in segments on up to threads threads where the file allows
    // (FilmDecoding.h), else in one pass. Throws EFilmError "cannot be decoded: FFmpeg's message" or,
    // for a film whose container or timestamps say it lasts longer than 12 hours, "is longer than
    // 12 hours ..." before anything is handed on for the sound past that. Call once.
    void Decode(const SoundSink& sound, const ProgressSink& progress, unsigned threads = DecodingThreads());
    // The same, silence handed on as zeros.
    void Decode(const SampleSink& samples, const ProgressSink& progress);

private:
    std::filesystem::path film_;
    InputHolder input_;
    CodecContextHolder decoder_;
    int soundStream_ = -1;
    std::vector<SoundTrack> tracks_;
    int track_ = 0;  // index into tracks_
    std::optional<FilmFrameRate> videoFrameRate_;
    // Where the film starts, in seconds on the sound's clock.
    double originSeconds_ = 0;
    double durationSeconds_ = 0;
};

}  // namespace cuesmith
