/*
 * Starts cuesmith-shift: RunAsProgram prepares the process, then runs RunShiftProgram.
 */
#include "cli/ShiftProgram.h"

int main(int argc, char** argv)
{
    return cuesmith::RunAsProgram(argc, argv, cuesmith::RunShiftProgram);
}
