#include "ShiftCommand.h"

#include "Exceptions.h"
#include "FrameRate.h"
#include "ProgramTexts.h"
#include "RetimePlan.h"
#include "ShiftFrames.h"
#include "ShiftPlan.h"

#include <exception>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <system_error>

namespace cuesmith {

namespace {

namespace fs = std::filesystem;

void Report(std::ostream& err, const std::string& name, const std::string& message)
{
    err << ProgramName << ": " << name << ": " << message << '\n';
}

int Print(std::ostream& out, std::ostream& err, const std::string& text)
{
    out << text << std::flush;
    if (out) return ExitConverted;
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

bool Exists(const std::string& path)
{
    std::error_code ignored;  // a path that cannot be looked at is left to the conversion to report
    return fs::exists(fs::symlink_status(path, ignored));
}

bool IsFolder(const std::string& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

class Batch {
public:
    Batch(const CommandLine& line, const RetimePlan& plan, std::ostream& out, std::ostream& err)
        : line_(line), plan_(plan), out_(out), err_(err)
    {
    }

    // Converts input to output ("-" for the standard streams); false when refused or failed.
    bool Convert(const std::string& input, const std::string& output)
    {
        const std::string name = input == "-" ? "standard input" : input;
        const std::string outputKey = fs::path(output).lexically_normal().string();
        if (output != "-") {
            if (written_.count(outputKey) != 0) {
                Report(err_, name, output + " was written from another input in this run; not replaced");
                return false;
            }
            if (!line_.Force && Exists(output)) {
                Report(err_, output, "exists; use -f to replace it");
                return false;
            }
        }
        try {
            const FrameOutput frameOutput = OutputOf(output);
            const ConversionResult result =
                converter_.Retime(InputOf(input), line_.DryRun ? nullptr : &frameOutput, plan_);
            if (output != "-") written_.insert(outputKey);
            if (line_.Rates && !result.HeaderRateText.empty() &&
                HeaderDisagrees(result.HeaderRateText, InputRateOf(*line_.Rates))) {
                Report(err_, name, "its header says " + result.HeaderRateText + " frames a second, not " + line_.Rates->In);
            }
            if (line_.Verbose) {
                Report(err_, name, "tags rewritten: " + std::to_string(result.Counts.Rewritten) +
                                       ", unchanged: " + std::to_string(result.Counts.Unchanged));
            }
            if (line_.DryRun) out_ << DryRunReport(name, result) << std::flush;
            return true;
        } catch (const ENoFrameRate&) {
            Report(err_, name, "has no frame-rate header line such as {1}{1}25: give --fps RATE for the times");
            return false;
        } catch (const std::exception& failure) {
            Report(err_, name, failure.what());
            return false;
        }
    }

    // Converts input into the folder under its own file name.
    bool ConvertInto(const std::string& folder, const std::string& input)
    {
        const fs::path fileName = fs::path(input).filename();
        if (fileName.empty() || fileName == "." || fileName == "..") {
            Report(err_, input, "not a file name");
            return false;
        }
        return Convert(input, (fs::path(folder) / fileName).string());
    }

private:
    static FrameInput InputOf(const std::string& argument)
    {
        FrameInput input;
        if (argument == "-") input.Descriptor = 0;
        else input.Path = argument;
        return input;
    }

    static FrameOutput OutputOf(const std::string& argument)
    {
        FrameOutput output;
        if (argument == "-") output.Descriptor = 1;
        else output.Path = argument;
        return output;
    }

    const CommandLine& line_;
    const RetimePlan& plan_;
    std::ostream& out_;
    std::ostream& err_;
    std::set<std::string> written_;
    FrameConverter converter_;
};

int Convert(const CommandLine& line, std::ostream& out, std::ostream& err)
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
    if (!line.Folder) return batch.Convert(line.Inputs.front(), line.Output) ? ExitConverted : ExitSomeFailed;

    if (!IsFolder(*line.Folder)) {
        Report(err, *line.Folder, "not a folder");
        return ExitSomeFailed;
    }
    bool allConverted = true;
    for (const std::string& input : line.Inputs) {
        allConverted = batch.ConvertInto(*line.Folder, input) && allConverted;
    }
    return allConverted ? ExitConverted : ExitSomeFailed;
}

}  // namespace

int RunCommand(const CommandLine& line, std::ostream& out, std::ostream& err)
{
    using Task = CommandLine::Task;
    if (line.Request == Task::ShowHelp) return Print(out, err, UsageText());
    if (line.Request == Task::ShowVersion) return Print(out, err, VersionText());
    if (line.Request == Task::PrintRatePercent) return Print(out, err, RatePercentOutput(*line.Rates) + "\n");
    return Convert(line, out, err);
}

}  // namespace cuesmith
