#include "cli/sync/WindowAnswer.h"

#include "cli/ShiftCommand.h"
#include "conversion/FrameConverter.h"
#include "runtime/Exceptions.h"
#include "runtime/Translation.h"
#include "sync/plan/SyncFinding.h"
#include "sync/subtitles/SubtitleAlignment.h"

#include <cerrno>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace cuesmith {

namespace {

// Two paths of the file system, with room to spare.
constexpr std::size_t MaxPathsSize = 2 * 4096 + 2;

// With a point whatever the locale's decimal separator, which printf would take: the window reads
// numbers as C writes them. Room for the longest double in fixed notation (a sign and 309 digits),
// so that to_chars cannot fail.
std::string Number(double value, int decimals)
{
    char text[400];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, written.ptr);
}

// A message on one line, so that the window reads it as the last.
std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

ProgressSink ProgressLines(TextOutput& out)
{
    auto shown = std::make_shared<int>(-1);
    return [&out, shown](double done) {
        const int percent = static_cast<int>(done * 100);
        if (percent == *shown) return;
        *shown = percent;
        out.Write("progress " + Number(percent / 100.0, 2) + "\n");
    };
}

// The paths the window gives on standard input, each ended by a byte 0; nothing unless exactly two.
std::optional<std::vector<std::string>> PathsOnStandardInput()
{
    std::string text;
    char block[4096];
    for (ssize_t size; (size = ::read(STDIN_FILENO, block, sizeof block)) != 0;) {
        if (size < 0 && errno == EINTR) continue;
        if (size < 0 || text.size() > MaxPathsSize) return std::nullopt;
        text.append(block, static_cast<std::size_t>(size));
    }
    std::vector<std::string> paths;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\0', start);
        if (end == std::string::npos) return std::nullopt;
        paths.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (paths.size() != 2) return std::nullopt;
    return paths;
}

std::string FoundLine(const SyncFinding& finding, bool confident)
{
    return "found ratio=" + finding.Ratio.FractionText() + " offset-steps=" + finding.Offset.StepsText() +
           " film-rate=" + finding.Clock.Rate.FractionText() + " frames-only=" + (finding.Clock.FramesOnly ? "yes" : "no") +
           " input-rate=" + InputRate(finding).FractionText() +
           " header-rate=" + (finding.HeaderRate ? finding.HeaderRate->FractionText() : std::string("none")) +
           " score=" + Number(finding.Score, 2) + " next=" + Number(finding.NextBestScore, 2) +
           " confidence=" + Number(finding.Confidence, 1) + " confident=" + (confident ? "yes" : "no") + "\n";
}

}  // namespace

int RunWindowAnswer(const std::vector<std::string>& arguments, TextOutput& out, TextOutput&)
{
    // The window reads the messages as UTF-8, whatever the locale's character set.
    TranslateIntoUtf8();
    const std::optional<std::vector<std::string>> paths = arguments.size() == 1 ? PathsOnStandardInput() : std::nullopt;
    if (!paths) {
        out.Write(std::string("failed program ") + _("takes FILM and INPUT on standard input, each ended by a byte 0") + "\n");
        return ExitUsage;
    }
    const std::string& film = (*paths)[0];
    const std::string& input = (*paths)[1];
    FrameConverter reader;
    std::optional<SubtitleAlignment> alignment;
    try {
        alignment.emplace(film, std::nullopt, std::nullopt, reader, ProgressLines(out));
    } catch (const std::exception& failure) {
        out.Write("failed film " + OneLine(failure.what()) + "\n");
        return ExitSomeFailed;
    }
    for (const std::string& warning : alignment->Reference().Warnings) out.Write("warning " + OneLine(warning) + "\n");
    try {
        const CueList list = reader.ReadCues(InputFile{input});
        if (list.Cues.empty()) {
            out.Write(std::string("failed input ") + _("has no subtitle lines to align") + "\n");
            return ExitSomeFailed;
        }
        const SubtitleMatch match = alignment->Align(list);
        out.Write(FoundLine(match.Finding, match.Confident));
        return ExitConverted;
    } catch (const std::exception& failure) {
        out.Write("failed input " + OneLine(failure.what()) + "\n");
        return ExitSomeFailed;
    }
}

}  // namespace cuesmith
