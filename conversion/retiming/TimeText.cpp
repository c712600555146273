/*
 * Reads typed time texts into an exact count of units of 10^-Decimals seconds, and converts such a
 * value to frames at an exact rate. TimeScanner walks the text from a single position. ReadTime
 * takes, in order, an optional sign, a number, an optional clock part of up to two ":NN" fields,
 * and an optional fraction. A time that is not a clock time must then end in "s" or "ms".
 * MultiplyAdd computes each step in 128 bits and gives nothing past 64 bits. FramesAt rounds an
 * exact quotient and then checks the signed range.
 */
#include "conversion/retiming/TimeText.h"

#include "conversion/numbers/Digits.h"
#include "conversion/retiming/ExactQuotient.h"
#include "runtime/Exceptions.h"

namespace cuesmith {

namespace {

// FramesAt relies on this cap for its 10^18 * Denominator bound.
constexpr int MaxDecimals = 18;

// Walks a time text; every Take leaves the position unchanged when it fails.
class TimeScanner {
public:
    explicit TimeScanner(const std::string& text) : text_(text) {}

    bool AtEnd() const { return next_ == text_.size(); }

    bool Take(char byte)
    {
        if (AtEnd() || text_[next_] != byte) return false;
        ++next_;
        return true;
    }

    bool TakeRest(const char* rest)
    {
        // This succeeds only when the whole remainder equals rest, so "1 s" and "1sx" fail.
        if (text_.compare(next_, std::string::npos, rest) != 0) return false;
        next_ = text_.size();
        return true;
    }

    // One or more digits, with their count.
    std::optional<std::uint64_t> TakeNumber(int& count)
    {
        const std::size_t start = next_;
        while (!AtEnd() && IsDigit(text_[next_])) ++next_;
        count = static_cast<int>(next_ - start);
        return ReadDigits(std::string_view(text_).substr(start, next_ - start));
    }

    // Two digits below 60: the minutes or seconds of a clock time.
    std::optional<std::uint64_t> TakeSixtieth()
    {
        int count = 0;
        const std::size_t start = next_;
        const auto value = TakeNumber(count);
        // Exactly two digits are required, so "1:2" and "1:60" fail, and the position is restored
        // for the caller.
        if (!value || count != 2 || *value >= 60) {
            next_ = start;
            return std::nullopt;
        }
        return value;
    }

private:
    const std::string& text_;
    std::size_t next_ = 0;
};

std::optional<std::uint64_t> MultiplyAdd(std::uint64_t value, std::uint64_t factor, std::uint64_t addend)
{
    const UInt128 result = UInt128{value} * factor + addend;
    if (result > UINT64_MAX) return std::nullopt;
    return static_cast<std::uint64_t>(result);
}

}  // namespace

std::optional<TimeValue> ReadTime(const std::string& text)
{
    TimeScanner scanner(text);
    TimeValue time;
    // "-" is looked for only when there is no "+", so a "+" leaves Negative false.
    if (!scanner.Take('+')) time.Negative = scanner.Take('-');
    int count = 0;
    auto seconds = scanner.TakeNumber(count);
    if (!seconds) return std::nullopt;
    // A colon right after the first number makes the time a clock time, which takes no unit
    // suffix.
    const bool clock = scanner.Take(':');
    if (clock) {
        // Each field multiplies by 60 and adds. For "1:48:10.2": 1 * 60 + 48 = 108, then 108 * 60
        // + 10 = 6490 seconds. Stopping after the second field leaves ":04" of "1:02:03:04"
        // unread, so the AtEnd test refuses it.
        for (int field = 0; field < 2; ++field) {
            const auto sixtieth = scanner.TakeSixtieth();
            if (!sixtieth) return std::nullopt;
            seconds = MultiplyAdd(*seconds, 60, *sixtieth);
            if (!seconds || field == 1 || !scanner.Take(':')) break;
        }
        if (!seconds) return std::nullopt;
    }
    std::uint64_t units = *seconds;
    if (scanner.Take('.') || scanner.Take(',')) {
        const auto fraction = scanner.TakeNumber(count);
        if (!fraction || count > MaxDecimals) return std::nullopt;
        // The fraction's digits extend the units: "1:02.5" gives 62 * 10 + 5 = 625 with Decimals
        // 1.
        const auto scaled = MultiplyAdd(units, *PowerOfTen(count), *fraction);
        if (!scaled) return std::nullopt;
        units = *scaled;
        time.Decimals = count;
    }
    if (!clock) {
        // Milliseconds add three decimals: "500ms" is 500 units at 3 decimals, and "2,5ms" is 25
        // units at 4 decimals.
        if (scanner.TakeRest("ms")) {
            time.Decimals += 3;
        } else if (!scanner.TakeRest("s")) {
            return std::nullopt;
        }
        // Checked after the "ms" decimals are added, so 17 typed decimals plus "ms" make 20 and
        // are refused.
        if (time.Decimals > MaxDecimals) return std::nullopt;
    }
    if (!scanner.AtEnd()) return std::nullopt;
    time.Units = units;
    return time;
}

std::int64_t FramesAt(const TimeValue& time, const FrameRate& rate)
{
    // Units * Numerator stays below 2^128, and 10^18 * Denominator below 2^124.
    const UInt128 frames = RoundedQuotient(UInt128{time.Units} * rate.Numerator(),
                                           UInt128{*PowerOfTen(time.Decimals)} * rate.Denominator());
    // The negative side allows 2^63, one more than the positive side, to reach INT64_MIN.
    const UInt128 limit = time.Negative ? UInt128{1} << 63 : (UInt128{1} << 63) - 1;
    if (frames > limit) throw EIntOverflow();
    // Negating in Int128 turns 2^63 into INT64_MIN without overflowing a 64-bit negation.
    return time.Negative ? static_cast<std::int64_t>(-static_cast<Int128>(frames)) : static_cast<std::int64_t>(frames);
}

}  // namespace cuesmith
