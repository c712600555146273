/*
 * Reads a typed value as frames, or else as a time, and compares two typed values exactly.
 */
#include "conversion/retiming/FrameOrTime.h"

#include "conversion/numbers/IntegerText.h"
#include "conversion/retiming/ExactQuotient.h"

namespace cuesmith {

std::optional<FrameOrTime> FrameOrTime::Read(const std::string& text)
{
    FrameOrTime result;
    // Integer text is tried first, so "1000" is always frames, never a time.
    if (const auto frames = TryStrToInt(text)) {
        result.frames_ = *frames;
        return result;
    }
    result.time_ = ReadTime(text);
    if (!result.time_) return std::nullopt;
    return result;
}

std::int64_t FrameOrTime::Frames(const FrameRate* rate) const
{
    if (!time_) return frames_;
    // The rate is read only for a time, so a time needs a non-null rate while frames may pass
    // null.
    return FramesAt(*time_, *rate);
}

bool FrameOrTime::SameAs(const FrameOrTime& other) const
{
    if (IsTime() != other.IsTime()) return false;
    if (!IsTime()) return frames_ == other.frames_;
    // Equal values in seconds, whatever the decimals they were typed with.
    const auto scaled = [](const TimeValue& time, int decimals) {
        UInt128 units = time.Units;
        // Example: 1.5 (Units 15, Decimals 1) against 1.50 (Units 150, Decimals 2) scales 15 to
        // 150, so they compare equal.
        for (int i = time.Decimals; i < decimals; ++i) units *= 10;
        return units;
    };
    const int decimals = time_->Decimals > other.time_->Decimals ? time_->Decimals : other.time_->Decimals;
    const UInt128 mine = scaled(*time_, decimals);
    const UInt128 theirs = scaled(*other.time_, decimals);
    // Zero matches zero whatever its sign, so "-0" and "0" count as the same.
    return mine == theirs && (mine == 0 || time_->Negative == other.time_->Negative);
}

}  // namespace cuesmith
