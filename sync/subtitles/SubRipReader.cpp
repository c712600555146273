#include "sync/subtitles/SubRipReader.h"

#include "conversion/rewrite/TextMarks.h"
#include "conversion/rewrite/Utf16Text.h"
#include "runtime/Translation.h"
#include "sync/SyncErrors.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>

namespace cuesmith {

namespace {

constexpr std::string_view Arrow = "-->";
// Of a line, only this much is kept: a times line and a block's number are far shorter.
constexpr std::size_t KeptLineBytes = 256;

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Digits at the front of text, taken off it; none when text starts with none or they overflow.
std::optional<long long> TakeNumber(std::string_view& text, std::size_t* digits = nullptr)
{
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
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

// "H:MM:SS,mmm", with "." for ",", a fraction of one to three digits, and a "-" before it.
std::optional<double> ParseTime(std::string_view text)
{
    const bool negative = TakeSign(text, "-");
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
    // In floating point: hours of any size are a time, which the series refuses past its end.
    const double time = static_cast<double>(*hours) * 3600 + static_cast<double>(*minutes * 60 + *seconds) + fraction;
    return negative ? -time : time;
}

std::optional<TimeSpan> ParseTimes(std::string_view line, std::size_t arrow)
{
    // What follows the end time, such as a position "X1:100 X2:600", is no part of it.
    const std::string_view after = Trimmed(line.substr(arrow + Arrow.size()));
    const auto start = ParseTime(Trimmed(line.substr(0, arrow)));
    const auto end = ParseTime(after.substr(0, after.find_first_of(" \t")));
    if (!start || !end) return std::nullopt;
    return TimeSpan{*start, *end};
}

bool IsNumber(std::string_view line)
{
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The blocks of a SubRip text from its lines: a line of digits, then a times line.
class SubRipBlocks {
public:
    void Line(std::string_view line)
    {
        line = Trimmed(line);
        if (state_ == State::Number) {
            const auto arrow = line.find(Arrow);
            if (arrow != std::string_view::npos) {
                if (const auto times = ParseTimes(line, arrow)) {
                    if (cues_.size() == MaxReferenceCues)
                        throw ESubRipError(Format(NGettext("has more than %s subtitle block", "has more than %s subtitle blocks",
                                                           MaxReferenceCues),
                                                  {std::to_string(MaxReferenceCues)}));
                    cues_.push_back(*times);
                    state_ = State::Text;
                    ++lineNumber_;
                    return;
                }
                // Where a block begins, a line of digits and "-->" is a times line gone wrong.
                if (numberStartsBlock_) throw ESubRipError(Format(_("line %s: not a cue time"), {std::to_string(lineNumber_)}));
            }
        }
        const bool blockStart = state_ == State::BlockStart;
        if (line.empty()) state_ = State::BlockStart;
        else if (IsNumber(line)) state_ = State::Number, numberStartsBlock_ = blockStart;
        else state_ = State::Text;
        ++lineNumber_;
    }

    std::vector<TimeSpan> Cues() && { return std::move(cues_); }
    bool Empty() const { return cues_.empty(); }

private:
    enum class State { BlockStart, Number, Text };
    State state_ = State::BlockStart;
    bool numberStartsBlock_ = false;
    std::size_t lineNumber_ = 1;
    std::vector<TimeSpan> cues_;
};

}  // namespace

std::vector<TimeSpan> ReadSubRipTimes(const ByteSource& read)
{
    SubRipBlocks blocks;
    std::string line;
    const auto lines = [&](std::string_view bytes) {
        for (const char c : bytes) {
            if (c == '\n') {
                blocks.Line(line);
                line.clear();
            } else if (line.size() < KeptLineBytes) {
                line.push_back(c);
            }
        }
    };
    // The first three bytes decide the encoding by their mark, however the source hands them on.
    std::string head;
    std::optional<Utf16Text> utf16;
    const auto text = [&](char* bytes, std::size_t size) {
        if (utf16) size = utf16->Narrow(bytes, size);
        lines(std::string_view(bytes, size));
    };
    std::string block(std::size_t{1} << 16, '\0');
    std::size_t seen = 0;
    const auto decide = [&] {
        std::size_t mark = 0;
        if (const auto order = Utf16Text::OrderOfMark(std::string_view(head).substr(0, 2))) utf16.emplace(*order), mark = 2;
        else if (head.starts_with(Utf8ByteOrderMark)) mark = Utf8ByteOrderMark.size();
        text(head.data() + mark, head.size() - mark);
    };
    for (std::size_t size; (size = read(block.data(), block.size())) > 0;) {
        if (seen < Utf8ByteOrderMark.size()) {
            const std::size_t taken = std::min(size, Utf8ByteOrderMark.size() - head.size());
            head.append(block.data(), taken);
            if (head.size() == Utf8ByteOrderMark.size()) decide();
            text(block.data() + taken, size - taken);
        } else {
            text(block.data(), size);
        }
        seen += size;
        if (blocks.Empty() && seen > FirstBlockWithin)
            throw ESubRipError(Format(_("has no SubRip subtitle block in its first %s KiB"), {std::to_string(FirstBlockWithin >> 10)}));
    }
    if (seen < Utf8ByteOrderMark.size()) decide();
    blocks.Line(line);
    if (blocks.Empty()) throw ESubRipError(_("has no SubRip subtitle block"));
    return std::move(blocks).Cues();
}

std::vector<TimeSpan> ParseSubRipTimes(std::string_view text)
{
    return ReadSubRipTimes([&text](char* data, std::size_t size) {
        const std::size_t count = std::min(size, text.size());
        std::memcpy(data, text.data(), count);
        text.remove_prefix(count);
        return count;
    });
}

}  // namespace cuesmith
