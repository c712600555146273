#include "conversion/output/OutputBatch.h"

#include "conversion/output/TemporaryName.h"
#include "runtime/Exceptions.h"

#include <algorithm>
#include <cstddef>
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

void OutputBatch::Add(std::unique_ptr<SafeOutputFile> file)
{
    file->StartFlush();
    files_.push_back(std::move(file));
}

std::vector<OutputBatch::Outcome> OutputBatch::Commit()
{
    std::vector<Outcome> outcomes(files_.size());
    const auto step = [&](std::size_t i, auto&& work) {
        if (outcomes[i].Failure) return;
        try {
            work(*files_[i]);
        } catch (...) {
            outcomes[i].Failure = std::current_exception();
        }
    };
    // One sync of each file system flushes all its files with one wait; where it fails, each file
    // is flushed on its own, so that only the files that failed fail.
    std::vector<bool> flushed(files_.size());
    for (std::size_t i = 0; i < files_.size(); ++i) {
        std::size_t first = 0;
        while (first < i && !files_[first]->SharesFileSystemWith(*files_[i])) ++first;
        flushed[i] = first < i ? flushed[first] : files_[i]->SyncFileSystem();
    }
    for (std::size_t i = 0; i < files_.size(); ++i) step(i, [&](SafeOutputFile& file) { file.Flush(flushed[i]); });
    for (std::size_t i = 0; i < files_.size(); ++i) step(i, [](SafeOutputFile& file) { file.PutInPlace(); });
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (outcomes[i].Failure) continue;
        // One sync of a folder serves every name put into it before.
        std::size_t synced = 0;
        while (synced < i && (outcomes[synced].Failure || !files_[synced]->SharesFolderWith(*files_[i]))) ++synced;
        if (synced < i) {
            outcomes[i].FolderSyncFailure = outcomes[synced].FolderSyncFailure;
            continue;
        }
        try {
            files_[i]->SyncFolder();
        } catch (const EInOutError& failure) {
            outcomes[i].FolderSyncFailure = failure.what();
        }
    }
    files_.clear();
    return outcomes;
}

}  // namespace cuesmith
