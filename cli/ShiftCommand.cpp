#include "cli/ShiftCommand.h"

#include "cli/ConversionReport.h"
#include "cli/ProgramTexts.h"
#include "cli/ShiftPlan.h"
#include "cli/StandardDescriptors.h"
#include "cli/TextOutput.h"
#include "conversion/FrameConverter.h"
#include "conversion/output/OutputBatch.h"
#include "conversion/retiming/FrameRate.h"
#include "conversion/retiming/RetimePlan.h"
#include "runtime/Exceptions.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <new>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace cuesmith {

namespace {

namespace fs = std::filesystem;

void Report(TextOutput& err, const std::string& name, const std::string& message)
{
    err.Write(std::string(ProgramName) + ": " + name + ": " + message + '\n');
}

// The exit status of a run that wrote its texts to out and otherwise succeeded or not: a text that
// could not be written fails it, as the text was what the run was for.
int ExitStatusOf(bool succeeded, const TextOutput& out, TextOutput& err)
{
    if (!out.Good()) {
        Report(err, "standard output", out.Failure());
        return ExitSomeFailed;
    }
    return succeeded ? ExitConverted : ExitSomeFailed;
}

int Print(TextOutput& out, TextOutput& err, const std::string& text)
{
    out.Write(text);
    return ExitStatusOf(true, out, err);
}

bool IsFolder(const std::string& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// The name and message of a failed conversion from input to output: the name of the file that the
// failing step worked on.
std::pair<std::string, std::string> FailureReport(const std::exception_ptr& failure, const std::string& input,
                                                  const std::string& output)
{
    try {
        std::rethrow_exception(failure);
    } catch (const EInOutError& error) {
        if (error.File == InOutFile::Output && error.SystemError == EEXIST) return {output, "exists; use -f to replace it"};
        if (error.File == InOutFile::Output && error.SystemError == 0 && error.ErrorCode == InOutCode::SharingViolation) {
            return {output, "is the input file; nothing was written"};
        }
        const std::string& name = error.File == InOutFile::Output ? output : input;
        if (const std::optional<std::string> bad = BadDescriptorMessage(error.SystemError)) return {name, *bad};
        return {name, error.what()};
    } catch (const ENoFrameRate&) {
        return {input, "has no frame-rate header line such as {1}{1}25: give --fps RATE for the times"};
    } catch (const std::bad_alloc&) {
        return {input, EOutOfMemory().what()};
    } catch (const std::exception& error) {
        return {input, error.what()};
    }
}

// Converts each input in turn and puts the outputs in place in groups (OutputBatch), so that a
// batch waits for the device once per group rather than twice per file.
class Batch {
public:
    Batch(const CommandLine& line, const ShiftPlan& shift, TextOutput& out, TextOutput& err)
        : line_(line), shift_(shift), out_(out), err_(err)
    {
    }

    // Converts input to output ("-" for the standard streams); the output is put in place by a
    // later commit. A refused or failed file is reported, and Finish then returns false.
    void Convert(const std::string& input, const std::string& output)
    {
        const std::string name = input == "-" ? "standard input" : input;
        const bool toStream = output == "-";
        const std::string outputKey = toStream ? std::string() : fs::path(output).lexically_normal().string();
        if (!toStream && written_.count(outputKey) != 0) {
            return Fail(name, output + " was written from another input in this run; not replaced");
        }
        const std::string outputName = toStream ? "standard output" : output;
        const std::optional<OutputFile> file =
            toStream ? std::nullopt
                     : std::optional(OutputFile{output, line_.Force ? ExistingOutput::Replace : ExistingOutput::Refuse});
        try {
            if (file && !line_.DryRun) {
                PreparedOutput prepared = converter_.Prepare(InputOf(input), *file, shift_.Plan);
                Warn(name, prepared.Result);
                outputs_.Add(std::move(prepared.File), [this, name, output, counts = prepared.Result.Counts](const auto& outcome) {
                    ReportCommitted(name, output, counts, outcome);
                });
            } else {
                const FrameOutput target = line_.DryRun ? FrameOutput(DryRunOutput{file}) : FrameOutput(OutputStream{1});
                const ConversionResult result = converter_.Retime(InputOf(input), target, shift_.Plan);
                Warn(name, result);
                ReportConverted(name, result.Counts);
                if (line_.DryRun) out_.Write(DryRunReport(name, result));
            }
        } catch (...) {
            return Fail(std::current_exception(), name, outputName);
        }
        if (!toStream) written_.insert(outputKey);
        if (outputs_.Size() == OutputBatch::Capacity()) outputs_.Commit();
    }

    // Converts input into the folder under its own file name.
    void ConvertInto(const std::string& folder, const std::string& input)
    {
        const fs::path fileName = fs::path(input).filename();
        if (fileName.empty() || fileName == "." || fileName == "..") return Fail(input, "not a file name");
        Convert(input, (fs::path(folder) / fileName).string());
    }

    // Puts every converted output in place; whether every file was converted.
    bool Finish()
    {
        outputs_.Commit();
        return allConverted_;
    }

private:
    void Warn(const std::string& name, const ConversionResult& result)
    {
        if (result.Header) {
            const auto says = "its header says " + result.Header->RateText + " frames a second, not ";
            if (shift_.Rates && HeaderDisagrees(result.Header->Rate, shift_.Rates->InputRate())) {
                Report(err_, name, says + line_.Rates->In);
            }
            // --fps is used only where a time needs it.
            if (line_.Fps && shift_.Plan.NeedsRate() && HeaderDisagrees(result.Header->Rate, line_.Fps->Value())) {
                Report(err_, name, says + "the --fps " + RateText(*line_.Fps) + " used");
            }
        }
        for (const std::string& warning : WarningsOf(result)) Report(err_, name, warning);
    }

    void ReportCommitted(const std::string& name, const std::string& output, const TagCounts& counts,
                         const OutputBatch::Outcome& outcome)
    {
        if (outcome.Failure) return Fail(outcome.Failure, name, output);
        // The output is complete; only its name may not last a crash of the system.
        if (!outcome.FolderSyncFailure.empty()) {
            Report(err_, output, "written, but its folder could not be synced: " + outcome.FolderSyncFailure);
        }
        ReportConverted(name, counts);
    }

    void ReportConverted(const std::string& name, const TagCounts& counts)
    {
        if (!line_.Verbose) return;
        Report(err_, name, "tags rewritten: " + std::to_string(counts.Rewritten) +
                               ", unchanged: " + std::to_string(counts.Unchanged));
    }

    void Fail(const std::string& name, const std::string& message)
    {
        Report(err_, name, message);
        allConverted_ = false;
    }

    void Fail(const std::exception_ptr& failure, const std::string& input, const std::string& output)
    {
        const auto [name, message] = FailureReport(failure, input, output);
        Fail(name, message);
    }

    static FrameInput InputOf(const std::string& argument)
    {
        if (argument == "-") return InputStream{0};
        return InputFile{argument};
    }

    const CommandLine& line_;
    const ShiftPlan& shift_;
    TextOutput& out_;
    TextOutput& err_;
    std::set<std::string> written_;
    FrameConverter converter_;
    OutputBatch outputs_;
    bool allConverted_ = true;
};

int Convert(const CommandLine& line, TextOutput& out, TextOutput& err)
{
    const ShiftPlan shift = PlanOf(line);
    // What does not wait for a file's header rate is judged before any file is touched.
    if (shift.Plan.Rate || !shift.Plan.NeedsRate()) {
        try {
            shift.Plan.Resolve(nullptr);
        } catch (const Exception& failure) {
            throw UsageError(failure.what());
        }
    }
    Batch batch(line, shift, out, err);
    if (!line.Folder) {
        batch.Convert(line.Inputs.front(), line.Output);
    } else if (!IsFolder(*line.Folder)) {
        Report(err, *line.Folder, "not a folder");
        return ExitSomeFailed;
    } else {
        for (const std::string& input : line.Inputs) batch.ConvertInto(*line.Folder, input);
    }
    return ExitStatusOf(batch.Finish(), out, err);
}

}  // namespace

int RunCommand(const CommandLine& line, TextOutput& out, TextOutput& err)
{
    using Task = CommandLine::Task;
    if (line.Request == Task::ShowHelp) return Print(out, err, UsageText());
    if (line.Request == Task::ShowVersion) return Print(out, err, VersionText());
    if (line.Request == Task::PrintRatePercent) return Print(out, err, RatePercentOutput(*line.Rates) + "\n");
    return Convert(line, out, err);
}

}  // namespace cuesmith
