#include "ProgramStart.h"
#include "TApplication.h"

int main(int argc, char** argv)
{
    cuesmith::StartProgram(argc, argv);
    return cuesmith::Application.Run();
}
