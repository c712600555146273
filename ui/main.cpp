#include "platform/TApplication.h"
#include "ui/ProgramStart.h"

// StartProgram gives a status when the program ends without a window; otherwise the event loop
// runs.
int main(int argc, char** argv)
{
    if (const std::optional<int> exitStatus = cuesmith::StartProgram(argc, argv)) return *exitStatus;
    return cuesmith::Application.Run();
}
