#include "cli/CommandLine.h"

#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"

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

FrameOrTime ReadWhen(const std::string& option, const std::string& text)
{
    if (const auto when = FrameOrTime::Read(text)) return *when;
    const bool meantAsTime = text.find_first_of(":s") != std::string::npos;
    throw UsageError(option + ": '" + text + "' is not " + (meantAsTime ? "a time" : "a frame number or a time"));
}

// "A=B,C=D". Times may have "," before their fraction, so B and C are split at the one comma that
// leaves two readable sides.
SyncPoints ReadSync(const std::string& text)
{
    const std::size_t first = text.find('=');
    const std::size_t second = first == std::string::npos ? first : text.find('=', first + 1);
    if (second == std::string::npos || text.find('=', second + 1) != std::string::npos) {
        throw UsageError("--sync: '" + text + "' is not two points A=B,C=D");
    }
    const std::string middle = text.substr(first + 1, second - first - 1);
    std::vector<std::size_t> commas;
    std::vector<std::size_t> splits;
    for (std::size_t comma = middle.find(','); comma != std::string::npos; comma = middle.find(',', comma + 1)) {
        commas.push_back(comma);
        if (FrameOrTime::Read(middle.substr(0, comma)) && FrameOrTime::Read(middle.substr(comma + 1))) {
            splits.push_back(comma);
        }
    }
    if (commas.empty()) throw UsageError("--sync: '" + text + "' is not two points A=B,C=D");
    if (splits.size() > 1) {
        throw UsageError("--sync: '" + middle + "' can be read in more than one way: write fractions of a second with '.'");
    }
    // Without a readable split, the message names the side that is not readable.
    const std::size_t comma = splits.empty() ? commas.front() : splits.front();
    SyncPoints points{ReadWhen("--sync", text.substr(0, first)), ReadWhen("--sync", middle.substr(0, comma)),
                      ReadWhen("--sync", middle.substr(comma + 1)), ReadWhen("--sync", text.substr(second + 1))};
    if (points.A.SameAs(points.C)) throw UsageError("--sync: both points are at " + text.substr(0, first) + " of the input");
    return points;
}

FrameRate ReadFps(const std::string& text)
{
    try {
        return ReadFrameRate(text, FormatSettings.DecimalSeparator);
    } catch (const EConvertError& error) {
        throw UsageError(std::string("--fps: ") + error.what());
    }
}

template <class Value>
void SetOnce(std::optional<Value>& option, Value value, const std::string& name)
{
    if (option) throw UsageError("option " + name + " given twice");
    option = std::move(value);
}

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
        } else if (argument == "-n" || argument == "--dry-run") {
            line.DryRun = true;
        } else if (argument == "--fps") {
            SetOnce(line.Fps, ReadFps(cursor.ValueOf(argument, "a RATE")), argument);
        } else if (argument == "--from" || argument == "--until") {
            auto& end = argument == "--from" ? line.From : line.Until;
            SetOnce(end, ReadWhen(argument, cursor.ValueOf(argument, "a frame number or a time")), argument);
        } else if (argument == "--sync") {
            SetOnce(line.Sync, ReadSync(cursor.ValueOf(argument, "the points A=B,C=D")), argument);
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
        if (!operands.empty() || line.Folder || line.Force || line.Verbose || line.DryRun || line.Fps || line.From ||
            line.Until || line.Sync) {
            throw UsageError("--rate-percent IN OUT takes no other arguments");
        }
        return line;
    }
    if (line.Rates && line.Sync) throw UsageError("give --rates or --sync, not both: each is the shift");
    if (!line.Rates && !line.Sync) {
        if (operands.empty()) throw UsageError("missing SHIFT");
        line.ShiftText = operands.front();
        operands.erase(operands.begin());
    }
    TakeFiles(line, std::move(operands));
    return line;
}

}  // namespace cuesmith
