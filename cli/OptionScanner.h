#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cuesmith {

// One option a command line may hold: a short name ('d' for "-d"), a long name ("target-directory"
// for "--target-directory") or both, and how many values follow it.
struct KnownOption {
    char Short = 0;             // 0: none
    std::string_view Long;      // empty: none
    int Values = 0;             // 0, 1 or 2
    const char* ValueName = ""; // for the messages, translated there: "a FOLDER", "the rates IN and OUT"
};

// An option found on the command line, or an operand (Option is nullptr).
struct ScannedArgument {
    const KnownOption* Option = nullptr;
    std::string Written;             // the option as messages name it ("-d", "--target-directory"), or the operand
    std::vector<std::string> Values; // the option's values
};

// Reads arguments as GNU getopt_long does, options anywhere among the operands:
//   -f -n, -fn                  short options, grouped
//   -d FOLDER, -dFOLDER, -fdFOLDER  a short option's value, separate or attached
//   --force, --fo               a long option, or an abbreviation that only one long option begins with
//   --fps 25, --fps=25          a long option's value, separate or after "="
//   --                          ends the options: every later argument is an operand
// An option with two values takes both as separate arguments. A value is taken whatever it looks
// like. Unlike getopt_long, an argument that is "-" and then a digit, "." or the locale's decimal
// separator is an operand (a negative number), as is "-" alone.
// Throws UsageError for an unknown or ambiguous option, a missing value, and a value after "=" for
// an option that takes none or two.
class OptionScanner {
public:
    OptionScanner(std::span<const KnownOption* const> options, const std::vector<std::string>& arguments);

    // The next option or operand; nothing after the last.
    std::optional<ScannedArgument> Next();

private:
    ScannedArgument ReadLongOption(const std::string& argument);
    ScannedArgument NextShortOption();
    const KnownOption& KnownLongOption(std::string_view name, const std::string& argument) const;
    void TakeValues(ScannedArgument& found);

    std::span<const KnownOption* const> options_;
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    std::string shortGroup_; // the short options of the current argument not yet read
    bool optionsEnded_ = false;
};

}  // namespace cuesmith
