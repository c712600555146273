/*
 * Turns the arguments of cuesmith-shift into a CommandLine. An OptionScanner walks them against
 * the option table, and each option it recognises goes to a reader that checks its value and turns
 * a bad value into a UsageError naming the option. Options with a value go through SetOnce, so a
 * repeat is refused, while help and version return at once. After the scan, combinations of
 * options are checked, the first operand becomes the shift text when no option gives the shift,
 * and TakeFiles splits the rest into inputs and an output.
 */
#include "cli/CommandLine.h"

#include "cli/OptionScanner.h"
#include "conversion/numbers/DecimalText.h"
#include "conversion/numbers/Digits.h"
#include "runtime/Exceptions.h"
#include "runtime/FormatSettings.h"
#include "runtime/Translation.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <utility>

namespace cuesmith {

namespace {

// The options of cuesmith-shift; the messages name the values as written here, translated.
namespace option {
// Entries read as: short letter (0 for none), long name, how many values follow, and how a message
// names the value; only Rates and RatePercent take two.
constexpr KnownOption Folder{'d', "target-directory", 1, N_("a FOLDER")};
constexpr KnownOption Force{'f', "force", 0, ""};
constexpr KnownOption DryRun{'n', "dry-run", 0, ""};
constexpr KnownOption Verbose{0, "verbose", 0, ""};
constexpr KnownOption Fps{0, "fps", 1, N_("a RATE")};
constexpr KnownOption From{0, "from", 1, N_("a frame number or a time")};
constexpr KnownOption Until{0, "until", 1, N_("a frame number or a time")};
constexpr KnownOption Sync{0, "sync", 1, N_("the points A=B,C=D")};
constexpr KnownOption SyncTo{0, "sync-to", 1, N_("a REFERENCE")};
constexpr KnownOption AudioTrack{0, "audio-track", 1, N_("a track NUMBER")};
constexpr KnownOption Rates{0, "rates", 2, N_("the rates IN and OUT")};
constexpr KnownOption RatePercent{0, "rate-percent", 2, N_("the rates IN and OUT")};
constexpr KnownOption Help{'h', "help", 0, ""};
constexpr KnownOption Version{0, "version", 0, ""};
// The scanner knows only the options listed here, and ParseCommandLine tells them apart by
// comparing addresses with these entries, so an option missing from All is never recognised.
constexpr const KnownOption* All[] = {&Folder, &Force, &DryRun, &Verbose, &Fps,         &From,    &Until,
                                     &Sync,   &SyncTo, &AudioTrack, &Rates, &RatePercent, &Help, &Version};
}  // namespace option

// When the text cannot be read, a ':' or 's' in it is taken to mean a time was meant. For example,
// "1:7x" gets "not a time", while "12x" gets "not a frame number or a time".
FrameOrTime ReadWhen(const std::string& option, const std::string& text)
{
    if (const auto when = FrameOrTime::Read(text)) return *when;
    const bool meantAsTime = text.find_first_of(":s") != std::string::npos;
    if (meantAsTime) throw UsageError(Format(_("%s: '%s' is not a time"), {option, text}));
    throw UsageError(Format(_("%s: '%s' is not a frame number or a time"), {option, text}));
}

// "A=B,C=D". Times may have "," before their fraction, so B and C are split at the one comma that
// leaves two readable sides.
SyncPoints ReadSync(const std::string& text)
{
    // Exactly two '=' are required: with none, second stays npos, and a third '=' after second is
    // refused as well. For "1=2,3=4", first is 1 and second is 5.
    const std::size_t first = text.find('=');
    const std::size_t second = first == std::string::npos ? first : text.find('=', first + 1);
    if (second == std::string::npos || text.find('=', second + 1) != std::string::npos) {
        throw UsageError(Format(_("--sync: '%s' is not two points A=B,C=D"), {text}));
    }
    // This is the text between the two '=', holding B and C; for "1=2,3=4" it is "2,3".
    const std::string middle = text.substr(first + 1, second - first - 1);
    std::vector<std::size_t> commas;
    std::vector<std::size_t> splits;
    // Every comma is tried; it counts as a split only when both sides read as a FrameOrTime, so a
    // comma inside a time's fraction is not taken as the split.
    for (std::size_t comma = middle.find(','); comma != std::string::npos; comma = middle.find(',', comma + 1)) {
        commas.push_back(comma);
        if (FrameOrTime::Read(middle.substr(0, comma)) && FrameOrTime::Read(middle.substr(comma + 1))) {
            splits.push_back(comma);
        }
    }
    // Without any comma, the text holds only one point.
    if (commas.empty()) throw UsageError(Format(_("--sync: '%s' is not two points A=B,C=D"), {text}));
    // Two or more readable splits leave B and C ambiguous, so the message asks for '.' as the
    // fraction separator.
    if (splits.size() > 1) {
        throw UsageError(
            Format(_("--sync: '%s' can be read in more than one way: write fractions of a second with '.'"), {middle}));
    }
    // Without a readable split, the message names the side that is not readable.
    const std::size_t comma = splits.empty() ? commas.front() : splits.front();
    // The parts of a braced initialiser are read left to right, so the first unreadable part in
    // text order is the one reported. A and D are read for the first time here.
    SyncPoints points{ReadWhen("--sync", text.substr(0, first)), ReadWhen("--sync", middle.substr(0, comma)),
                      ReadWhen("--sync", middle.substr(comma + 1)), ReadWhen("--sync", text.substr(second + 1))};
    // A and C are the two points' positions in the input, and two points at one position are
    // refused. The message quotes A as it was written.
    if (points.A.SameAs(points.C)) {
        throw UsageError(Format(_("--sync: both points are at %s of the input"), {text.substr(0, first)}));
    }
    return points;
}

// A rate written with the other decimal separator than this locale's says how this locale writes it:
//   "23,976" under "." -> " (this locale writes 23.976)"     "abc" -> ""
std::string SeparatorHint(const std::string& rate)
{
    // The hint appears only when the rate fails to scan with this locale's separator but scans
    // with the other. Under ',', "23.976" gives " (this locale writes 23,976)".
    const char separator = FormatSettings.DecimalSeparator;
    const char other = separator == '.' ? ',' : '.';
    if (ScanDecimalText(rate, separator) || !ScanDecimalText(rate, other)) return {};
    std::string written = rate;
    std::replace(written.begin(), written.end(), other, separator);
    return " (" + Format(_("this locale writes %s"), {written}) + ")";
}

// Only EConvertError becomes a UsageError, prefixed with "--fps: " and followed by the separator
// hint; any other exception passes through unchanged.
FrameRate ReadFps(const std::string& text)
{
    try {
        return ReadFrameRate(text, FormatSettings.DecimalSeparator);
    } catch (const EConvertError& error) {
        throw UsageError(std::string("--fps: ") + error.what() + SeparatorHint(text));
    }
}

// A sound track's number as players count them: 1, 2, ... in decimal digits.
int ReadAudioTrack(const std::string& text)
{
    // The digit check refuses "-1", "+1" and spaces, which from_chars alone would partly accept. A
    // value too large for int leaves number at 0, so it is refused together with "0" and "00".
    int number = 0;
    const char* end = text.data() + text.size();
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); });
    if (!digits || std::from_chars(text.data(), end, number).ptr != end || number == 0) {
        throw UsageError("--audio-track: " + Format(_("'%s' is not a track number (1 for the first)"), {text}));
    }
    return number;
}

// The values of --rates and --rate-percent are judged when the command runs; what is no rate text at
// all is refused here, before a file where a rate should stand is taken for a missing OUTPUT.
FrameRates ReadRates(const ScannedArgument& given)
{
    // A value passes when either IsFractionText or TryStrToFloat accepts it. The indexes 0 and 1
    // below depend on both rate options declaring two values.
    for (const std::string& rate : given.Values) {
        if (!IsFractionText(rate) && !TryStrToFloat(rate)) {
            throw UsageError(given.Written + ": " + Format(_("'%s' is not a frame rate"), {rate}) + SeparatorHint(rate));
        }
    }
    return {given.Values[0], given.Values[1]};
}

// Every option with a value is given once; --rates and --rate-percent share theirs.
template <class Value>
void SetOnce(std::optional<Value>& slot, Value value, const ScannedArgument& given)
{
    // A filled slot means a repeat. Since --rates and --rate-percent both fill line.Rates,
    // repeating either one, or giving one after the other, gets the shared message.
    if (slot) {
        if (given.Option == &option::Rates || given.Option == &option::RatePercent) {
            throw UsageError(_("give --rates or --rate-percent once"));
        }
        throw UsageError(Format(_("option %s given twice"), {given.Written}));
    }
    slot = std::move(value);
}

// With -d, every operand is an input written under its own file name, so "-" is refused. Without
// -d, exactly two operands are needed: the input, then the output.
void TakeFiles(CommandLine& line, std::vector<std::string> files)
{
    if (line.Folder) {
        if (files.empty()) throw UsageError(_("missing INPUT"));
        for (const std::string& file : files) {
            if (file == "-") {
                throw UsageError(Format(_("standard input (-) has no name to write under in %s"), {*line.Folder}));
            }
        }
        line.Inputs = std::move(files);
        return;
    }
    if (files.empty()) throw UsageError(_("missing INPUT and OUTPUT"));
    if (files.size() == 1) throw UsageError(Format(_("missing OUTPUT after %s"), {files.front()}));
    if (files.size() > 2) throw UsageError(_("too many files: use -d FOLDER to convert several"));
    line.Inputs = {files[0]};
    line.Output = files[1];
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    // Arguments the scanner does not recognise as options keep their written text and their order
    // as operands.
    CommandLine line;
    std::vector<std::string> operands;
    OptionScanner scanner(option::All, arguments);
    while (const std::optional<ScannedArgument> argument = scanner.Next()) {
        const KnownOption* known = argument->Option;
        if (!known) {
            operands.push_back(argument->Written);
        } else if (known == &option::Help) {
            line.Request = CommandLine::Task::ShowHelp;
            return line;
        } else if (known == &option::Version) {
            line.Request = CommandLine::Task::ShowVersion;
            return line;
        } else if (known == &option::Force) {
            line.Force = true;
        } else if (known == &option::Verbose) {
            line.Verbose = true;
        } else if (known == &option::DryRun) {
            line.DryRun = true;
        } else if (known == &option::Fps) {
            SetOnce(line.Fps, ReadFps(argument->Values[0]), *argument);
        } else if (known == &option::From || known == &option::Until) {
            // --from and --until share one reader, and its messages use the option as the scanner
            // reports it written.
            auto& end = known == &option::From ? line.From : line.Until;
            SetOnce(end, ReadWhen(argument->Written, argument->Values[0]), *argument);
        } else if (known == &option::Sync) {
            SetOnce(line.Sync, ReadSync(argument->Values[0]), *argument);
        } else if (known == &option::SyncTo) {
            SetOnce(line.SyncTo, argument->Values[0], *argument);
        } else if (known == &option::AudioTrack) {
            SetOnce(line.AudioTrack, ReadAudioTrack(argument->Values[0]), *argument);
        } else if (known == &option::Folder) {
            SetOnce(line.Folder, argument->Values[0], *argument);
        } else {
            // Only --rates and --rate-percent reach this branch, because every other entry of All
            // has its own branch above.
            SetOnce(line.Rates, ReadRates(*argument), *argument);
            if (known == &option::RatePercent) line.Request = CommandLine::Task::PrintRatePercent;
        }
    }

    // These checks run after the whole scan, so --rate-percent is refused with any other argument,
    // wherever that argument stands.
    if (line.Request == CommandLine::Task::PrintRatePercent) {
        if (!operands.empty() || line.Folder || line.Force || line.Verbose || line.DryRun || line.Fps || line.From ||
            line.Until || line.Sync || line.SyncTo || line.AudioTrack) {
            throw UsageError(_("--rate-percent IN OUT takes no other arguments"));
        }
        return line;
    }
    // --rates, --sync and --sync-to each give the shift, so at most one of them may appear.
    if (line.Rates && line.Sync) throw UsageError(_("give --rates or --sync, not both: each is the shift"));
    if (line.SyncTo && (line.Rates || line.Sync)) {
        throw UsageError(Format(_("give --sync-to or %s, not both: each is the shift"), {line.Rates ? "--rates" : "--sync"}));
    }
    if (line.SyncTo && (line.From || line.Until)) {
        throw UsageError(_("--sync-to re-times the whole file: it takes no --from or --until"));
    }
    if (line.AudioTrack && !line.SyncTo) {
        throw UsageError(_("--audio-track picks the sound track of the film of --sync-to: give --sync-to FILM"));
    }
    // Only when no option gives the shift is the first operand the SHIFT. For "25 in.sub out.sub",
    // ShiftText is "25", and in.sub and out.sub go on to TakeFiles.
    if (!line.Rates && !line.Sync && !line.SyncTo) {
        if (operands.empty()) throw UsageError(_("missing SHIFT"));
        line.ShiftText = operands.front();
        operands.erase(operands.begin());
    }
    TakeFiles(line, std::move(operands));
    return line;
}

}  // namespace cuesmith
