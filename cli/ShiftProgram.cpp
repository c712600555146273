#include "ShiftProgram.h"

#include "CommandLine.h"
#include "ProgramTexts.h"
#include "ShiftCommand.h"

#include <ostream>

namespace cuesmith {

int RunShiftProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    try {
        return RunCommand(ParseCommandLine(arguments), out, err);
    } catch (const UsageError& error) {
        err << ProgramName << ": " << error.what() << '\n'
            << "Try '" << ProgramName << " --help' for more information.\n";
        return ExitUsage;
    }
}

}  // namespace cuesmith
