/*
 * Wraps a program body for use as a process. It first makes sure the standard descriptors are
 * open, then adopts the locale and collects the arguments after the program name. It runs the
 * body, turning a UsageError into an error line, a hint to try --help, and exit status 2.
 * RunShiftProgram is such a body: it parses the command line, then starts the sync program for
 * --sync-to or runs the command itself.
 */
#include "cli/ShiftProgram.h"

#include "cli/CommandLine.h"
#include "cli/ProcessLocale.h"
#include "cli/ProgramTexts.h"
#include "cli/ShiftCommand.h"
#include "cli/StandardDescriptors.h"
#include "cli/SyncStart.h"
#include "runtime/Exceptions.h"
#include "runtime/Translation.h"

#include <string>
#include <unistd.h>

namespace cuesmith {

int RunAsProgram(int argc, char** argv, ProgramBody body)
{
    // err wraps the descriptor number directly, so it can report a failure even before the
    // descriptors are checked.
    TextOutput err(STDERR_FILENO);
    try {
        // Before anything else is opened, the locale's files too.
        OpenClosedStandardDescriptors();
    } catch (const EInOutError& failure) {
        err.Write(std::string(ProgramName) + ": /dev/null: " + failure.what() + "\n");
        return ExitSomeFailed;
    }
    AdoptProcessLocale();
    // A program started with no arguments at all, not even its name, has none.
    const std::vector<std::string> arguments(argc > 1 ? argv + 1 : argv, argc > 1 ? argv + argc : argv);
    TextOutput out(STDOUT_FILENO);
    return ReportingUsageErrors(arguments, out, err, body);
}

int ReportingUsageErrors(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err, ProgramBody body)
{
    try {
        return body(arguments, out, err);
    } catch (const UsageError& error) {
        // The usage error comes first, then the translated hint, each on its own line.
        err.Write(std::string(ProgramName) + ": " + error.what() + "\n" +
                  Format(_("Try '%s --help' for more information."), {ProgramName}) + "\n");
        return ExitUsage;
    }
}

int RunShiftProgram(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err)
{
    return ReportingUsageErrors(arguments, out, err, [](const std::vector<std::string>& given, TextOutput& output, TextOutput& errors) {
        const CommandLine line = ParseCommandLine(given);
        // --sync-to hands the raw arguments, not the parsed line, to the sync program.
        if (line.SyncTo) return StartSync(given, errors);
        return RunCommand(line, output, errors);
    });
}

}  // namespace cuesmith
