#include "cli/ProcessLocale.h"
#include "cli/ShiftProgram.h"

#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    cuesmith::AdoptProcessLocale();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    cuesmith::TextOutput out(STDOUT_FILENO);
    cuesmith::TextOutput err(STDERR_FILENO);
    return cuesmith::RunShiftProgram(arguments, out, err);
}
