#pragma once

#include "cli/TextOutput.h"

#include <string>
#include <vector>

namespace cuesmith {

// A program body: the arguments after the program name in, the exit status (ExitStatus) out.
using ProgramBody = int (*)(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err);

// The start of cuesmith-shift and of its sync program, main's whole work: the closed standard
// descriptors opened on /dev/null before anything else, the locale's decimal separator, then body.
int RunAsProgram(int argc, char** argv, ProgramBody body);

// Runs body and reports its UsageError on err as "cuesmith-shift: message" followed by a pointer to
// --help, with ExitUsage.
int ReportingUsageErrors(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err, ProgramBody body);

// cuesmith-shift: parses the arguments and runs them (RunCommand); --sync-to is handed to the sync
// program (StartSync). Usage errors are reported as ReportingUsageErrors does.
int RunShiftProgram(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err);

}  // namespace cuesmith
