#pragma once

#include "cli/CommandLine.h"
#include "cli/TextOutput.h"
#include "conversion/retiming/FrameRate.h"
#include "conversion/rewrite/SubtitleCues.h"
#include "sync/Fraction.h"
#include "sync/Spans.h"

#include <vector>

namespace cuesmith {

// Carries out --sync-to REFERENCE: reads the reference once (a film or sound file, a SubRip file, or
// a MicroDVD file in sync with the film), then for each input finds the offset and the frame-rate
// ratio at which its subtitle lines best follow the reference, says what it found on err ("film.sub:
// +37 frames (+1.54 s), rate 25 -> 24000/1001, score 0.31 (next 0.12), confidence 9.4"), and re-times
// the input by it exactly, as a ConversionBatch does; an input without a confident match is not
// written. Returns the exit status (ExitStatus).
int RunSyncCommand(const CommandLine& line, TextOutput& out, TextOutput& err);

// The cues' frames as the alignment takes them.
std::vector<FrameSpan> SpansOf(const std::vector<Cue>& cues);

// The film's rate as the alignment takes it; throws EIntOverflow beyond its 64 bits.
Fraction FractionOf(const FrameRate& rate);

}  // namespace cuesmith
