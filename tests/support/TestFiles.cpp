/*
 * Creates a uniquely named temporary folder with mkdtemp and removes it recursively on
 * destruction. Small helpers write files, read them, and build numbered bytes.
 */
#include "tests/support/TestFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>
#include <system_error>

namespace cuesmith {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (fs::temp_directory_path() / "cuesmith-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern then holds the path of the folder it made,
    // and a failure throws with errno.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Removal errors are ignored, so the destructor never throws.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string NumberedBytes(std::size_t size)
{
    std::string bytes;
    bytes.reserve(size + 16);
    // Appends "0,", "1,", "2," and so on until the string is long enough, then cuts it back: size
    // 5 stops at "0,1,2," and keeps "0,1,2". The reserve leaves room for the last number's
    // overshoot.
    for (std::size_t n = 0; bytes.size() < size; ++n) bytes += std::to_string(n) + ',';
    bytes.resize(size);
    return bytes;
}

}  // namespace cuesmith
