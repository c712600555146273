#pragma once

#include "sync/film/SampleTimeline.h"
#include "sync/film/SoundGrid.h"

#include <cstdint>

struct AVCodecContext;
struct AVFormatContext;

namespace cuesmith {

// One run of a sound stream's decoder over the packets that its demuxer reads from where it stands,
// each decoded frame resampled to speech sound and placed on a timeline. A damaged packet is skipped,
// as players do (the timeline fills its gap).
class SoundPass {
public:
    // input and decoder (opened for input's stream) outlive the pass; the decoder holds no sound
    // from an earlier pass.
    SoundPass(AVFormatContext& input, AVCodecContext& decoder, int stream);

    // Reads packets until the file ends, or until one starts at or past stopAt on the timeline (or
    // the timeline is there); packets that end before decodeFrom are read but not decoded. Then
    // drains the decoder and the resampler onto the timeline. With a grid, the first frames are
    // placed on it (SoundGrid.h) rather than by their timestamps, where they fall on it. True when
    // the file ended. Throws EFilmError "cannot be decoded: FFmpeg's message", or what the timeline
    // throws.
    bool Run(SampleTimeline& timeline, std::int64_t decodeFrom, std::int64_t stopAt, const SoundGrid* grid = nullptr);

    // Whether any frame decoded in this pass.
    bool DecodedAny() const { return decodedAny_; }

private:
    AVFormatContext& input_;
    AVCodecContext& decoder_;
    int stream_;
    bool decodedAny_ = false;
};

}  // namespace cuesmith
