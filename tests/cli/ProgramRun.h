#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace cuesmith::testing {

struct ProgramResult {
    int ExitStatus = -1;  // -1 when the program did not exit normally
    int Signal = 0;       // the signal that ended it, when one did
    std::string Out;
    std::string Err;
};

// How cuesmith-shift is started besides its arguments.
struct ProgramSetup {
    std::string Input;                     // what standard input holds
    std::vector<std::string> Environment;  // "NAME=value", added to the environment with LC_ALL=C
    std::function<void()> InChild;         // run in the child just before the program; may _exit
};

// The built cuesmith-shift, started in folder with SIGINT, SIGTERM and SIGHUP at their default.
// The destructor kills and waits for a program that was not waited for.
class StartedProgram {
public:
    StartedProgram(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                   const ProgramSetup& setup = {});
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    pid_t Pid() const { return child_; }

    // Waits for the program to end.
    ProgramResult Wait();

private:
    struct Files;
    std::unique_ptr<Files> files_;
    pid_t child_ = -1;
};

// Runs the built cuesmith-shift in folder with the arguments, standard input holding input, and
// the environment plus LC_ALL=C plus environment ("NAME=value"), and waits for it.
ProgramResult RunCuesmithShift(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                               const std::string& input = {}, const std::vector<std::string>& environment = {});

}  // namespace cuesmith::testing
