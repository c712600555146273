#pragma once

#include "conversion/retiming/FrameMapping.h"
#include "conversion/retiming/FrameOrTime.h"
#include "conversion/retiming/FrameRate.h"
#include "conversion/retiming/TimeText.h"
#include "runtime/Exceptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace cuesmith {

// Two points whose right places are known: A of the input must come at B, and C at D.
struct SyncPoints {
    FrameOrTime A, B, C, D;
};

// The frames from From to Until, both included.
struct FrameRange {
    std::int64_t From = INT64_MIN;
    std::int64_t Until = INT64_MAX;

    bool Contains(std::int64_t frame) const { return frame >= From && frame <= Until; }
};

// What a conversion does to one file.
struct Retiming {
    FrameMapping Mapping;
    // With a range, only the subtitle lines whose start frame lies in it are re-timed.
    std::optional<FrameRange> Range;
    // Of a rate conversion: the rate text that the file's frame-rate header line gets.
    std::optional<std::string> HeaderRateText;
};

// Times to turn into frames, and neither a rate given nor a header line to take one from.
struct ENoFrameRate : Exception {
    ENoFrameRate();
};

// A re-timing as asked for, with times in it that become frames file by file: at Rate when it is
// given, else at the rate of the file's own frame-rate header line.
class RetimePlan {
public:
    // In frames already: a shift rule, a rate conversion.
    explicit RetimePlan(const FrameMapping& mapping) : how_(mapping) {}
    // A time offset: that many seconds of frames added.
    explicit RetimePlan(const TimeValue& offset) : how_(offset) {}
    explicit RetimePlan(const SyncPoints& points) : how_(points) {}

    std::optional<FrameOrTime> From;
    std::optional<FrameOrTime> Until;
    std::optional<FrameRate> Rate;
    std::optional<std::string> HeaderRateText;

    // Whether some time in it needs a rate.
    bool NeedsRate() const;

    // The re-timing of a file whose header line has headerRate (null: none). Throws ENoFrameRate,
    // EIntOverflow for a time beyond the 64-bit range of frames, and Exception for sync points on
    // one frame or a range that ends before it starts.
    Retiming Resolve(const FrameRate* headerRate) const;

private:
    std::variant<FrameMapping, TimeValue, SyncPoints> how_;
};

}  // namespace cuesmith
