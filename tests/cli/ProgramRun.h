#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cuesmith::testing {

struct ProgramResult {
    int ExitStatus = -1;  // -1 when the program did not exit normally
    std::string Out;
    std::string Err;
};

// Runs the built cuesmith-shift in folder with the arguments, standard input holding input, and
// the environment plus LC_ALL=C plus environment ("NAME=value"), and waits for it.
ProgramResult RunCuesmithShift(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                               const std::string& input = {}, const std::vector<std::string>& environment = {});

}  // namespace cuesmith::testing
