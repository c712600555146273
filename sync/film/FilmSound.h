#pragma once

#include "sync/film/DecodingThreads.h"
#include "sync/film/FfmpegHolders.h"
#include "sync/Fraction.h"
#include "sync/film/SoundProgress.h"
#include "sync/film/SpeechSound.h"

#include <filesystem>
#include <optional>

namespace cuesmith {

// The default sound track of a film (or of a sound-only file) in any container and codec FFmpeg reads.
// Opening reads the streams' parameters only; Decode then reads the sound once, without decoding video.
class FilmSound {
public:
    // Throws EFilmError "cannot be opened: FFmpeg's message", "has no sound track" or
    // "cannot be decoded: FFmpeg's message".
    explicit FilmSound(const std::filesystem::path& film);

    // The video's frame rate as the container states it; none for a file without video.
    std::optional<Fraction> VideoFrameRate() const { return videoFrameRate_; }

    // Decodes the whole sound track into speech sound; progress is told every tenth of a percent or so.
    // Sample 0 is at the film's start, where players count time from (the earliest stream's start):
    // silence is told where the sound starts later or skips, and sound before the start is left out.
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
    std::optional<Fraction> videoFrameRate_;
    // Where the film starts, in seconds on the sound's clock.
    double originSeconds_ = 0;
    double durationSeconds_ = 0;
};

}  // namespace cuesmith
