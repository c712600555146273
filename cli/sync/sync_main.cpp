#include "cli/ShiftProgram.h"
#include "cli/sync/SyncProgram.h"

int main(int argc, char** argv)
{
    return cuesmith::RunAsProgram(argc, argv, cuesmith::RunSyncProgram);
}
