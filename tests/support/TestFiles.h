#pragma once

#include <filesystem>
#include <string>

namespace cuesmith {

// A folder of the test's own under the system's temporary folder, removed with its contents.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

// Bytes that show where each came from: no run of them repeats within a block.
std::string NumberedBytes(std::size_t size);

}  // namespace cuesmith
