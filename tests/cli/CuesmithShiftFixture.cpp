/*
 * Provides the shared fixture for the cuesmith-shift end-to-end tests: each test gets a temporary
 * folder, opened to every user in SetUp, and Write, Read, Exists, Entries, Tree and Empty all work
 * by paths relative to it, while Run starts the built program there. When the tests run as root,
 * WhyTheNormalUserCannotRun forks a child that drops to NormalUser and runs `--version` on the
 * copies from CopiesForEveryUser, then turns the child's exit status into a reason. AsNormalUser
 * builds a setup whose child hook does the same drop before the program starts. TearDown unmounts
 * mountPoint_ if a test set it.
 */
#include "tests/cli/CuesmithShiftFixture.h"

#include "tests/faults/InjectedFaults.h"

#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cuesmith::testing {

namespace fs = std::filesystem;

namespace {

// The exit status of a child that could not switch to the normal user.
constexpr int NoNormalUser = 126;

// In a child of a test run as root: becomes the normal user, or ends.
void BecomeNormalUser()
{
    // setgroups must come first and setgid must come before setuid, because once the uid is no
    // longer root the process may no longer change its groups or gid. Any failure ends the child
    // with NoNormalUser, which WhyTheNormalUserCannotRun reports as a failed switch.
    if (::setgroups(0, nullptr) != 0 || ::setgid(NormalUser) != 0 || ::setuid(NormalUser) != 0) _exit(NoNormalUser);
}

}  // namespace

std::vector<std::string> WithFault(const std::string& fault, const ProgramFiles& program)
{
    const char* asanOptions = std::getenv("ASAN_OPTIONS");
    // Returns three entries: the preload of program's faults library, the fault under
    // InjectedFaultsVariable, and the caller's ASAN_OPTIONS with the link-order check turned off;
    // when ASAN_OPTIONS is unset, that value starts with a colon.
    return {"LD_PRELOAD=" + program.FaultsLibrary.string(), std::string(InjectedFaultsVariable) + "=" + fault,
            // The sanitizer wants its runtime first, before any preloaded library.
            std::string("ASAN_OPTIONS=") + (asanOptions ? asanOptions : "") + ":verify_asan_link_order=0"};
}

void CuesmithShift::SetUp()
{
    // Mode 0755 lets a child running as NormalUser enter the folder, which the chdir in
    // WhyTheNormalUserCannotRun checks.
    fs::permissions(folder_, fs::perms(0755));
}

void CuesmithShift::TearDown()
{
    if (!mountPoint_.empty()) ::umount(mountPoint_.c_str());
}

ProgramResult CuesmithShift::Run(const Arguments& arguments, const std::string& input,
                                 const std::vector<std::string>& environment) const
{
    return RunCuesmithShift(arguments, folder_, input, environment);
}

void CuesmithShift::Write(const std::string& name, const std::string& content) const
{
    // Creates any missing parent folders, so a name like "out/a.sub" works in an empty folder.
    fs::create_directories((folder_ / name).parent_path());
    WriteFile(folder_ / name, content);
}

std::string CuesmithShift::Read(const std::string& name) const
{
    return ReadFile(folder_ / name);
}

bool CuesmithShift::Exists(const std::string& name) const
{
    return fs::exists(folder_ / name);
}

std::set<std::string> CuesmithShift::Entries(const std::string& name) const
{
    std::set<std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder_ / name)) entries.insert(entry.path().filename());
    return entries;
}

std::map<std::string, std::string> CuesmithShift::Tree() const
{
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
        // Keys are relative paths such as "out/a.sub", so two trees taken of the same folder
        // compare equal when nothing changed.
        const std::string path = entry.path().lexically_relative(folder_).string();
        tree[path] = entry.is_directory() ? "/" : ReadFile(entry.path());
    }
    return tree;
}

void CuesmithShift::Empty() const
{
    // Removes each entry but keeps folder_ itself, along with the mode SetUp gave it.
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
}

std::string CuesmithShift::WhyTheNormalUserCannotRun() const
{
    // A test run by another user already runs the program as a normal user.
    if (::geteuid() != 0) return {};
    const std::string user = "the user " + std::to_string(NormalUser);
    ProgramFiles copies;
    try {
        // A throw from CopiesForEveryUser becomes the reason, so the calling test can skip instead
        // of failing.
        copies = CopiesForEveryUser();
    } catch (const std::exception& failure) {
        return user + " cannot be given the program here: " + failure.what();
    }

    const pid_t child = ::fork();
    if (child < 0) return "cannot start a process to try a run as " + user;
    if (child == 0) {
        BecomeNormalUser();
        // Exit codes 1 to 4 each map to one case of the switch below, naming the step that failed.
        if (::chdir(folder_.c_str()) != 0) _exit(1);
        if (::access(copies.Program.c_str(), X_OK) != 0) _exit(2);
        if (::access(copies.FaultsLibrary.c_str(), R_OK) != 0) _exit(3);
        // Output of --version goes to /dev/null, so the try prints nothing into the test log.
        const int nothing = ::open("/dev/null", O_WRONLY);
        ::dup2(nothing, STDOUT_FILENO);
        ::dup2(nothing, STDERR_FILENO);
        std::string program = copies.Program.string();
        std::string version = "--version";
        char* argv[] = {program.data(), version.data(), nullptr};
        ::execv(argv[0], argv);
        // execv returns only when the program could not be started.
        _exit(4);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return "cannot wait for a try of a run as " + user;
    // A child ended by a signal gives -1, which falls to the default case.
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    switch (exitStatus) {
    case 0: return {};
    case NoNormalUser: return "cannot switch to " + user;
    case 1: return user + " cannot enter the test folder " + folder_.string();
    case 2: return user + " cannot reach or execute " + copies.Program.string();
    case 3: return user + " cannot read " + copies.FaultsLibrary.string();
    case 4: return user + " cannot start " + copies.Program.string() + " (a file system mounted noexec?)";
    default: return copies.Program.string() + " --version, run as " + user + ", ended with status " + std::to_string(exitStatus);
    }
}

ProgramSetup CuesmithShift::AsNormalUser(std::vector<std::string> environment) const
{
    ProgramSetup setup;
    setup.Environment = std::move(environment);
    // When the tests are not run as root, the run keeps the built program and the current user.
    if (::geteuid() != 0) return setup;
    setup.InChild = BecomeNormalUser;
    setup.Program = CopiesForEveryUser().Program;
    return setup;
}

void CuesmithShift::HandToNormalUser(const fs::path& path) const
{
    // When the tests are not run as root, the tester already owns the file, so nothing changes.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), NormalUser, NormalUser), 0);
    }
}

}  // namespace cuesmith::testing
