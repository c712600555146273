#include "platform/TApplication.h"
#include "ui/ProgramStart.h"

int main(int argc, char** argv)
{
    cuesmith::StartProgram(argc, argv);
    return cuesmith::Application.Run();
}
