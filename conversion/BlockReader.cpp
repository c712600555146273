/*
 * Reads a descriptor in blocks, either straight into the first of two buffers or through a helper
 * thread that fills the two buffers in turn. Next picks the path by whether the helper runs.
 * Caller and helper pass each buffer back and forth through its filled flag under the helper's
 * mutex, and the caller gives back the block it holds only when it asks for the next one. A
 * failure, from a direct read or carried in a block, is kept and thrown again on every later call.
 */
#include "BlockReader.h"

#include "PosixFile.h"

#include <sys/stat.h>

namespace cuesmith {

BlockReader::BlockReader(int descriptor, std::size_t blockSize) : descriptor_(descriptor), blockSize_(blockSize)
{
    for (Block& block : blocks_) block.data.reset(new char[blockSize]);
    const struct stat status = FileStatus(descriptor);
    // A file that is not regular, or is no larger than one block, is read on the caller's thread
    // by ReadNow.
    if (!S_ISREG(status.st_mode) || static_cast<std::size_t>(status.st_size) <= blockSize) return;
    helper_.Start([this] { ReadAhead(); });
}

std::span<const char> BlockReader::Next()
{
    if (failure_) std::rethrow_exception(failure_);
    if (ended_) return {};
    try {
        return helper_.Running() ? TakeReadAhead() : ReadNow();
    } catch (...) {
        // After a failure the helper has stopped: nothing more would be read.
        failure_ = std::current_exception();
        throw;
    }
}

std::span<const char> BlockReader::ReadNow()
{
    Block& block = blocks_[0];
    block.size = ReadBlock(descriptor_, block.data.get(), blockSize_);
    // A read of 0 bytes sets ended_, so later calls return empty without reading again.
    ended_ = block.size == 0;
    return {block.data.get(), block.size};
}

std::span<const char> BlockReader::TakeReadAhead()
{
    std::unique_lock lock(helper_.Mutex);
    // On the first call nothing is held yet, so block 0 is awaited without being given back; later
    // calls give back the block returned last, which ends that span's validity.
    if (holdsCurrent_) {
        blocks_[current_].filled = false;
        current_ ^= 1;
        helper_.Changed.notify_all();
    }
    helper_.Changed.wait(lock, [this] { return blocks_[current_].filled; });
    holdsCurrent_ = true;
    Block& block = blocks_[current_];
    if (block.error) std::rethrow_exception(block.error);
    ended_ = block.size == 0;
    return {block.data.get(), block.size};
}

void BlockReader::ReadAhead()
{
    // Alternates 0, 1, 0 and so on, in step with the caller's current_ ^= 1.
    for (std::size_t next = 0;; next ^= 1) {
        Block& block = blocks_[next];
        {
            std::unique_lock lock(helper_.Mutex);
            // Waits until the caller has given this block back or the destructor has raised
            // Stopping.
            helper_.Changed.wait(lock, [&] { return helper_.Stopping || !block.filled; });
            if (helper_.Stopping) return;
        }
        // The caller touches this block only once it is marked filled.
        try {
            block.size = ReadBlock(descriptor_, block.data.get(), blockSize_);
        } catch (...) {
            block.error = std::current_exception();
        }
        // After the end or an error the helper returns, so the last block marked filled is the one
        // the caller ends or fails on.
        const bool last = block.size == 0 || block.error;
        {
            const std::lock_guard lock(helper_.Mutex);
            block.filled = true;
        }
        helper_.Changed.notify_all();
        if (last) return;
    }
}

}  // namespace cuesmith
