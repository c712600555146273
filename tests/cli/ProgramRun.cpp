/*
 * Runs cuesmith-shift as a child process with its standard input, output and error redirected to
 * anonymous temporary files, then reaps it and reads back what it wrote. StartedProgram forks in
 * its constructor, Wait collects the exit status and the output, and the destructor kills and
 * reaps a child that was never waited for. BuiltProgram names the built program and the faults
 * library. CopiesForEveryUser copies both once into a temporary folder that other users can enter,
 * and removes that folder at exit.
 */
#include "tests/cli/ProgramRun.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace cuesmith::testing {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File TemporaryFile(const std::string& content)
{
    // tmpfile's file is deleted when closed. Flushing and rewinding lets the child, which shares
    // the descriptor and its offset, read the input from the start.
    File file(std::tmpfile(), &std::fclose);
    if (!file) throw std::runtime_error("no temporary file");
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file.get()) != content.size()) {
        throw std::runtime_error("cannot write a temporary file");
    }
    std::fflush(file.get());
    std::rewind(file.get());
    return file;
}

std::string ContentOf(std::FILE* file)
{
    // The child wrote through a duplicate of this descriptor, which shares its offset, so the
    // offset sits at the end until it is rewound.
    std::rewind(file);
    std::string content;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, n);
    return content;
}

// The copies of CopiesForEveryUser, removed with their folder.
class ProgramCopies {
public:
    ProgramCopies()
    {
        namespace fs = std::filesystem;
        // mkdtemp fills in XXXXXX in place and creates the folder with mode 0700, which is why it
        // is opened to 0755 below.
        std::string pattern = (fs::temp_directory_path() / "cuesmith-programs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder for copies of the program: " +
                                     std::error_code(errno, std::generic_category()).message());
        }
        folder_ = pattern;
        try {
            const fs::perms everyoneRuns = fs::perms(0755);
            fs::permissions(folder_, everyoneRuns);
            for (const auto& [built, copy] : {std::pair(&BuiltProgram().Program, &files_.Program),
                                              std::pair(&BuiltProgram().FaultsLibrary, &files_.FaultsLibrary)}) {
                *copy = folder_ / built->filename();
                fs::copy_file(*built, *copy);
                fs::permissions(*copy, everyoneRuns);
            }
        } catch (const fs::filesystem_error& failure) {
            // A constructor that throws runs no destructor, so the folder is removed here.
            Remove();
            throw std::runtime_error(std::string("cannot copy the program into a folder for every user: ") + failure.what());
        }
    }
    ~ProgramCopies() { Remove(); }
    ProgramCopies(const ProgramCopies&) = delete;
    ProgramCopies& operator=(const ProgramCopies&) = delete;

    const ProgramFiles& Files() const { return files_; }

private:
    void Remove()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
    ProgramFiles files_;
};

}  // namespace

const ProgramFiles& BuiltProgram()
{
    static const ProgramFiles built{CUESMITH_SHIFT_PROGRAM, INJECTED_FAULTS_LIBRARY};
    return built;
}

const ProgramFiles& CopiesForEveryUser()
{
    // A function-local static, so the copy is made on the first call only and the destructor
    // removes it when the process exits.
    static const ProgramCopies copies;
    return copies.Files();
}

struct StartedProgram::Files {
    File In;
    File Out;
    File Err;
};

StartedProgram::StartedProgram(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                               const ProgramSetup& setup)
    : files_(new Files{TemporaryFile(setup.Input), TemporaryFile({}), TemporaryFile({})})
{
    std::vector<char*> argv;
    std::string program = (setup.Program.empty() ? BuiltProgram().Program : setup.Program).string();
    argv.push_back(program.data());
    // execv needs char* pointers, and these strings must live until execv is called.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    child_ = fork();
    if (child_ < 0) throw std::runtime_error("fork failed");
    if (child_ == 0) {
        // A failed chdir or execv exits with 127, the shell's status for a command that could not
        // run.
        if (chdir(folder.c_str()) != 0) _exit(127);
        dup2(fileno(files_->In.get()), 0);
        dup2(fileno(files_->Out.get()), 1);
        dup2(fileno(files_->Err.get()), 2);
        // LC_ALL=C is set first so that setup.Environment can override it, as the locale test does
        // by setting LC_ALL to empty.
        setenv("LC_ALL", "C", 1);
        for (const std::string& variable : setup.Environment) {
            const auto equals = variable.find('=');
            setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
        }
        // Resets the handlers and the mask inherited from the test process, so signals reach the
        // program as they would from a shell.
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        if (setup.InChild) setup.InChild();
        execv(argv[0], argv.data());
        _exit(127);
    }
}

StartedProgram::~StartedProgram()
{
    // Wait sets child_ to -1, so only an unreaped child is killed here, and it is reaped so that
    // no zombie remains.
    if (child_ <= 0) return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
}

ProgramResult StartedProgram::Wait()
{
    int status = 0;
    if (waitpid(child_, &status, 0) != child_) throw std::runtime_error("waitpid failed");
    child_ = -1;

    ProgramResult result;
    // A child killed by a signal gets ExitStatus -1, and one that exited gets Signal 0.
    result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.Out = ContentOf(files_->Out.get());
    result.Err = ContentOf(files_->Err.get());
    return result;
}

ProgramResult RunCuesmithShift(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                               const std::string& input, const std::vector<std::string>& environment)
{
    // The remaining setup fields are left value-initialized.
    return StartedProgram(arguments, folder, ProgramSetup{input, environment, {}, {}}).Wait();
}

}  // namespace cuesmith::testing
