#pragma once

#include "conversion/retiming/FrameRate.h"
#include "conversion/retiming/TimeText.h"

#include <cstdint>
#include <optional>
#include <string>

namespace cuesmith {

// A point or a length as typed: frames ("1000" "-12", an integer text) or a time ("1:02.5" "500ms").
class FrameOrTime {
public:
    // Nothing when the text is neither.
    static std::optional<FrameOrTime> Read(const std::string& text);

    bool IsTime() const { return time_.has_value(); }

    // In frames: a time at the rate, rounded half to even (throws EIntOverflow beyond the 64-bit
    // range). A time needs a rate; frames need none.
    std::int64_t Frames(const FrameRate* rate) const;

    // Whether both stand for the same frame whatever the rate.
    bool SameAs(const FrameOrTime& other) const;

private:
    std::int64_t frames_ = 0;
    std::optional<TimeValue> time_;
};

}  // namespace cuesmith
