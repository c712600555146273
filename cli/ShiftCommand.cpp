#include "ShiftCommand.h"

#include "Exceptions.h"
#include "ProgramTexts.h"
#include "ShiftFrames.h"
#include "ShiftRule.h"
#include "ShiftRules.h"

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

std::string RatePercentOf(const FrameRates& rates, const std::string& option)
{
    try {
        return RatePercentText(rates.In, rates.Out);
    } catch (const Exception& failure) {
        throw UsageError(option + ": " + failure.what());
    }
}

std::string ShiftTextOf(const CommandLine& line)
{
    return line.Rates ? RatePercentOf(*line.Rates, "--rates") : line.ShiftText;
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
    Batch(const CommandLine& line, const ShiftRule& rule, std::ostream& err) : line_(line), rule_(rule), err_(err) {}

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
            const TagCounts counts = converter_.ConvertFrames(InputOf(input), OutputOf(output), rule_);
            if (output != "-") written_.insert(outputKey);
            if (line_.Verbose) {
                Report(err_, name, "tags rewritten: " + std::to_string(counts.Rewritten) +
                                       ", unchanged: " + std::to_string(counts.Unchanged));
            }
            return true;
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
    const ShiftRule& rule_;
    std::ostream& err_;
    std::set<std::string> written_;
    FrameConverter converter_;
};

int Convert(const CommandLine& line, std::ostream& err)
{
    const std::string shiftText = ShiftTextOf(line);
    const ShiftRule rule(shiftText);
    if (!rule.IsValid()) {
        throw UsageError("'" + shiftText +
                         "' is not a valid shift: give a whole number of frames (25, -12) or a percentage (-4.096%)");
    }
    Batch batch(line, rule, err);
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
    if (line.Request == Task::PrintRatePercent) return Print(out, err, RatePercentOf(*line.Rates, "--rate-percent") + "\n");
    return Convert(line, err);
}

}  // namespace cuesmith
