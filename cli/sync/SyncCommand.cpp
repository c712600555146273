/*
 * Re-times inputs to a reference. The reference is read once into a SubtitleAlignment. Each
 * input's cues are then read, aligned and handed as a plan to a ConversionBatch, which converts
 * it. Standard input is read twice, so it is first spooled into an unnamed temporary file, then
 * rewound after its cues are read.
 */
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
#include "sync/plan/SyncFinding.h"
#include "sync/plan/SyncReportText.h"
#include "sync/Spans.h"
#include "sync/subtitles/ReferenceInput.h"
#include "sync/subtitles/SubtitleAlignment.h"

#include <cstdint>
#include <string>
#include <unistd.h>
#include <vector>

namespace cuesmith {

namespace {

void RewindStandardInput()
{
    // Seeks descriptor 0 back to its start so that a second read sees every byte again; a failure
    // is reported against the input.
    if (::lseek(STDIN_FILENO, 0, SEEK_SET) == -1) ThrowInOutError(errno, InOutFile::Input);
}

// Standard input read twice, for its cues and for its conversion: spooled into a file of its own
// without a name, which then stands in for it.
void SpoolStandardInput()
{
    FileDescriptor spool = TemporaryFile();
    std::vector<char> block(FrameConverter::BlockSize);
    NamingFile(InOutFile::Input, [&] {
        // Copies block by block until ReadBlock returns 0 at the end of standard input.
        for (std::size_t size; (size = ReadBlock(STDIN_FILENO, block.data(), block.size())) > 0;) {
            WriteAll(spool.Get(), block.data(), size);
        }
    });
    // Descriptor 0 now refers to the spool, so both later reads of standard input read the copy.
    if (::dup2(spool.Get(), STDIN_FILENO) == -1) ThrowInOutError(errno, InOutFile::Input);
    RewindStandardInput();
}

}  // namespace

int RunSyncCommand(const CommandLine& line, TextOutput& out, TextOutput& err)
{
    // RunSyncProgram calls this only when SyncTo is set.
    const std::string& referencePath = *line.SyncTo;
    FrameConverter reader;
    std::optional<SubtitleAlignment> alignment;
    try {
        // Reading the reference once here serves every input; any failure ends the run before an
        // input is touched.
        alignment.emplace(referencePath, line.Fps, line.AudioTrack, reader, ProgressOn(err, referencePath));
    } catch (const std::exception& failure) {
        Report(err, referencePath, failure.what());
        return ExitSomeFailed;
    }
    for (const std::string& warning : alignment->Reference().Warnings) Report(err, referencePath, warning);
    ConversionBatch batch(line, out, err);
    const auto sync = [&](const std::string& input) -> std::optional<ShiftPlan> {
        const std::string name = InputName(input);
        try {
            if (input == "-") SpoolStandardInput();
            const CueList list = reader.ReadCues(input == "-" ? FrameInput(InputStream{STDIN_FILENO}) : FrameInput(InputFile{input}));
            // Rewinds so that the conversion reads the spooled input from its start again.
            if (input == "-") RewindStandardInput();
            if (list.Cues.empty()) {
                batch.Fail(name, _("has no subtitle lines to align; nothing written"));
                return std::nullopt;
            }
            const SubtitleMatch match = alignment->Align(list);
            // An input without a confident match is failed and left unwritten.
            if (!match.Confident) {
                batch.Fail(name, RefusalText(referencePath, match.Finding.Score));
                return std::nullopt;
            }
            const SyncFinding& finding = match.Finding;
            const RetimePlan plan = PlanOf(finding);
            Report(err, name, FoundText(finding) + (match.OtherTrack ? ", " + TrackName(*match.OtherTrack) : ""));
            return ShiftPlan{plan, std::nullopt};
        } catch (const std::exception& failure) {
            batch.Fail(name, failure.what());
            return std::nullopt;
        }
    };
    return batch.ConvertAll(sync);
}

}  // namespace cuesmith
