/*
 * Re-times the inputs of a command line one at a time and reports each outcome under the name of
 * the file concerned. ConvertAll asks planOf for each input's plan and passes it to Convert,
 * either directly or through ConvertInto for -d. Convert either prepares a file output and queues
 * it in outputs_, whose later commit calls ReportCommitted, or writes at once to standard output
 * or a dry-run report. Every failure goes through Fail, which clears allConverted_; Finish commits
 * what is still queued and returns that flag for the exit status.
 */
#include "cli/ConversionBatch.h"

#include "cli/ConversionReport.h"
#include "cli/ExitStatus.h"
#include "cli/FileReport.h"
#include "cli/StandardDescriptors.h"
#include "conversion/retiming/RetimePlan.h"
#include "runtime/Exceptions.h"
#include "runtime/Translation.h"

#include <cerrno>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

namespace cuesmith {

namespace {

namespace fs = std::filesystem;

// The name and message of a failed conversion from input to output: the name of the file that the
// failing step worked on.
std::pair<std::string, std::string> FailureReport(const std::exception_ptr& failure, const std::string& input,
                                                  const std::string& output)
{
    // Rethrowing lets the failure be sorted by type; the specific catches must stay ahead of
    // std::exception.
    try {
        std::rethrow_exception(failure);
    } catch (const EInOutError& error) {
        // EEXIST on the output means an existing file that was refused for lack of -f.
        if (error.File == InOutFile::Output && error.SystemError == EEXIST) return {output, _("exists; use -f to replace it")};
        // A sharing violation with no system error means the output is the input file itself.
        if (error.File == InOutFile::Output && error.SystemError == 0 && error.ErrorCode == InOutCode::SharingViolation) {
            return {output, _("is the input file; nothing was written")};
        }
        if (error.File == InOutFile::Input && error.SystemError == EISDIR) return {input, _("is a folder, not a file")};
        const std::string& name = error.File == InOutFile::Output ? output : input;
        if (const std::optional<std::string> bad = BadDescriptorMessage(error.SystemError)) return {name, *bad};
        return {name, error.what()};
    } catch (const ENoFrameRate&) {
        return {input, _("has no frame-rate header line such as {1}{1}25: give --fps RATE for the times")};
    } catch (const std::bad_alloc&) {
        // The message of std::bad_alloc is replaced with EOutOfMemory's message.
        return {input, EOutOfMemory().what()};
    } catch (const std::exception& error) {
        return {input, error.what()};
    }
}

FrameInput InputOf(const std::string& argument)
{
    // "-" reads from descriptor 0.
    if (argument == "-") return InputStream{0};
    return InputFile{argument};
}

}  // namespace

std::string InputName(const std::string& argument)
{
    return argument == "-" ? _("standard input") : argument;
}

void ConversionBatch::Convert(const std::string& input, const std::string& output, const ShiftPlan& shift)
{
    const std::string name = InputName(input);
    const bool toStream = output == "-";
    // Normalising makes "out/a.sub" and "out/./a.sub" the same key. Standard output has no key, so
    // it may be written more than once.
    const std::string outputKey = toStream ? std::string() : fs::path(output).lexically_normal().string();
    if (!toStream && written_.count(outputKey) != 0) {
        return Fail(name, Format(_("%s was written from another input in this run; not replaced"), {output}));
    }
    const std::string outputName = toStream ? _("standard output") : output;
    const std::optional<OutputFile> file =
        toStream ? std::nullopt : std::optional(OutputFile{output, line_.Force ? ExistingOutput::Replace : ExistingOutput::Refuse});
    try {
        // Only a real file outside a dry run is prepared and queued; standard output and dry runs
        // are re-timed here at once.
        if (file && !line_.DryRun) {
            PreparedOutput prepared = converter_.Prepare(InputOf(input), *file, shift.Plan);
            Warn(name, prepared.Result, shift);
            // The callback runs at a later commit, after this call has returned, so it captures
            // the name, output and counts by value.
            outputs_.Add(std::move(prepared.File), [this, name, output, counts = prepared.Result.Counts](const auto& outcome) {
                ReportCommitted(name, output, counts, outcome);
            });
        } else {
            // A dry run receives the optional file (none for "-"); otherwise the output is
            // descriptor 1.
            const FrameOutput target = line_.DryRun ? FrameOutput(DryRunOutput{file}) : FrameOutput(OutputStream{1});
            const ConversionResult result = converter_.Retime(InputOf(input), target, shift.Plan);
            Warn(name, result, shift);
            ReportConverted(name, result.Counts);
            if (line_.DryRun) out_.Write(DryRunReport(name, result));
        }
    } catch (...) {
        // Any failure of Prepare or Retime is reported, and the name is not recorded, so a later
        // input may still write it.
        return Fail(std::current_exception(), name, outputName);
    }
    // The name is recorded before its commit, and in a dry run too, so a second input of the same
    // name is refused either way.
    if (!toStream) written_.insert(outputKey);
    // A full batch is committed at once, so its reports come out before those of the files that
    // follow.
    if (outputs_.Size() == OutputBatch::Capacity()) outputs_.Commit();
}

void ConversionBatch::ConvertInto(const std::string& folder, const std::string& input, const ShiftPlan& shift)
{
    const fs::path fileName = fs::path(input).filename();
    // A name ending in '/' has an empty file name; like "." and "..", it cannot name a file in the
    // folder.
    if (fileName.empty() || fileName == "." || fileName == "..") return Fail(input, _("not a file name"));
    Convert(input, (fs::path(folder) / fileName).string(), shift);
}

int ConversionBatch::ConvertAll(const std::function<std::optional<ShiftPlan>(const std::string& input)>& planOf)
{
    std::error_code ignored;
    // The folder is checked once, before any input; if it fails, nothing is converted or
    // committed.
    if (line_.Folder && !fs::is_directory(*line_.Folder, ignored)) {
        Report(err_, *line_.Folder, _("not a folder"));
        return ExitSomeFailed;
    }
    for (const std::string& input : line_.Inputs) {
        const std::optional<ShiftPlan> shift = planOf(input);
        if (!shift) continue;
        if (line_.Folder) ConvertInto(*line_.Folder, input, *shift);
        else Convert(input, line_.Output, *shift);
    }
    return ExitStatusOf(Finish(), out_, err_);
}

bool ConversionBatch::Finish()
{
    // The commit runs the queued callbacks, which may call Fail, so it has to happen before the
    // flag is read.
    outputs_.Commit();
    return allConverted_;
}

void ConversionBatch::Fail(const std::string& name, const std::string& message)
{
    Report(err_, name, message);
    allConverted_ = false;
}

void ConversionBatch::Fail(const std::exception_ptr& failure, const std::string& input, const std::string& output)
{
    const auto [name, message] = FailureReport(failure, input, output);
    Fail(name, message);
}

void ConversionBatch::Warn(const std::string& name, const ConversionResult& result, const ShiftPlan& shift)
{
    if (result.Header) {
        const std::string& says = result.Header->RateText;
        // The header's rate is compared with the input rate of --rates only when the plan has
        // rates, and the message quotes IN as written.
        if (shift.Rates && HeaderDisagrees(result.Header->Rate, shift.Rates->InputRate())) {
            Report(err_, name, Format(_("its header says %s frames a second, not %s"), {says, line_.Rates->In}));
        }
        // --fps is used only where a time needs it.
        if (line_.Fps && shift.Plan.NeedsRate() && HeaderDisagrees(result.Header->Rate, line_.Fps->Value())) {
            Report(err_, name, Format(_("its header says %s frames a second, not the --fps %s used"), {says, RateText(*line_.Fps)}));
        }
    }
    for (const std::string& warning : WarningsOf(result)) Report(err_, name, warning);
}

void ConversionBatch::ReportCommitted(const std::string& name, const std::string& output, const TagCounts& counts,
                                      const OutputBatch::Outcome& outcome)
{
    // A failed commit is reported in the same way as a failed conversion, under the name of the
    // file that failed.
    if (outcome.Failure) return Fail(outcome.Failure, name, output);
    // The output is complete; only its name may not last a crash of the system.
    if (!outcome.FolderSyncFailure.empty()) {
        Report(err_, output, Format(_("written, but its folder could not be synced: %s"), {outcome.FolderSyncFailure}));
    }
    ReportConverted(name, counts);
}

void ConversionBatch::ReportConverted(const std::string& name, const TagCounts& counts)
{
    // The per-file tag counts are shown only with --verbose.
    if (!line_.Verbose) return;
    Report(err_, name,
           Format(_("tags rewritten: %s, unchanged: %s"), {std::to_string(counts.Rewritten), std::to_string(counts.Unchanged)}));
}

}  // namespace cuesmith
