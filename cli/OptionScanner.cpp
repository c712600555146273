#include "cli/OptionScanner.h"

#include "cli/CommandLine.h"
#include "runtime/FormatSettings.h"

namespace cuesmith {

namespace {

bool IsOperand(const std::string& argument)
{
    if (argument.size() < 2 || argument[0] != '-') return true;
    const char second = argument[1];
    return (second >= '0' && second <= '9') || second == '.' || second == FormatSettings.DecimalSeparator;
}

}  // namespace

OptionScanner::OptionScanner(std::span<const OptionSpec* const> options, const std::vector<std::string>& arguments)
    : options_(options), arguments_(arguments)
{
}

std::optional<ScannedArgument> OptionScanner::Next()
{
    if (!shortGroup_.empty()) return NextShortOption();
    if (next_ >= arguments_.size()) return std::nullopt;
    const std::string& argument = arguments_[next_++];
    if (optionsEnded_ || IsOperand(argument)) return ScannedArgument{nullptr, argument, {}};
    if (argument == "--") {
        optionsEnded_ = true;
        return Next();
    }
    if (argument.starts_with("--")) return LongOption(argument);
    shortGroup_ = argument.substr(1);
    return NextShortOption();
}

ScannedArgument OptionScanner::LongOption(const std::string& argument)
{
    const std::size_t equals = argument.find('=');
    const bool attached = equals != std::string::npos;
    const OptionSpec& spec = LongSpec(std::string_view(argument).substr(2, attached ? equals - 2 : std::string::npos), argument);
    ScannedArgument option{&spec, "--" + std::string(spec.Long), {}};
    if (attached) {
        if (spec.Values == 0) throw UsageError("option " + option.Written + " takes no value");
        if (spec.Values > 1) {
            throw UsageError("option " + option.Written + " takes " + std::string(spec.ValueName) + " as separate arguments");
        }
        option.Values.push_back(argument.substr(equals + 1));
        return option;
    }
    TakeValues(option);
    return option;
}

// An exact name, else the one long name it abbreviates.
const OptionSpec& OptionScanner::LongSpec(std::string_view name, const std::string& argument) const
{
    std::vector<const OptionSpec*> abbreviated;
    for (const OptionSpec* spec : options_) {
        if (spec->Long.empty()) continue;
        if (spec->Long == name) return *spec;
        if (!name.empty() && spec->Long.starts_with(name)) abbreviated.push_back(spec);
    }
    if (abbreviated.empty()) throw UsageError("unknown option " + argument);
    if (abbreviated.size() > 1) {
        std::string candidates;
        for (const OptionSpec* spec : abbreviated) {
            candidates += (candidates.empty() ? "--" : ", --") + std::string(spec->Long);
        }
        throw UsageError("option --" + std::string(name) + " is ambiguous: " + candidates);
    }
    return *abbreviated.front();
}

ScannedArgument OptionScanner::NextShortOption()
{
    const char letter = shortGroup_.front();
    shortGroup_.erase(0, 1);
    const std::string written = std::string("-") + letter;
    for (const OptionSpec* spec : options_) {
        if (spec->Short == 0 || spec->Short != letter) continue;
        ScannedArgument option{spec, written, {}};
        // The rest of the group is the value of the first option that takes one.
        if (spec->Values > 0 && !shortGroup_.empty()) {
            option.Values.push_back(std::move(shortGroup_));
            shortGroup_.clear();
        }
        TakeValues(option);
        return option;
    }
    shortGroup_.clear();
    throw UsageError("unknown option " + written);
}

// The values the option still lacks, from the arguments that follow.
void OptionScanner::TakeValues(ScannedArgument& option)
{
    while (static_cast<int>(option.Values.size()) < option.Spec->Values) {
        if (next_ >= arguments_.size()) {
            throw UsageError("option " + option.Written + " needs " + std::string(option.Spec->ValueName));
        }
        option.Values.push_back(arguments_[next_++]);
    }
}

}  // namespace cuesmith
