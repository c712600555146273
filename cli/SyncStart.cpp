#include "cli/SyncStart.h"

#include "cli/ExitStatus.h"
#include "cli/FileReport.h"
#include "cli/ProgramFolder.h"
#include "cli/ProgramTexts.h"
#include "generated/InstallLayout.h"
#include "runtime/Exceptions.h"
#include "runtime/InOutErrors.h"
#include "runtime/Translation.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace cuesmith {

namespace {

namespace fs = std::filesystem;

// Beside this program in the build, in the package's folder for it once installed; found from where
// this program itself is, never from anything the user passes.
fs::path SyncProgram()
{
    std::error_code ignored;
    const fs::path folder = ProgramFolder();
    const fs::path beside = folder / SyncProgramName;
    if (fs::exists(beside, ignored)) return beside;
    return (folder / CUESMITH_SYNC_PROGRAM_FOLDER / SyncProgramName).lexically_normal();
}

}  // namespace

int StartSync(const std::vector<std::string>& arguments, TextOutput& err)
{
    const fs::path program = SyncProgram();
    // Under this program's name: the sync program's messages are this program's, and it refuses
    // to run under any other.
    std::vector<char*> argv{const_cast<char*>(ProgramName)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    const int failure = errno;
    try {
        ThrowInOutError(failure);
    } catch (const EInOutError& error) {
        Report(err, program.string(), Format(_("cannot be started: %s"), {error.what()}));
    }
    return ExitSomeFailed;
}

}  // namespace cuesmith
