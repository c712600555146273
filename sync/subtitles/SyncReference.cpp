#include "sync/subtitles/SyncReference.h"

#include "conversion/numbers/DecimalText.h"
#include "conversion/rewrite/Utf16Text.h"
#include "sync/alignment/CueSeries.h"
#include "sync/film/FilmSpeech.h"
#include "sync/Spans.h"
#include "sync/subtitles/FilmHeaderRate.h"
#include "sync/subtitles/SubRipReader.h"
#include "sync/SyncErrors.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

namespace cuesmith {

namespace {

enum class ReferenceKind { Film, SubRip, MicroDvd };

// What the reference's first bytes show it to be; a film's container never begins with text.
ReferenceKind KindOf(const std::string& path)
{
    std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".srt") return ReferenceKind::SubRip;
    std::ifstream file(path, std::ios::binary);
    std::string start(4096, '\0');
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(file.gcount()));
    std::string_view text = start;
    // Only subtitle text begins with a UTF-16 mark: it is judged on its characters, as a conversion reads it.
    if (const auto order = Utf16Text::OrderOfMark(text.substr(0, 2))) {
        text = std::string_view(start).substr(2, Utf16Text(*order).Narrow(start.data() + 2, start.size() - 2));
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] == '{') return ReferenceKind::MicroDvd;
    if (text.find("-->") != std::string_view::npos && std::all_of(text.begin(), text.end(), [](char c) { return c != '\0'; })) {
        return ReferenceKind::SubRip;
    }
    return ReferenceKind::Film;
}

}  // namespace

SyncReference ReadSyncReference(const std::string& path, const std::optional<FrameRate>& fps, FrameConverter& converter,
                                const ProgressSink& progress, std::optional<int> audioTrack)
{
    const ReferenceKind kind = KindOf(path);
    if (audioTrack && kind != ReferenceKind::Film) throw ESyncError("is a subtitle file: it has no sound track to pick");
    switch (kind) {
    case ReferenceKind::SubRip:
        return {TimeSeries(ReadSubRipTimes(path)), std::nullopt, {}};
    case ReferenceKind::MicroDvd: {
        const CueList list = converter.ReadCues(InputFile{path});
        const std::optional<FrameRate> rate = list.Header ? std::optional(list.Header->Rate) : fps;
        if (!rate) throw ESyncError("has no frame-rate header line such as {1}{1}25: give --fps RATE");
        std::vector<TimeSpan> spans;
        spans.reserve(list.Cues.size());
        const double frameSeconds = static_cast<double>(rate->Denominator) / static_cast<double>(rate->Numerator);
        for (const Cue& cue : list.Cues) spans.push_back({cue.Start * frameSeconds, cue.End * frameSeconds});
        if (spans.empty()) throw ESyncError("has no subtitle line to align with");
        return {TimeSeries(spans), rate, {}};
    }
    case ReferenceKind::Film:
        break;
    }
    FilmSound sound(path, audioTrack);
    std::optional<FrameRate> rate;
    std::vector<std::string> warnings;
    if (const auto video = sound.VideoFrameRate()) {
        rate = FilmHeaderRate(*video);
        if (sound.HasVariableFrameRate()) {
            warnings.push_back("its frames come at a variable rate; the subtitles follow their average, " +
                               FloatToStr(rate->Value(), '.') + " a second");
        }
    }
    return {DetectSpeech(sound, progress), rate, std::move(warnings)};
}

}  // namespace cuesmith
