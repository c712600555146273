#pragma once

#include "conversion/FrameConverter.h"
#include "conversion/retiming/FrameRate.h"

#include <string>
#include <vector>

namespace cuesmith {

// What a conversion did not do, or did that players will not show, each as the message that follows
// "cuesmith-shift: NAME: " on standard error:
//   "no frame numbers in braces; copied unchanged (is it a MicroDVD file?)"
//   "3 subtitles now start before frame 0 (the first at line 12)"
//   "2 frame numbers wrapped around at 32 bits"     "1 frame number beyond 32 bits was left as it was"
//   "the text ends at a byte 26 at line 333; the 667 lines after it were not copied"
std::vector<std::string> WarningsOf(const ConversionResult& result);

// Whether a header line's rate differs from the rate the conversion took by more than 0.01 %.
bool HeaderDisagrees(const FrameRate& header, long double rate);

// A dry run's report: how many tags would change and how many would stay, the header line's rate
// that a rate conversion would rewrite, and the leading tags of the first and of the last line that
// would change.
//   "in.sub: 4 tags would change, 2 tags would stay\n  header line: 25 -> 23.976\n"
//   "  first line: {1000}{1050} -> {959}{1007}\n..."
std::string DryRunReport(const std::string& name, const ConversionResult& result);

}  // namespace cuesmith
