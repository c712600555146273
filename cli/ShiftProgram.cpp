#include "cli/ShiftProgram.h"

#include "cli/CommandLine.h"
#include "cli/ProgramTexts.h"
#include "cli/ShiftCommand.h"

#include <string>

namespace cuesmith {

int RunShiftProgram(const std::vector<std::string>& arguments, TextOutput& out, TextOutput& err)
{
    try {
        return RunCommand(ParseCommandLine(arguments), out, err);
    } catch (const UsageError& error) {
        err.Write(std::string(ProgramName) + ": " + error.what() + "\nTry '" + ProgramName +
                  " --help' for more information.\n");
        return ExitUsage;
    }
}

}  // namespace cuesmith
