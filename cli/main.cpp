#include "cli/ProcessLocale.h"
#include "cli/ProgramTexts.h"
#include "cli/ShiftCommand.h"
#include "cli/ShiftProgram.h"
#include "cli/StandardDescriptors.h"
#include "runtime/Exceptions.h"

#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    cuesmith::TextOutput err(STDERR_FILENO);
    try {
        // Before anything else is opened, the locale's files too.
        cuesmith::OpenClosedStandardDescriptors();
    } catch (const cuesmith::EInOutError& failure) {
        err.Write(std::string(cuesmith::ProgramName) + ": /dev/null: " + failure.what() + "\n");
        return cuesmith::ExitSomeFailed;
    }
    cuesmith::AdoptProcessLocale();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    cuesmith::TextOutput out(STDOUT_FILENO);
    return cuesmith::RunShiftProgram(arguments, out, err);
}
