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

// The program that a run starts, and the library of injected faults that a run may preload into it.
struct ProgramFiles {
    std::filesystem::path Program;
    std::filesystem::path FaultsLibrary;
};

// cuesmith-shift and the faults library as built, in the build folder.
const ProgramFiles& BuiltProgram();

// Copies of the built program and faults library in a folder of their own under the system's
// temporary folder, of mode 0755 like the copies, made at the first call and removed when the test
// program ends. A user that a test switches to cannot start what lies in a build folder it cannot
// reach, as in a checkout inside a folder of mode 0700. Throws std::runtime_error when it cannot copy.
const ProgramFiles& CopiesForEveryUser();

// How cuesmith-shift is started besides its arguments.
struct ProgramSetup {
    std::string Input;                     // what standard input holds
    std::vector<std::string> Environment;  // "NAME=value", added to the environment with LC_ALL=C
    std::function<void()> InChild;         // run in the child just before the program; may _exit
    std::filesystem::path Program;         // the program started; empty: BuiltProgram().Program
};

// The built cuesmith-shift (or setup.Program), started in folder with SIGINT, SIGTERM and SIGHUP at their default.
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
