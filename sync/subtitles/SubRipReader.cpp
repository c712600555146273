#include "sync/subtitles/SubRipReader.h"

#include "runtime/Translation.h"
#include "sync/SyncErrors.h"

#include "runtime/InOutErrors.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace cuesmith {

namespace {

constexpr std::string_view Arrow = "-->";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Digits at the front of text, taken off it; none when text starts with none.
std::optional<long long> TakeNumber(std::string_view& text, std::size_t* digits = nullptr)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value < 0) return std::nullopt;
    const auto length = static_cast<std::size_t>(end - text.data());
    if (digits) *digits = length;
    text.remove_prefix(length);
    return value;
}

bool TakeSign(std::string_view& text, std::string_view signs)
{
    if (text.empty() || signs.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

// "H:MM:SS,mmm", with "." for "," and a fraction of one to three digits.
std::optional<double> ParseTime(std::string_view text)
{
    const auto hours = TakeNumber(text);
    if (!hours || !TakeSign(text, ":")) return std::nullopt;
    const auto minutes = TakeNumber(text);
    if (!minutes || *minutes > 59 || !TakeSign(text, ":")) return std::nullopt;
    const auto seconds = TakeNumber(text);
    if (!seconds || *seconds > 59) return std::nullopt;
    double fraction = 0;
    if (TakeSign(text, ",.")) {
        std::size_t digits = 0;
        const auto value = TakeNumber(text, &digits);
        if (!value || digits > 3) return std::nullopt;
        fraction = static_cast<double>(*value) / (digits == 1 ? 10 : digits == 2 ? 100 : 1000);
    }
    if (!text.empty()) return std::nullopt;
    return static_cast<double>(*hours * 3600 + *minutes * 60 + *seconds) + fraction;
}

}  // namespace

std::vector<TimeSpan> ParseSubRipTimes(std::string_view text)
{
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    std::vector<TimeSpan> cues;
    for (std::size_t lineNumber = 1; !text.empty(); ++lineNumber) {
        const auto lineEnd = text.find('\n');
        const std::string_view line = text.substr(0, lineEnd);
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);

        const auto arrow = line.find(Arrow);
        if (arrow == std::string_view::npos) continue;
        // What follows the end time, such as a position "X1:100 X2:600", is no part of it.
        const std::string_view after = Trimmed(line.substr(arrow + Arrow.size()));
        const auto start = ParseTime(Trimmed(line.substr(0, arrow)));
        const auto end = ParseTime(after.substr(0, after.find_first_of(" \t")));
        if (!start || !end) throw ESubRipError(Format(_("line %s: not a cue time"), {std::to_string(lineNumber)}));
        cues.push_back({*start, *end});
    }
    return cues;
}

std::vector<TimeSpan> ReadSubRipTimes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) ThrowInOutError(errno, InOutFile::Input);
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) ThrowInOutError(errno, InOutFile::Input);
    return ParseSubRipTimes(text);
}

}  // namespace cuesmith
