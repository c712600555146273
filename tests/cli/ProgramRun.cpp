#include "ProgramRun.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace cuesmith::testing {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File TemporaryFile(const std::string& content)
{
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
    std::rewind(file);
    std::string content;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, n);
    return content;
}

}  // namespace

ProgramResult RunCuesmithShift(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                               const std::string& input, const std::vector<std::string>& environment)
{
    File in = TemporaryFile(input);
    File out = TemporaryFile({});
    File err = TemporaryFile({});

    std::vector<char*> argv;
    std::string program = CUESMITH_SHIFT_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        dup2(fileno(in.get()), 0);
        dup2(fileno(out.get()), 1);
        dup2(fileno(err.get()), 2);
        setenv("LC_ALL", "C", 1);
        for (const std::string& variable : environment) {
            const auto equals = variable.find('=');
            setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) throw std::runtime_error("waitpid failed");

    ProgramResult result;
    result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ContentOf(out.get());
    result.Err = ContentOf(err.get());
    return result;
}

}  // namespace cuesmith::testing
