#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace cuesmith {

// A whole file's bytes; throws std::runtime_error naming the file when it cannot be read.
std::string TextOf(const std::filesystem::path& file);

// The folder "PREFIX-VERSION" of the system's temporary folder, made once per machine by the shell
// command that maker gives for the folder's path: under a lock, so that test processes run side by
// side wait for one maker rather than make it twice. Throws std::runtime_error with the maker's
// output when it fails or makes no folder.
std::filesystem::path MadeOnce(const std::string& prefix, std::size_t version,
                               const std::function<std::string(const std::filesystem::path&)>& maker);

}  // namespace cuesmith
