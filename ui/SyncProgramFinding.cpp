/*
 * Parses the sync program's answer lines into typed values. The first word picks the kind, and the
 * rest is read as a progress fraction, a warning, a key=value finding or a failure naming its
 * file. A malformed line yields nothing, and the caller skips it.
 */
#include "ui/SyncProgramFinding.h"

#include <QList>

#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace cuesmith {

namespace {

// Uses std::from_chars, which ignores the locale, so "0.42" reads as 0.42 whatever the user's
// separator. The number must fill the whole text, so "0.42x", " 1" or an empty text give nothing.
template <class Number>
std::optional<Number> NumberOf(std::string_view text)
{
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "24000/1001": a rate or a ratio.
std::optional<PositiveFraction> PositiveOf(std::string_view text)
{
    // Both halves must be plain unsigned integers; PositiveFraction::Of decides what their values
    // give.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const auto numerator = NumberOf<std::uint64_t>(text.substr(0, slash));
    const auto denominator = NumberOf<std::uint64_t>(text.substr(slash + 1));
    if (!numerator || !denominator) return std::nullopt;
    return PositiveFraction::Of(*numerator, *denominator);
}

// "ratio=960/1001 offset-steps=-250/1 ... confident=yes", every field there.
std::optional<SyncProgramFinding> FindingOf(const QByteArray& fields)
{
    // A field without '=' rejects the whole finding, so two spaces in a row, which leave an empty
    // field, reject it too. A repeated key keeps its last value.
    std::map<std::string, std::string> values;
    for (const QByteArray& field : fields.split(' ')) {
        const qsizetype equals = field.indexOf('=');
        if (equals < 0) return std::nullopt;
        values[field.left(equals).toStdString()] = field.mid(equals + 1).toStdString();
    }
    // A missing key reads as an empty view, which the number parsers and the yes/no checks reject.
    const auto value = [&values](const char* key) -> std::string_view {
        const auto found = values.find(key);
        return found == values.end() ? std::string_view() : std::string_view(found->second);
    };
    const std::optional<PositiveFraction> ratio = PositiveOf(value("ratio"));
    const std::optional<StepOffset> offset = StepOffset::OfStepsText(value("offset-steps"));
    const std::optional<FrameRate> filmRate = PositiveOf(value("film-rate"));
    const std::string_view framesOnly = value("frames-only");
    const std::optional<FrameRate> inputRate = PositiveOf(value("input-rate"));
    // header-rate may be the word none, which leaves the finding's header rate empty.
    const std::optional<FrameRate> headerRate = PositiveOf(value("header-rate"));
    const std::optional<double> score = NumberOf<double>(value("score"));
    const std::optional<double> next = NumberOf<double>(value("next"));
    const std::optional<double> confidence = NumberOf<double>(value("confidence"));
    const std::string_view confident = value("confident");
    if (!ratio || !offset || !filmRate || (framesOnly != "yes" && framesOnly != "no") || !inputRate ||
        (!headerRate && value("header-rate") != "none") || !score || !next || !confidence ||
        (confident != "yes" && confident != "no")) {
        return std::nullopt;
    }
    // Warnings stays empty here because warnings arrive on lines of their own.
    const SyncFinding found{*ratio, *offset, *score, *next, *confidence, FilmClock{*filmRate, framesOnly == "yes"}, headerRate};
    return SyncProgramFinding{found, *inputRate, confident == "yes", {}};
}

std::optional<SyncFailure> FailureOf(const QByteArray& text)
{
    // Only the first space separates the file word from the message, so the message keeps its own
    // spaces.
    const qsizetype space = text.indexOf(' ');
    if (space < 0) return std::nullopt;
    const QByteArray file = text.left(space);
    const QString message = QString::fromUtf8(text.mid(space + 1));
    if (file == "film") return SyncFailure{SyncFailure::Of::Film, message};
    if (file == "input") return SyncFailure{SyncFailure::Of::Input, message};
    if (file == "program") return SyncFailure{SyncFailure::Of::Program, message};
    return std::nullopt;
}

}  // namespace

std::optional<SyncAnswerLine> ReadSyncAnswerLine(const QByteArray& line)
{
    // For example, "progress 0.42" gives kind "progress" and rest "0.42"; a line without a space
    // gives nothing.
    const qsizetype space = line.indexOf(' ');
    if (space < 0) return std::nullopt;
    const QByteArray kind = line.left(space);
    const QByteArray rest = line.mid(space + 1);
    if (kind == "progress") {
        const std::optional<double> done = NumberOf<double>(rest.toStdString());
        // Progress outside 0 to 1, such as 1.5, rejects the line instead of being clamped.
        if (!done || *done < 0 || *done > 1) return std::nullopt;
        return SyncProgress{*done};
    }
    if (kind == "warning") return SyncWarning{QString::fromUtf8(rest)};
    if (kind == "found") {
        if (std::optional<SyncProgramFinding> finding = FindingOf(rest)) return *finding;
        return std::nullopt;
    }
    if (kind == "failed") {
        if (std::optional<SyncFailure> failure = FailureOf(rest)) return *failure;
    }
    return std::nullopt;
}

}  // namespace cuesmith
