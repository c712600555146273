#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cuesmith {

// A command line that cannot be carried out as given; what() says why. Nothing has been converted.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FrameRates {
    std::string In;
    std::string Out;
};

// What cuesmith-shift was asked to do, as written on its command line.
struct CommandLine {
    enum class Task { Convert, PrintRatePercent, ShowHelp, ShowVersion };

    Task Request = Task::Convert;
    std::string ShiftText;               // Convert without Rates
    std::optional<FrameRates> Rates;     // Convert with --rates, and PrintRatePercent
    std::optional<std::string> Folder;   // -d FOLDER
    std::vector<std::string> Inputs;     // "-" is standard input
    std::string Output;                  // Convert without Folder; "-" is standard output
    bool Force = false;
    bool Verbose = false;
};

// Reads the arguments that follow the program name. Options may stand anywhere; "--" ends them.
//   25 in.sub out.sub                         -> Convert, shift "25", input "in.sub", output "out.sub"
//   -4.096% -d out a.sub b.sub                -> Convert both inputs into the folder "out"
//   --rates 25 23.976 in.sub out.sub          -> Convert with the shift computed from the two rates
//   --rate-percent 25 23.976                  -> PrintRatePercent
//   -h, --help / --version                    -> ShowHelp / ShowVersion, as soon as one is seen
// An argument that starts with "-" and then a digit, "." or the decimal separator is a negative shift
// or a file, never an option; so is "-" alone.
// Throws UsageError for an unknown option, an option without its value, a missing or extra file,
// "-" as an input with -d (it has no name to write under), and --rate-percent with anything else.
// The shift text itself is judged when the command runs.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace cuesmith
