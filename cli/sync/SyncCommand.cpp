#include "cli/sync/SyncCommand.h"

#include "cli/ConversionBatch.h"
#include "cli/ConversionReport.h"
#include "cli/FileReport.h"
#include "cli/ShiftCommand.h"
#include "cli/sync/ProgressLine.h"
#include "conversion/FrameConverter.h"
#include "conversion/posix/PosixFile.h"
#include "runtime/Exceptions.h"
#include "runtime/InOutErrors.h"
#include "runtime/Translation.h"
#include "sync/alignment/Alignment.h"
#include "sync/alignment/AlignmentGuard.h"
#include "sync/Fraction.h"
#include "sync/plan/CandidateRatios.h"
#include "sync/plan/FilmClock.h"
#include "sync/plan/SyncFinding.h"
#include "sync/plan/SyncReportText.h"
#include "sync/Spans.h"
#include "sync/subtitles/ReferenceInput.h"
#include "sync/subtitles/SyncReference.h"

#include <cstdint>
#include <string>
#include <unistd.h>
#include <vector>

namespace cuesmith {

namespace {

void RewindStandardInput()
{
    if (::lseek(STDIN_FILENO, 0, SEEK_SET) == -1) ThrowInOutError(errno, InOutFile::Input);
}

// Standard input read twice, for its cues and for its conversion: spooled into a file of its own
// without a name, which then stands in for it.
void SpoolStandardInput()
{
    FileDescriptor spool = TemporaryFile();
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

std::vector<FrameSpan> SpansOf(const std::vector<Cue>& cues)
{
    std::vector<FrameSpan> spans;
    spans.reserve(cues.size());
    for (const Cue& cue : cues) spans.push_back({cue.Start, cue.End});
    return spans;
}

Fraction FractionOf(const FrameRate& rate)
{
    if (rate.Numerator > INT64_MAX || rate.Denominator > INT64_MAX) throw EIntOverflow();
    return {static_cast<std::int64_t>(rate.Numerator), static_cast<std::int64_t>(rate.Denominator)};
}

int RunSyncCommand(const CommandLine& line, TextOutput& out, TextOutput& err)
{
    const std::string& referencePath = *line.SyncTo;
    FrameConverter reader;
    std::optional<SyncReference> reference;
    try {
        reference = ReadSyncReference(referencePath, line.Fps, reader, ProgressOn(err, referencePath), line.AudioTrack);
    } catch (const std::exception& failure) {
        Report(err, referencePath, failure.what());
        return ExitSomeFailed;
    }
    for (const std::string& warning : reference->Warnings) Report(err, referencePath, warning);
    ConversionBatch batch(line, out, err);
    const auto sync = [&](const std::string& input) -> std::optional<ShiftPlan> {
        const std::string name = InputName(input);
        try {
            if (input == "-") SpoolStandardInput();
            const CueList list = reader.ReadCues(input == "-" ? FrameInput(InputStream{STDIN_FILENO}) : FrameInput(InputFile{input}));
            if (input == "-") RewindStandardInput();
            const std::optional<FrameRate> headerRate = list.Header ? std::optional(list.Header->Rate) : std::nullopt;
            if (list.Cues.empty()) {
                batch.Fail(name, _("has no subtitle lines to align; nothing written"));
                return std::nullopt;
            }
            const FilmClock clock = ClockFor(reference->Clock, referencePath, line.Fps, headerRate);
            const std::vector<Fraction> ratios = CandidateRatios(clock.Rate, clock.FramesOnly ? std::nullopt : headerRate);
            const Alignment alignment = AlignCues(reference->Activity, reference->Kind, SpansOf(list.Cues), FractionOf(clock.Rate), ratios);
            const RatioMatch& best = alignment.Best();
            if (!IsConfident(alignment)) {
                batch.Fail(name, RefusalText(referencePath, best.Score));
                return std::nullopt;
            }
            const SyncFinding finding{best.Ratio, best.OffsetSteps, best.Score, best.NextBestScore, best.Confidence, clock, headerRate};
            const RetimePlan plan = PlanOf(finding);
            Report(err, name, FoundText(finding));
            return ShiftPlan{plan, std::nullopt};
        } catch (const std::exception& failure) {
            batch.Fail(name, failure.what());
            return std::nullopt;
        }
    };
    return batch.ConvertAll(sync);
}

}  // namespace cuesmith
