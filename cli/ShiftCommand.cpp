#include "cli/ShiftCommand.h"

#include "cli/ProgramTexts.h"
#include "cli/ShiftPlan.h"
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

int Print(TextOutput& out, TextOutput& err, const std::string& text)
{
    if (out.Write(text)) return ExitConverted;
    Report(err, "standard output", "write error");
    return ExitSomeFailed;
}

// Whether the rate of a header line differs from the input rate by more than 0.01 %.
bool HeaderDisagrees(const std::string& headerRateText, long double inputRate)
{
    const long double headerRate = ReadFrameRate(headerRateText, '.').Value();
    const long double difference = headerRate > inputRate ? headerRate - inputRate : inputRate - headerRate;
    return difference > inputRate / 10000;
}

std::string DryRunReport(const std::string& name, const ConversionResult& result)
{
    std::string report = name + ": " + std::to_string(result.Counts.Rewritten) + " tags would be rewritten\n";
    const auto show = [&report](const char* label, const std::optional<LineChange>& change) {
        if (change) report += std::string(label) + change->Before + " -> " + change->After + "\n";
    };
    show("  first line: ", result.FirstChange);
    show("  last line:  ", result.LastChange);
    return report;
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
        return {error.File == InOutFile::Output ? output : input, error.what()};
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
    Batch(const CommandLine& line, const RetimePlan& plan, TextOutput& out, TextOutput& err)
        : line_(line), plan_(plan), out_(out), err_(err)
    {
    }

    // Converts input to output ("-" for the standard streams); the output is put in place by a
    // later commit. A refused or failed file is reported, and Finish then returns false.
    void Convert(const std::string& input, const std::string& output)
    {
        const std::string name = input == "-" ? "standard input" : input;
        if (output == "-") return ConvertToStandardOutput(input, name);
        const std::string outputKey = fs::path(output).lexically_normal().string();
        if (written_.count(outputKey) != 0) {
            return Fail(name, output + " was written from another input in this run; not replaced");
        }
        if (line_.DryRun) return DryRun(input, name, output, outputKey);
        const FrameOutput target{output, -1, line_.Force ? ExistingOutput::Replace : ExistingOutput::Refuse};
        try {
            PreparedOutput prepared = converter_.Prepare(InputOf(input), target, plan_);
            WarnOfHeader(name, prepared.Result);
            waiting_.push_back({name, output, prepared.Result.Counts});
            outputs_.Add(std::move(prepared.File));
        } catch (...) {
            return Fail(std::current_exception(), name, output);
        }
        written_.insert(outputKey);
        if (outputs_.Size() == OutputBatch::Capacity()) Commit();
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
        Commit();
        return allConverted_;
    }

private:
    struct Waiting {
        std::string Name;
        std::string Output;
        TagCounts Counts;
    };

    void ConvertToStandardOutput(const std::string& input, const std::string& name)
    {
        const FrameOutput target{"", 1};
        try {
            Finished(name, converter_.Retime(InputOf(input), line_.DryRun ? nullptr : &target, plan_));
        } catch (...) {
            Fail(std::current_exception(), name, "standard output");
        }
    }

    // Converts as usual, but neither creates nor replaces the output; refuses what a conversion would.
    void DryRun(const std::string& input, const std::string& name, const std::string& output, const std::string& outputKey)
    {
        const FrameOutput target{output, -1, line_.Force ? ExistingOutput::Replace : ExistingOutput::Refuse};
        try {
            Finished(name, converter_.DryRun(InputOf(input), target, plan_));
        } catch (...) {
            return Fail(std::current_exception(), name, output);
        }
        written_.insert(outputKey);
    }

    // Reports a conversion that needs no commit.
    void Finished(const std::string& name, const ConversionResult& result)
    {
        WarnOfHeader(name, result);
        ReportConverted(name, result.Counts);
        if (line_.DryRun) out_.Write(DryRunReport(name, result));
    }

    void WarnOfHeader(const std::string& name, const ConversionResult& result)
    {
        if (line_.Rates && !result.HeaderRateText.empty() && HeaderDisagrees(result.HeaderRateText, InputRateOf(*line_.Rates))) {
            Report(err_, name, "its header says " + result.HeaderRateText + " frames a second, not " + line_.Rates->In);
        }
    }

    void Commit()
    {
        const std::vector<OutputBatch::Outcome> outcomes = outputs_.Commit();
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            const Waiting& file = waiting_[i];
            if (outcomes[i].Failure) {
                Fail(outcomes[i].Failure, file.Name, file.Output);
                continue;
            }
            // The output is complete; only its name may not last a crash of the system.
            if (!outcomes[i].FolderSyncFailure.empty()) {
                Report(err_, file.Output, "written, but its folder could not be synced: " + outcomes[i].FolderSyncFailure);
            }
            ReportConverted(file.Name, file.Counts);
        }
        waiting_.clear();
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
        FrameInput input;
        if (argument == "-") input.Descriptor = 0;
        else input.Path = argument;
        return input;
    }

    const CommandLine& line_;
    const RetimePlan& plan_;
    TextOutput& out_;
    TextOutput& err_;
    std::set<std::string> written_;
    FrameConverter converter_;
    OutputBatch outputs_;
    std::vector<Waiting> waiting_;
    bool allConverted_ = true;
};

int Convert(const CommandLine& line, TextOutput& out, TextOutput& err)
{
    const RetimePlan plan = PlanOf(line);
    // What does not wait for a file's header rate is judged before any file is touched.
    if (plan.Rate || !plan.NeedsRate()) {
        try {
            plan.Resolve(nullptr);
        } catch (const Exception& failure) {
            throw UsageError(failure.what());
        }
    }
    Batch batch(line, plan, out, err);
    if (!line.Folder) {
        batch.Convert(line.Inputs.front(), line.Output);
    } else if (!IsFolder(*line.Folder)) {
        Report(err, *line.Folder, "not a folder");
        return ExitSomeFailed;
    } else {
        for (const std::string& input : line.Inputs) batch.ConvertInto(*line.Folder, input);
    }
    return batch.Finish() ? ExitConverted : ExitSomeFailed;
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
