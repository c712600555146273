#include "cli/ProgramTexts.h"
#include "cli/ShiftProgram.h"
#include "cli/sync/SyncProgram.h"

#include <string_view>

int main(int argc, char** argv)
{
    // cuesmith-shift starts it under its own name; by any other, a user found it and ran it.
    const bool startedByShift = argc > 0 && std::string_view(argv[0]) == cuesmith::ProgramName;
    return cuesmith::RunAsProgram(argc, argv, startedByShift ? cuesmith::RunSyncProgram : cuesmith::RefuseDirectRun);
}
