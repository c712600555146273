#pragma once

#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/TextOutput.h"

namespace cuesmith {

// Carries out a parsed command line. Help, version, the rate percentage and a dry run's report go to
// out, and a run whose text there cannot be written fails with "standard output: write error" (or
// "Bad file descriptor", TextOutput::Failure); one message per failed (or, with Verbose, converted)
// file goes to err as
// "cuesmith-shift: NAME: message", NAME being the file that the failing step worked on, and so does
// the warning of --rates about a header line whose rate is not IN. Each input is re-timed on its own
// (FrameConverter): a refused or failed file does not stop the others. The outputs are put in place
// in groups (OutputBatch), each whole or not at all. An existing output is refused unless Force, also
// one that appears during the conversion; a write-protected one (for root too) is refused even with
// Force, also one that becomes so during the conversion (SafeOutputFile); and a batch never
// replaces an output that it wrote itself (two inputs of the same name). An output in
// place whose folder could not be synced is reported but converted. Throws UsageError, before any
// file is touched, when the shift is invalid, the rates give no shift, or a plan that needs no
// file's header rate cannot be carried out (sync points on one frame, a range that ends first).
int RunCommand(const CommandLine& line, TextOutput& out, TextOutput& err);

}  // namespace cuesmith
