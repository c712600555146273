#include "sync/film/FilmDecoding.h"

#include "runtime/Translation.h"
#include "sync/film/FfmpegError.h"
#include "sync/film/ParallelDecoding.h"
#include "sync/film/SegmentPlan.h"
#include "sync/film/SoundPass.h"
#include "sync/SyncErrors.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <limits>
#include <optional>
#include <vector>

namespace cuesmith {

namespace {

bool IsSeekableFile(const AVFormatContext& input)
{
    return input.pb && (input.pb->seekable & AVIO_SEEKABLE_NORMAL) && !(input.iformat->flags & AVFMT_NOTIMESTAMPS);
}

// Opus's decoder, primed after a seek, still gives other samples than one pass does (its
// prediction reaches further back), and the detection hears dozens of steps otherwise.
bool DecodesAsOnePassAfterASeek(const AVStream& sound)
{
    return sound.codecpar->codec_id != AV_CODEC_ID_OPUS;
}

// A decoder for each thread, once the film has shown that its first frame is timed and that it
// seeks where the plan needs; none when not, and one pass is taken instead.
std::optional<std::vector<SegmentDecoder>> SegmentDecodersFor(const FilmSoundSource& source, const SegmentPlan& plan,
                                                              unsigned threads)
{
    try {
        const auto& sound = *source.Input.streams[source.Stream];
        // Probed apart, so that the first segment goes to a decoder fresh at the file's start, as one pass's.
        SegmentDecoder probe(source.Film, sound, source.OriginSeconds);
        const auto grid = probe.ProbeGrid();
        if (!grid || !probe.SeeksBefore(plan.Start(1))) return std::nullopt;
        std::vector<SegmentDecoder> decoders;
        decoders.reserve(threads);
        for (unsigned i = 0; i < threads; ++i) decoders.emplace_back(source.Film, sound, source.OriginSeconds).UseGrid(*grid);
        return decoders;
    } catch (const EFilmError&) {
        return std::nullopt;
    }
}

void DecodeInOnePass(const FilmSoundSource& source, const SoundSink& sink)
{
    SampleTimeline timeline(sink, source.OriginSeconds);
    SoundPass pass(source.Input, source.Decoder, source.Stream);
    pass.Run(timeline, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    if (!pass.DecodedAny()) CheckFfmpeg(AVERROR_INVALIDDATA, N_("cannot be decoded"));
}

}  // namespace

void DecodeFilmSound(const FilmSoundSource& source, unsigned threads, const SoundSink& sink)
{
    const auto plan = PlanSegments(source.DurationSeconds, threads);
    if (plan && IsSeekableFile(source.Input) && DecodesAsOnePassAfterASeek(*source.Input.streams[source.Stream])) {
        if (auto decoders = SegmentDecodersFor(source, *plan, threads)) {
            DecodeInSegments(*decoders, *plan, sink);
            return;
        }
    }
    DecodeInOnePass(source, sink);
}

}  // namespace cuesmith
