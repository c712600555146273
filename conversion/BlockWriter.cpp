#include "BlockWriter.h"

#include "PosixFile.h"

#include <sys/stat.h>

namespace cuesmith {

BlockWriter::BlockWriter(int descriptor) : descriptor_(descriptor), regularFile_(S_ISREG(FileStatus(descriptor).st_mode))
{
    for (auto& block : blocks_) block.reset(new char[BlockSize + BlockSlack]);
}

void BlockWriter::Take(std::size_t size)
{
    // Most outputs fit in one block: they need no helper. A helper the system refused is not asked
    // for again.
    ++blocksTaken_;
    if (regularFile_ && blocksTaken_ == 2) helper_.Start([this] { WriteBehind(); });
    if (!helper_.Running()) {
        WriteAll(descriptor_, blocks_[filling_].get(), size);
        return;
    }
    std::unique_lock lock(helper_.Mutex);
    WaitForHelper(lock);
    pendingData_ = blocks_[filling_].get();
    pendingSize_ = size;
    pending_ = true;
    filling_ ^= 1;
    lock.unlock();
    helper_.Changed.notify_all();
}

void BlockWriter::Finish()
{
    if (!helper_.Running()) return;
    std::unique_lock lock(helper_.Mutex);
    WaitForHelper(lock);
}

void BlockWriter::WaitForHelper(std::unique_lock<std::mutex>& lock)
{
    helper_.Changed.wait(lock, [this] { return !pending_; });
    if (failure_) std::rethrow_exception(failure_);
}

void BlockWriter::WriteBehind()
{
    std::unique_lock lock(helper_.Mutex);
    for (;;) {
        helper_.Changed.wait(lock, [this] { return pending_ || helper_.Stopping; });
        if (helper_.Stopping) return;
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
        helper_.Changed.notify_all();
        if (failure_) return;
    }
}

}  // namespace cuesmith
