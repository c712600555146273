#pragma once

#include "cli/CommandLine.h"
#include "cli/TextOutput.h"

namespace cuesmith {

// Carries out --sync-to REFERENCE: reads the reference once (a film or sound file, a SubRip file, or
// a MicroDVD file in sync with the film), then for each input finds the offset and the frame-rate
// ratio at which its subtitle lines best follow the reference, says what it found on err ("film.sub:
// +37 frames (+1.54 s), rate 25 -> 24000/1001, score 0.31 (next 0.12), confidence 9.4"), and re-times
// the input by it exactly, as a ConversionBatch does; an input without a confident match is not
// written. A film whose default sound track gives no confident match has its other tracks tried
// (SubtitleAlignment), and the one used is named ("..., track 2 (pol)"). Returns the exit status
// (ExitStatus).
int RunSyncCommand(const CommandLine& line, TextOutput& out, TextOutput& err);

}  // namespace cuesmith
