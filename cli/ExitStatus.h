#pragma once

#include "cli/TextOutput.h"

namespace cuesmith {

enum ExitStatus : int {
    ExitConverted = 0,  // every file converted (or help, version, percentage printed)
    ExitSomeFailed = 1, // at least one file failed; the others were still converted
    ExitUsage = 2,      // the command line cannot be carried out; nothing was written
};

// The exit status of a run that wrote its texts to out and otherwise succeeded or not: a text that
// could not be written fails it, as the text was what the run was for ("standard output: write
// error" on err).
int ExitStatusOf(bool succeeded, const TextOutput& out, TextOutput& err);

}  // namespace cuesmith
