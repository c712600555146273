#pragma once

#include "FileDescriptor.h"

#include <string>
#include <sys/stat.h>

namespace cuesmith {

// The output of a conversion, written into a new temporary file beside the output's final file and
// moved over it only when Commit() is called, so that a failed conversion leaves the output path
// exactly as it was: an existing file keeps its bytes, a missing one stays missing.
//
// The output's final file is the output path with every symbolic link resolved, so a link stays in
// place and the file it names is replaced. A replaced file keeps its permission bits.
class SafeOutputFile {
public:
    // Checks the output before anything is written and creates the temporary file. Throws
    // EInOutError: 32 when the output is the input file itself (same device and inode), 5 when it
    // is an existing folder or an existing file that is not a regular file, and the code of any
    // failed system call.
    SafeOutputFile(const std::string& outputPath, const struct stat& inputStatus);
    SafeOutputFile(const SafeOutputFile&) = delete;
    SafeOutputFile& operator=(const SafeOutputFile&) = delete;

    int Descriptor() const { return temporary_.Get(); }

    // Syncs and closes the temporary file, renames it over the final file and syncs the folder.
    // A failure before the rename leaves the output path as it was.
    void Commit();

private:
    // Removes the temporary file unless it was renamed into place; as a member it does so also when
    // the constructor fails after creating the file.
    struct TemporaryName {
        TemporaryName() = default;
        TemporaryName(const TemporaryName&) = delete;
        TemporaryName& operator=(const TemporaryName&) = delete;
        ~TemporaryName();
        std::string Path;
    };

    std::string folder_;
    std::string finalPath_;
    TemporaryName temporaryName_;
    FileDescriptor temporary_;
};

}  // namespace cuesmith
