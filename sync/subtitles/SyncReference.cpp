#include "sync/subtitles/SyncReference.h"

#include "conversion/numbers/DecimalText.h"
#include "runtime/Translation.h"
#include "sync/alignment/CueSeries.h"
#include "sync/film/FilmSpeech.h"
#include "sync/subtitles/FilmHeaderRate.h"
#include "sync/subtitles/ReferenceInput.h"
#include "sync/subtitles/ReferenceKind.h"
#include "sync/subtitles/SubRipReader.h"
#include "sync/SyncErrors.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace cuesmith {

namespace {

// A copy of a piped reference may take this much of the temporary folder: a MicroDVD file is far
// smaller, a film of two hours in high definition about a tenth of it.
constexpr std::uint64_t MaxSpooledSubtitles = std::uint64_t{1} << 30;
constexpr std::uint64_t MaxSpooledFilm = std::uint64_t{64} << 30;

SyncReference MicroDvdReference(ReferenceInput& input, const std::string& path, const std::optional<FrameRate>& fps,
                                FrameConverter& converter)
{
    FileDescriptor spool;
    if (!input.IsFile()) spool = input.Spooled(MaxSpooledSubtitles);
    const CueList list = spool.IsOpen() ? converter.ReadCues(InputStream{spool.Get()}) : converter.ReadCues(InputFile{path});
    if (list.Cues.empty()) throw ESyncError(_("has no subtitle line to align with"));
    if (list.Cues.size() > MaxReferenceCues) {
        throw ESyncError(Format(NGettext("has more than %s subtitle line, more than a sync reads",
                                         "has more than %s subtitle lines, more than a sync reads", MaxReferenceCues),
                                {std::to_string(MaxReferenceCues)}));
    }
    ReferenceClock clock{list.Header ? std::optional(list.Header->Rate) : fps, false};
    clock.CountsFrames = !clock.Rate;
    // On the grid as an input's cues are, exactly: a cue that ends on half a step ends on the same one.
    return {CueSeries(list.Cues, clock.Rate.value_or(FramesOnlyRate), {}), ReferenceActivity::Cues, clock, {}, {}, std::nullopt};
}

SyncReference FilmReference(ReferenceInput& input, const std::string& path, const ProgressSink& progress,
                            std::optional<int> audioTrack)
{
    // FFmpeg opens a file by its name; a pipe's copy has one under /proc.
    FileDescriptor spool;
    if (!input.IsFile()) spool = input.Spooled(MaxSpooledFilm);
    FilmSound sound(spool.IsOpen() ? "/proc/self/fd/" + std::to_string(spool.Get()) : path, audioTrack);
    ReferenceClock clock;
    std::vector<std::string> warnings;
    if (const auto video = sound.VideoFrameRate()) {
        clock.Rate = FilmHeaderRate(*video);
        if (sound.HasVariableFrameRate()) {
            // TRANSLATORS: the average is a number of frames a second, such as 23.976.
            warnings.push_back(Format(_("its frames come at a variable rate; the subtitles follow their average, %s a second"),
                                      {FloatToStr(clock.Rate->Value(), '.')}));
        }
    }
    ActivitySeries speech = DetectSpeech(sound, progress);
    return {std::move(speech), ReferenceActivity::Speech, clock, std::move(warnings), sound.SoundTracks(), sound.Track()};
}

}  // namespace

SyncReference ReadSyncReference(const std::string& path, const std::optional<FrameRate>& fps, FrameConverter& converter,
                                const ProgressSink& progress, std::optional<int> audioTrack)
{
    ReferenceInput input(path);
    const bool namedSrt = IsNamedSrt(path);
    if (input.Start().empty() && !namedSrt) throw ESyncError(_("is empty"));
    const ReferenceKind kind = KindOf(input.Start(), namedSrt);
    if (audioTrack && (kind == ReferenceKind::SubRip || kind == ReferenceKind::MicroDvd))
        throw ESyncError(_("is a subtitle file: it has no sound track to pick"));
    switch (kind) {
    case ReferenceKind::SubRip:
        return {TimeSeries(ReadSubRipTimes([&input](char* data, std::size_t size) { return input.Read(data, size); })),
                ReferenceActivity::Cues, {}, {}, {}, std::nullopt};
    case ReferenceKind::MicroDvd:
        return MicroDvdReference(input, path, fps, converter);
    case ReferenceKind::OtherText:
        throw ESyncError(_("is neither a film nor a subtitle file (SubRip or MicroDVD)"));
    case ReferenceKind::Film:
        break;
    }
    return FilmReference(input, path, progress, audioTrack);
}

}  // namespace cuesmith
