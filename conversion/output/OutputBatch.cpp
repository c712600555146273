#include "conversion/output/OutputBatch.h"

#include "conversion/output/TemporaryName.h"
#include "runtime/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <sys/resource.h>

namespace cuesmith {

namespace {

// Descriptors left for the input and the standard streams.
constexpr rlim_t SpareDescriptors = 16;

}  // namespace

std::size_t OutputBatch::Capacity()
{
    struct rlimit limit {};
    const rlim_t descriptors = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 0;
    const rlim_t outputs = descriptors > SpareDescriptors + 2 ? (descriptors - SpareDescriptors) / 2 : 1;
    return static_cast<std::size_t>(std::min<rlim_t>(outputs, TemporaryName::MaxHeld));
}

void OutputBatch::Add(std::unique_ptr<SafeOutputFile> file, Committed committed)
{
    file->StartFlush();
    held_.push_back({std::move(file), std::move(committed), {}});
}

void OutputBatch::Commit()
{
    const auto step = [](Held& output, auto&& work) {
        if (output.Result.Failure) return;
        try {
            work(*output.File);
        } catch (...) {
            output.Result.Failure = std::current_exception();
        }
    };
    // One sync of each file system flushes all its files with one wait; where it fails, each file
    // is flushed on its own, so that only the files that failed fail.
    std::map<dev_t, bool> fileSystemSynced;
    for (Held& output : held_) {
        const auto [synced, first] = fileSystemSynced.try_emplace(output.File->FileSystem(), false);
        if (first) synced->second = output.File->SyncFileSystem();
    }
    for (Held& output : held_) {
        step(output, [&](SafeOutputFile& file) { file.Flush(fileSystemSynced.at(file.FileSystem())); });
    }
    for (Held& output : held_) step(output, [](SafeOutputFile& file) { file.PutInPlace(); });
    // One sync of a folder serves every name put into it before.
    std::map<FileIdentity, std::string> folderSyncFailures;
    for (Held& output : held_) {
        if (output.Result.Failure) continue;
        const auto folder = output.File->Folder();
        if (folder) {
            if (const auto synced = folderSyncFailures.find(*folder); synced != folderSyncFailures.end()) {
                output.Result.FolderSyncFailure = synced->second;
                continue;
            }
        }
        try {
            output.File->SyncFolder();
        } catch (const EInOutError& failure) {
            output.Result.FolderSyncFailure = failure.what();
        }
        if (folder) folderSyncFailures.emplace(*folder, output.Result.FolderSyncFailure);
    }
    std::vector<Held> committed = std::move(held_);
    held_.clear();
    for (const Held& output : committed) output.WhenCommitted(output.Result);
}

}  // namespace cuesmith
