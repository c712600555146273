/*
 * Prefixes a message with the program name and file name, then writes it to err.
 */
#include "cli/FileReport.h"

#include "cli/ProgramTexts.h"

namespace cuesmith {

void Report(TextOutput& err, const std::string& name, const std::string& message)
{
    err.Write(std::string(ProgramName) + ": " + name + ": " + message + '\n');
}

}  // namespace cuesmith
