#pragma once

#include "sync/film/FfmpegHolders.h"
#include "sync/film/SampleTimeline.h"
#include "sync/film/SegmentSound.h"
#include "sync/film/SoundGrid.h"

#include <cstdint>
#include <filesystem>
#include <optional>

struct AVStream;

namespace cuesmith {

// What decoding one segment gave.
struct DecodedSegment {
    SegmentSound Sound;
    // The file ended within the segment: the film's sound ends here.
    bool Ended = false;
    bool DecodedAny = false;
};

// A demuxer and decoder of its own on a film's sound track, for one thread to decode segment after
// segment of it, in any order.
class SegmentDecoder {
public:
    // Opens film again, for the stream that an input already opened on it reads as sound (whose
    // codec parameters it takes, so that it decodes as that input's decoder does); originSeconds as
    // there. Throws EFilmError "cannot be opened: ..." or "cannot be decoded: ...", also when the
    // stream found there is another.
    SegmentDecoder(const std::filesystem::path& film, const AVStream& sound, double originSeconds);

    // The grid of one pass over the sound, from its first frame, decoded from the file's start;
    // none when that frame has no time. Throws as Decode.
    std::optional<SoundGrid> ProbeGrid();
    // Segments are placed on grid from now on.
    void UseGrid(const SoundGrid& grid) { grid_ = grid; }

    // Whether seeking lands the sound at or before position (samples from the film's start): the
    // first sound packet read after the seek is timed, and not later. Throws as Decode.
    bool SeeksBefore(std::int64_t position);

    // The sound of window exactly: seeks a little before it, so that the decoder is primed when the
    // window starts, places the samples by their timestamps, and fills up to its end with silence
    // unless the file ends first. Throws EFilmError "cannot be decoded: ...", or what the timeline
    // throws.
    DecodedSegment Decode(SampleWindow window);

private:
    void OpenDecoder();
    void SeekTo(std::int64_t position);

    InputHolder input_;
    CodecContextHolder decoder_;
    int stream_;
    double originSeconds_;
    std::optional<SoundGrid> grid_;
    // Fresh from opening: the first segment is read from the file's start without a seek.
    bool atStart_ = true;
};

}  // namespace cuesmith
