#include "ProcessLocale.h"
#include "ShiftProgram.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    cuesmith::AdoptProcessLocale();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return cuesmith::RunShiftProgram(arguments, std::cout, std::cerr);
}
