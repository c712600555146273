#include "cli/sync/SyncCommand.h"

#include "cli/ConversionBatch.h"
#include "cli/ConversionReport.h"
#include "cli/FileReport.h"
#include "cli/ShiftCommand.h"
#include "cli/sync/ProgressLine.h"
#include "sync/subtitles/SyncReference.h"
#include "conversion/FrameConverter.h"
#include "conversion/numbers/DecimalText.h"
#include "conversion/posix/PosixFile.h"
#include "conversion/retiming/ExactQuotient.h"
#include "conversion/retiming/FrameMapping.h"
#include "runtime/Exceptions.h"
#include "runtime/InOutErrors.h"
#include "sync/alignment/Alignment.h"
#include "sync/alignment/AlignmentGuard.h"
#include "sync/Fraction.h"
#include "sync/Spans.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace cuesmith {

namespace {

namespace fs = std::filesystem;

Fraction FractionOf(const FrameRate& rate)
{
    if (rate.Numerator > INT64_MAX || rate.Denominator > INT64_MAX) throw EIntOverflow();
    return {static_cast<std::int64_t>(rate.Numerator), static_cast<std::int64_t>(rate.Denominator)};
}

// The ratios that a wrong frame rate makes, in the order that wins ties: the one that the input's
// header line and the film's rate imply, then 1, then 25, 24 and 30000/1001 against 24000/1001,
// 25 against 24 and 25 against 30000/1001, each both ways.
std::vector<Fraction> CandidateRatios(const FrameRate& film, const std::optional<FrameRate>& header)
{
    std::vector<Fraction> ratios;
    const auto add = [&ratios](const UInt128 numerator, const UInt128 denominator) {
        if (numerator > INT64_MAX || denominator > INT64_MAX) return;  // no rate of a real film
        const Fraction ratio = Fraction{static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator)}.Reduced();
        if (std::find(ratios.begin(), ratios.end(), ratio) == ratios.end()) ratios.push_back(ratio);
    };
    if (header) add(UInt128{film.Numerator} * header->Denominator, UInt128{film.Denominator} * header->Numerator);
    add(1, 1);
    const FrameRate pal{25, 1}, cinema{24, 1}, ntscFilm{24000, 1001}, ntscVideo{30000, 1001};
    const std::pair<FrameRate, FrameRate> wrongRates[] = {{pal, ntscFilm}, {cinema, ntscFilm}, {ntscVideo, ntscFilm},
                                                         {pal, cinema}, {pal, ntscVideo}};
    for (const auto& [a, b] : wrongRates) {
        add(UInt128{a.Numerator} * b.Denominator, UInt128{a.Denominator} * b.Numerator);
        add(UInt128{b.Numerator} * a.Denominator, UInt128{b.Denominator} * a.Numerator);
    }
    return ratios;
}

// offset seconds in frames of the film, rounded half to even: steps * rate / StepsPerSecond.
std::int64_t OffsetFrames(std::int64_t steps, const FrameRate& film)
{
    const UInt128 magnitude = RoundedQuotient(UInt128{static_cast<std::uint64_t>(steps < 0 ? -steps : steps)} * film.Numerator,
                                              UInt128{StepsPerSecond} * film.Denominator);
    if (magnitude > INT64_MAX) throw EIntOverflow();
    return steps < 0 ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

std::string Score(double score)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", score);
    return text;
}

// "+37 frames (+1.54 s), rate 25 -> 24000/1001, score 0.83 (next 0.41)"
std::string FoundText(std::int64_t frames, const FrameRate& film, const Fraction& ratio, const RatioMatch& match)
{
    char offset[64];
    std::snprintf(offset, sizeof offset, "%+" PRId64 " frames (%+.2f s)", frames,
                  static_cast<double>(frames) * static_cast<double>(film.Denominator) / static_cast<double>(film.Numerator));
    // The rate that the input was timed for, as the ratio shows it: the film's rate over the ratio.
    UInt128 numerator = UInt128{film.Numerator} * static_cast<std::uint64_t>(ratio.Denominator);
    UInt128 denominator = UInt128{film.Denominator} * static_cast<std::uint64_t>(ratio.Numerator);
    UInt128 common = numerator;
    for (UInt128 rest = denominator; rest != 0;) common = std::exchange(rest, common % rest);
    numerator /= common;
    denominator /= common;
    const FrameRate input{static_cast<std::uint64_t>(numerator), static_cast<std::uint64_t>(denominator)};
    return std::string(offset) + ", rate " + RateText(input) + " -> " + RateText(film) + ", score " + Score(match.Score) +
           " (next " + Score(match.NextBestScore) + ")";
}

void RewindStandardInput()
{
    if (::lseek(STDIN_FILENO, 0, SEEK_SET) == -1) ThrowInOutError(errno, InOutFile::Input);
}

// Standard input read twice, for its cues and for its conversion: spooled into a file of its own
// without a name, which then stands in for it.
void SpoolStandardInput()
{
    const fs::path folder = fs::temp_directory_path();
    FileDescriptor spool = OpenFile(folder.string(), O_TMPFILE | O_RDWR, 0600);
    std::vector<char> block(FrameConverter::BlockSize);
    NamingFile(InOutFile::Input, [&] {
        for (std::size_t size; (size = ReadBlock(STDIN_FILENO, block.data(), block.size())) > 0;) {
            WriteAll(spool.Get(), block.data(), size);
        }
    });
    if (::dup2(spool.Get(), STDIN_FILENO) == -1) ThrowInOutError(errno, InOutFile::Input);
    RewindStandardInput();
}

}  // namespace

int RunSyncCommand(const CommandLine& line, TextOutput& out, TextOutput& err)
{
    const std::string& referencePath = *line.SyncTo;
    FrameConverter reader;
    std::optional<SyncReference> reference;
    try {
        reference = ReadSyncReference(referencePath, line.Fps, reader, ProgressOn(err, referencePath));
    } catch (const std::exception& failure) {
        Report(err, referencePath, failure.what());
        return ExitSomeFailed;
    }
    ConversionBatch batch(line, out, err);
    const auto sync = [&](const std::string& input) -> std::optional<ShiftPlan> {
        const std::string name = InputName(input);
        try {
            if (input == "-") SpoolStandardInput();
            const CueList list = reader.ReadCues(input == "-" ? FrameInput(InputStream{STDIN_FILENO}) : FrameInput(InputFile{input}));
            if (input == "-") RewindStandardInput();
            const std::optional<FrameRate> headerRate = list.Header ? std::optional(list.Header->Rate) : std::nullopt;
            // A reference without frames of its own: --fps says the film's rate, or else the header line.
            const std::optional<FrameRate> filmRate = reference->Rate ? reference->Rate : line.Fps ? line.Fps : headerRate;
            if (!filmRate) {
                batch.Fail(name, "has no frame-rate header line such as {1}{1}25, nor has " + referencePath +
                                     " a frame rate: give --fps RATE");
                return std::nullopt;
            }
            if (list.Cues.empty()) {
                batch.Fail(name, "has no subtitle lines to align; nothing written");
                return std::nullopt;
            }
            std::vector<FrameSpan> cues;
            cues.reserve(list.Cues.size());
            for (const Cue& cue : list.Cues) cues.push_back({cue.Start, cue.End});
            const std::vector<Fraction> ratios = CandidateRatios(*filmRate, headerRate);
            const Alignment alignment = AlignCues(reference->Activity, cues, FractionOf(*filmRate), ratios);
            const RatioMatch& best = alignment.Best();
            if (!IsConfident(alignment)) {
                batch.Fail(name, "no confident match with " + referencePath + " (score " + Score(best.Score) + "); nothing written");
                return std::nullopt;
            }
            const std::int64_t frames = OffsetFrames(best.OffsetSteps, *filmRate);
            const Fraction ratio = best.Ratio.Reduced();
            // Frame 0 comes at frames and frame ratio.Denominator at ratio.Numerator later: f -> ratio * f + frames.
            RetimePlan plan(*FrameMapping::Sync(0, frames, ratio.Denominator, frames + ratio.Numerator));
            if (headerRate && *headerRate != *filmRate) plan.HeaderRateText = FloatToStr(filmRate->Value(), '.');
            Report(err, name, FoundText(frames, *filmRate, ratio, best));
            return ShiftPlan{plan, std::nullopt};
        } catch (const std::exception& failure) {
            batch.Fail(name, failure.what());
            return std::nullopt;
        }
    };
    return batch.ConvertAll(sync);
}

}  // namespace cuesmith
