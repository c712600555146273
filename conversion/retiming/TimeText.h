#pragma once

#include "conversion/retiming/FrameRate.h"

#include <cstdint>
#include <optional>
#include <string>

namespace cuesmith {

// A time as typed, exactly: Units / 10^Decimals seconds.
struct TimeValue {
    bool Negative = false;
    std::uint64_t Units = 0;
    int Decimals = 0;
};

// Reads a time: an optional sign, then seconds or milliseconds with a unit, or a clock time, each
// with an optional fraction after "." or "," (whatever the locale: times are not decimal texts):
//   "1.5s" "90s" "500ms" "2,5ms"          seconds, milliseconds
//   "1:02" "1:02.5" "90:00"               minutes (any number of digits), seconds (two digits, below 60)
//   "1:48:10.2" "0:01:02,5"              hours, minutes and seconds (two digits each, below 60)
//   "" "1" "1.5" "1:2" "1:60" "1:02." "s" "1 s" "1:02:03:04" -> nothing
// A value beyond 2^64 units, or with more than 18 decimals, is not read either.
std::optional<TimeValue> ReadTime(const std::string& text);

// The time in frames at the rate, rounded half to even, computed exactly; throws EIntOverflow
// beyond the 64-bit range.   "1.5s" at 25 -> 38 (37.5)     "1:00" at 24000/1001 -> 1439 (1438.56)
std::int64_t FramesAt(const TimeValue& time, const FrameRate& rate);

}  // namespace cuesmith
