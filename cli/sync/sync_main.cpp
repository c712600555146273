#include "cli/ProgramTexts.h"
#include "cli/ShiftProgram.h"
#include "cli/sync/SyncProgram.h"
#include "cli/sync/WindowAnswer.h"

#include <string_view>

int main(int argc, char** argv)
{
    // cuesmith-shift starts it under its own name; by any other, a user found it and ran it.
    const bool startedByShift = argc > 0 && std::string_view(argv[0]) == cuesmith::ProgramName;
    // The window starts it for its answer alone, which writes no file.
    const bool forWindow = argc == 2 && std::string_view(argv[1]) == cuesmith::WindowAnswerOption;
    return cuesmith::RunAsProgram(argc, argv,
                                  forWindow        ? cuesmith::RunWindowAnswer
                                  : startedByShift ? cuesmith::RunSyncProgram
                                                   : cuesmith::RefuseDirectRun);
}
