#pragma once

#include "cli/UsageError.h"
#include "conversion/retiming/FrameOrTime.h"
#include "conversion/retiming/FrameRate.h"
#include "conversion/retiming/RetimePlan.h"

#include <optional>
#include <string>
#include <vector>

namespace cuesmith {

struct FrameRates {
    std::string In;
    std::string Out;
};

// What cuesmith-shift was asked to do, as written on its command line.
struct CommandLine {
    enum class Task { Convert, PrintRatePercent, ShowHelp, ShowVersion };

    Task Request = Task::Convert;
    std::string ShiftText;               // Convert without Rates or Sync
    std::optional<FrameRates> Rates;     // Convert with --rates, and PrintRatePercent
    std::optional<SyncPoints> Sync;      // --sync A=B,C=D, instead of SHIFT
    std::optional<std::string> SyncTo;   // --sync-to REFERENCE, instead of SHIFT
    std::optional<int> AudioTrack;       // --audio-track N, with --sync-to: the film's sound track, from 1
    std::optional<FrameRate> Fps;        // --fps RATE: the rate that times are read at
    std::optional<FrameOrTime> From;     // --from WHEN
    std::optional<FrameOrTime> Until;    // --until WHEN
    std::optional<std::string> Folder;   // -d FOLDER, --target-directory=FOLDER
    std::vector<std::string> Inputs;     // "-" is standard input
    std::string Output;                  // Convert without Folder; "-" is standard output
    bool Force = false;
    bool Verbose = false;
    bool DryRun = false;                 // -n, --dry-run
};

// Reads the arguments that follow the program name, as GNU programs do (OptionScanner): options
// anywhere, "--opt=value", grouped short options ("-fn"), attached values ("-dFOLDER"), unambiguous
// abbreviations of long options ("--dry"); "--" ends them.
//   25 in.sub out.sub                         -> Convert, shift "25", input "in.sub", output "out.sub"
//   -4.096% -d out a.sub b.sub                -> Convert both inputs into the folder "out"
//   -4.096% --target-directory=out a.sub      -> the same, the long form of -d
//   --rates 25 23.976 in.sub out.sub          -> Convert with the shift computed from the two rates
//   --rate-percent 25 23.976                  -> PrintRatePercent
//   --sync 0:01:02.5=0:01:01,1:48:10.2=1:48:00 in.sub out.sub -> Convert with two sync points
//   --sync-to film.mkv in.sub out.sub         -> Convert with the shift and rate found in the film
//   --sync-to film.mkv --audio-track=2 ...    -> the same, from the film's second sound track
//   --fps 24000/1001 --from 1:00 --until 5000 -1.5s in.sub out.sub -> a time shift of part of a file
//   -h, --help / --version                    -> ShowHelp / ShowVersion, as soon as one is seen
// An argument that starts with "-" and then a digit, "." or the decimal separator is a negative shift
// or a file, never an option; so is "-" alone.
// Throws UsageError for an unknown or ambiguous option, an option without its value, a value after
// "=" of an option that takes none or two, an option with a value given twice, a missing or extra
// file, "-" as an input with -d (it has no name to write under), --rate-percent with anything else,
// a value of --fps, --from, --until, --sync, --rates or --rate-percent that is not one (the message
// names the option, and the locale's decimal separator where a rate has the other one), a value of
// --audio-track that is not a track number from 1, sync points A and C that are the same, --sync,
// --rates and --sync-to with each other, --sync-to (and so --audio-track) with --from or --until,
// and --audio-track without --sync-to.
// The shift text, and whether the rates of --rates are above zero and give a shift, are judged when
// the command runs.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace cuesmith
