#include "CommandLine.h"

#include "FormatSettings.h"

#include <cstddef>

namespace cuesmith {

namespace {

bool IsOperand(const std::string& argument)
{
    if (argument.size() < 2 || argument[0] != '-') return true;
    const char second = argument[1];
    return (second >= '0' && second <= '9') || second == '.' || second == FormatSettings.DecimalSeparator;
}

// Walks the arguments and hands out the values that follow an option.
class ArgumentCursor {
public:
    explicit ArgumentCursor(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    bool AtEnd() const { return next_ >= arguments_.size(); }
    const std::string& Next() { return arguments_[next_++]; }

    const std::string& ValueOf(const std::string& option, const char* what)
    {
        if (AtEnd()) throw UsageError("option " + option + " needs " + what);
        return Next();
    }

private:
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
};

void TakeFiles(CommandLine& line, std::vector<std::string> files)
{
    if (line.Folder) {
        if (files.empty()) throw UsageError("missing INPUT");
        for (const std::string& file : files) {
            if (file == "-") throw UsageError("standard input (-) has no name to write under in " + *line.Folder);
        }
        line.Inputs = std::move(files);
        return;
    }
    if (files.empty()) throw UsageError("missing INPUT and OUTPUT");
    if (files.size() == 1) throw UsageError("missing OUTPUT after " + files.front());
    if (files.size() > 2) throw UsageError("too many files: use -d FOLDER to convert several");
    line.Inputs = {files[0]};
    line.Output = files[1];
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    ArgumentCursor cursor(arguments);
    while (!cursor.AtEnd()) {
        const std::string& argument = cursor.Next();
        if (optionsEnded || IsOperand(argument)) {
            operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            line.Request = CommandLine::Task::ShowHelp;
            return line;
        } else if (argument == "--version") {
            line.Request = CommandLine::Task::ShowVersion;
            return line;
        } else if (argument == "-f" || argument == "--force") {
            line.Force = true;
        } else if (argument == "--verbose") {
            line.Verbose = true;
        } else if (argument == "-d") {
            if (line.Folder) throw UsageError("option -d given twice");
            line.Folder = cursor.ValueOf(argument, "a FOLDER");
        } else if (argument == "--rates" || argument == "--rate-percent") {
            if (line.Rates) throw UsageError("give --rates or --rate-percent once");
            FrameRates rates;
            rates.In = cursor.ValueOf(argument, "the rates IN and OUT");
            rates.Out = cursor.ValueOf(argument, "the rates IN and OUT");
            line.Rates = rates;
            if (argument == "--rate-percent") line.Request = CommandLine::Task::PrintRatePercent;
        } else {
            throw UsageError("unknown option " + argument);
        }
    }

    if (line.Request == CommandLine::Task::PrintRatePercent) {
        if (!operands.empty() || line.Folder || line.Force || line.Verbose) {
            throw UsageError("--rate-percent IN OUT takes no other arguments");
        }
        return line;
    }
    if (!line.Rates) {
        if (operands.empty()) throw UsageError("missing SHIFT");
        line.ShiftText = operands.front();
        operands.erase(operands.begin());
    }
    TakeFiles(line, std::move(operands));
    return line;
}

}  // namespace cuesmith
