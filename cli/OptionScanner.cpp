/*
 * Splits a command line into options and operands, one per call to Next. The argument index next_
 * is shared by Next and TakeValues, so an option's separate values are consumed before scanning
 * resumes. shortGroup_ keeps the unread letters of a grouped argument such as "-fn" between calls,
 * and Next drains it before reading a new argument. optionsEnded_, set by "--", makes every later
 * argument an operand.
 */
#include "cli/OptionScanner.h"

#include "cli/UsageError.h"
#include "conversion/numbers/Digits.h"
#include "runtime/FormatSettings.h"
#include "runtime/Translation.h"

namespace cuesmith {

namespace {

bool IsOperand(const std::string& argument)
{
    // A lone "-" and anything not starting with '-' are operands.
    if (argument.size() < 2 || argument[0] != '-') return true;
    const char second = argument[1];
    // "-5", "-.5" and, under a comma locale, "-,5" are read as negative numbers, not as option
    // groups.
    return IsDigit(second) || second == '.' || second == FormatSettings.DecimalSeparator;
}

}  // namespace

OptionScanner::OptionScanner(std::span<const KnownOption* const> options, const std::vector<std::string>& arguments)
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
        // The "--" itself yields nothing. This recursion goes at most one level deep, since
        // optionsEnded_ now sends every argument down the operand path.
        return Next();
    }
    if (argument.starts_with("--")) return ReadLongOption(argument);
    shortGroup_ = argument.substr(1);
    return NextShortOption();
}

ScannedArgument OptionScanner::ReadLongOption(const std::string& argument)
{
    const std::size_t equals = argument.find('=');
    const bool attached = equals != std::string::npos;
    // Only the first '=' splits the argument: for "--fps=25" it sits at index 5, so the name is
    // the 3 characters "fps".
    const std::string_view name = std::string_view(argument).substr(2, attached ? equals - 2 : std::string::npos);
    const KnownOption& known = KnownLongOption(name, argument);
    // Messages use the full long name, so an abbreviated "--fo" is reported as "--force".
    ScannedArgument found{&known, "--" + std::string(known.Long), {}};
    if (attached) {
        if (known.Values == 0) throw UsageError(Format(_("option %s takes no value"), {found.Written}));
        if (known.Values > 1) {
            throw UsageError(Format(_("option %s takes %s as separate arguments"), {found.Written, _(known.ValueName)}));
        }
        // Everything after the first '=' is the value, so "--sync=A=B,C=D" gives "A=B,C=D".
        found.Values.push_back(argument.substr(equals + 1));
        return found;
    }
    TakeValues(found);
    return found;
}

// An exact name, else the one long name it abbreviates.
const KnownOption& OptionScanner::KnownLongOption(std::string_view name, const std::string& argument) const
{
    std::vector<const KnownOption*> abbreviated;
    for (const KnownOption* known : options_) {
        if (known->Long.empty()) continue;
        // An exact match wins at once, even when the name also begins a longer option's name.
        if (known->Long == name) return *known;
        // An empty name, as in "--=x", never matches as an abbreviation and ends as an unknown
        // option.
        if (!name.empty() && known->Long.starts_with(name)) abbreviated.push_back(known);
    }
    if (abbreviated.empty()) throw UsageError(Format(_("unknown option %s"), {argument}));
    if (abbreviated.size() > 1) {
        std::string candidates;
        for (const KnownOption* known : abbreviated) {
            candidates += (candidates.empty() ? "--" : ", --") + std::string(known->Long);
        }
        throw UsageError(Format(_("option --%s is ambiguous: %s"), {name, candidates}));
    }
    return *abbreviated.front();
}

ScannedArgument OptionScanner::NextShortOption()
{
    const char letter = shortGroup_.front();
    shortGroup_.erase(0, 1);
    const std::string written = std::string("-") + letter;
    for (const KnownOption* known : options_) {
        if (known->Short == 0 || known->Short != letter) continue;
        ScannedArgument found{known, written, {}};
        // The rest of the group is the value of the first option that takes one.
        if (known->Values > 0 && !shortGroup_.empty()) {
            // For "-fdFOLDER", after 'f' the group holds "dFOLDER"; 'd' takes "FOLDER" as its
            // value and ends the group.
            found.Values.push_back(std::move(shortGroup_));
            shortGroup_.clear();
        }
        TakeValues(found);
        return found;
    }
    // The group is cleared before throwing, so a caller that goes on scanning does not resume
    // inside a bad group.
    shortGroup_.clear();
    throw UsageError(Format(_("unknown option %s"), {written}));
}

// The values the option still lacks, from the arguments that follow.
void OptionScanner::TakeValues(ScannedArgument& found)
{
    // Counts values already attached, then takes the missing ones from the following arguments
    // whatever they look like, "--" or "-x" included.
    while (static_cast<int>(found.Values.size()) < found.Option->Values) {
        if (next_ >= arguments_.size()) {
            throw UsageError(Format(_("option %s needs %s"), {found.Written, _(found.Option->ValueName)}));
        }
        found.Values.push_back(arguments_[next_++]);
    }
}

}  // namespace cuesmith
