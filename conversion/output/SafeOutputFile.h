#pragma once

#include "conversion/posix/FileDescriptor.h"
#include "conversion/posix/PosixFile.h"
#include "conversion/output/TemporaryName.h"

#include <optional>
#include <string>
#include <sys/stat.h>

namespace cuesmith {

// What becomes of a file that is already at the output path.
enum class ExistingOutput {
    Replace,  // replaced in one step
    Refuse,   // kept: the output fails with EEXIST, also when the file appears during the conversion
};

// An output path as a conversion would replace it, checked before anything is created.
struct CheckedOutput {
    std::string FinalPath;  // the output path with every symbolic link resolved
    bool Exists = false;
    struct stat Status {};  // of the file at FinalPath, when it exists
};

// Everything that SafeOutputFile checks before it creates anything, and that its folder can take a
// new file; so a dry run refuses what a conversion would. Throws EInOutError as SafeOutputFile's
// constructor does for these checks.
CheckedOutput CheckOutput(const std::string& outputPath, const struct stat& inputStatus, ExistingOutput existing);

// The output of a conversion, written into a new temporary file beside the output's final file and
// put in place only once it is complete and flushed, so that a failed conversion leaves the output
// path exactly as it was: an existing file keeps its bytes, a missing one stays missing.
//
// The temporary file has no name where the file system allows (O_TMPFILE), so that nothing is left
// behind whatever ends the process; elsewhere its name is removed on failure and on SIGINT, SIGTERM
// and SIGHUP (TemporaryName).
//
// The output's final file is the output path with every symbolic link resolved, so a link stays in
// place and the file it names is replaced. A replaced file keeps its permission bits.
//
// Every failure names the output (EInOutError::File).
class SafeOutputFile {
public:
    // Checks the output before anything is written, opens its folder for the sync after the output
    // is in place (a folder that cannot be opened is not synced), and creates the temporary file.
    // Throws EInOutError: SharingViolation when the output is the input file itself (same device
    // and inode); FileAccessDenied when it is an existing folder, an existing file that is not a
    // regular file, or one that the user may not write (one without any write permission bit, for
    // root too, or one that the system would not let the real user write);
    // EEXIST when something is at the output path and existing is Refuse; and the error of any
    // failed system call.
    SafeOutputFile(const std::string& outputPath, const struct stat& inputStatus,
                   ExistingOutput existing = ExistingOutput::Replace);
    SafeOutputFile(const SafeOutputFile&) = delete;
    SafeOutputFile& operator=(const SafeOutputFile&) = delete;

    // Where the conversion writes; valid until Flush.
    int Descriptor() const { return temporary_.Get(); }

    // Starts writing the file's data to its device, so that the devices work while the next file is
    // converted; the later Flush then mostly waits for what has been started.
    void StartFlush() noexcept;

    // Syncs the whole file system that holds the temporary file, which flushes every file on it at
    // once; whether the system reported success, which also covers a failed write of any file
    // there since this one was opened. False where the system does not report such failures.
    bool SyncFileSystem() noexcept;

    // The file system that holds the temporary file, which one SyncFileSystem serves.
    dev_t FileSystem() const { return device_; }

    // Flushes the temporary file's data and metadata to its device, unless a SyncFileSystem since
    // it was written did. The output path is unchanged.
    void Flush(bool fileSystemSynced = false);

    // Gives the flushed file the output's final name in one step. A file that it replaces is first
    // checked again as the constructor checked it. A failure leaves the output path as it was. Once
    // this has returned, the output is complete.
    void PutInPlace();

    // Syncs the folder that holds the final name, so that the name lasts; a folder that could not
    // be opened is not synced.
    void SyncFolder();

    // The folder that holds the final name, which one SyncFolder serves; nothing when it could not
    // be opened.
    std::optional<FileIdentity> Folder() const;

    // Flush, PutInPlace and SyncFolder for an output of its own. A failed folder sync is not a
    // failure: the output is complete and in place.
    void Commit();

private:
    void CreateTemporaryFile(const std::string& folder);
    // Claims a new random name beside the final file for a file that create(path) makes; create
    // returns false, with errno set, when it cannot.
    template <typename Create>
    void ClaimNewName(Create create);
    // The constructor's checks of an existing file to be replaced, made again on whatever is at the
    // final name just before it is replaced, as it may have changed during the conversion: throws
    // EInOutError (FileAccessDenied) unless nothing is there or a regular file that may be written.
    void CheckStillReplaceable() const;
    void NameUnnamedFile();
    void MoveWithoutReplacing();

    std::string finalPath_;
    std::string folderPrefix_;  // the final file's folder with its trailing "/", or empty
    std::string nameStem_;      // the start of every temporary name
    ExistingOutput existing_;
    FileDescriptor folder_;
    struct stat folderStatus_ {};
    // Before the descriptor: when the constructor fails, the file is closed before its name goes.
    TemporaryName temporaryName_;
    FileDescriptor temporary_;
    dev_t device_ = 0;
    bool unnamed_ = false;
};

}  // namespace cuesmith
