#include "BlockWriter.h"

#include "PosixFile.h"

#include <sys/stat.h>
#include <system_error>

namespace cuesmith {

BlockWriter::BlockWriter(int descriptor) : descriptor_(descriptor)
{
    writesBehind_ = S_ISREG(FileStatus(descriptor).st_mode);
    for (auto& block : blocks_) block.reset(new char[BlockSize + BlockSlack]);
}

BlockWriter::~BlockWriter()
{
    if (!helper_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    helper_.join();
}

void BlockWriter::Take(std::size_t size)
{
    // Most outputs fit in one block: they need no helper.
    if (writesBehind_ && tookBlock_ && !helper_.joinable()) StartHelper();
    tookBlock_ = true;
    if (!helper_.joinable()) {
        WriteAll(descriptor_, blocks_[filling_].get(), size);
        return;
    }
    std::unique_lock lock(mutex_);
    WaitForHelper(lock);
    pendingData_ = blocks_[filling_].get();
    pendingSize_ = size;
    pending_ = true;
    filling_ ^= 1;
    lock.unlock();
    changed_.notify_all();
}

void BlockWriter::Finish()
{
    if (!helper_.joinable()) return;
    std::unique_lock lock(mutex_);
    WaitForHelper(lock);
}

void BlockWriter::StartHelper()
{
    try {
        helper_ = std::thread([this] { WriteBehind(); });
    } catch (const std::system_error&) {
        // Without a thread the same blocks are written, only without the overlap.
        writesBehind_ = false;
    }
}

void BlockWriter::WaitForHelper(std::unique_lock<std::mutex>& lock)
{
    changed_.wait(lock, [this] { return !pending_; });
    if (failure_) std::rethrow_exception(failure_);
}

void BlockWriter::WriteBehind()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        if (stopping_) return;
        // The block is the helper's until pending_ is cleared.
        lock.unlock();
        std::exception_ptr failure;
        try {
            WriteAll(descriptor_, pendingData_, pendingSize_);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        failure_ = failure;
        pending_ = false;
        changed_.notify_all();
        if (failure_) return;
    }
}

}  // namespace cuesmith
