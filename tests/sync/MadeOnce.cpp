/*
 * Makes a folder of the system's temporary folder at most once, even when several processes ask at
 * the same time. MadeOnce takes an exclusive lock on a sibling ".lock" file and returns the folder
 * at once if it already exists. Otherwise it runs the shell command the maker returns and keeps
 * the command's output for the error message. TextOf reads a file's bytes unchanged.
 */
#include "tests/sync/MadeOnce.h"

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace cuesmith {

namespace fs = std::filesystem;

namespace {

// Holds an exclusive lock on a file while it lives.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : descriptor_(::open(file.c_str(), O_CREAT | O_RDWR, 0644))
    {
        // A failed open leaves a negative descriptor, so the test short-circuits before flock is
        // called.
        if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX) != 0)
            throw std::runtime_error("cannot lock " + file.string());
    }
    ~FileLock() { ::close(descriptor_); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor_;
};

}  // namespace

std::string TextOf(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

fs::path MadeOnce(const std::string& prefix, std::size_t version, const std::function<std::string(const fs::path&)>& maker)
{
    const fs::path folder = fs::temp_directory_path() / (prefix + "-" + std::to_string(version));
    // The lock lives until the function returns, so a second process blocks here until the first
    // has made the folder, then finds it and returns.
    const FileLock lock(folder.string() + ".lock");
    if (fs::exists(folder)) return folder;

    // Standard error is merged into the pipe so that a failure reports everything the maker
    // printed.
    const std::string command = maker(folder) + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    // A maker that exits with zero but leaves no folder counts as a failure too.
    if (::pclose(pipe) != 0 || !fs::exists(folder)) throw std::runtime_error("making " + folder.string() + " failed:\n" + output);
    return folder;
}

}  // namespace cuesmith
