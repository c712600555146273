#pragma once

#include "ByteSink.h"
#include "HelperThread.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>

namespace cuesmith {

// Writes the blocks of a rewrite to a file descriptor. From the second block on, a regular file is
// written by a helper thread while the rewriter fills the next block, so that the copy into the
// page cache overlaps the rewriter's work. Other files (pipes, terminals) are written when a block
// is taken: a write to them may wait for ever, and nobody could then stop the helper. On
// destruction the helper stops after the write under way, and a block not yet written is dropped.
class BlockWriter final : public ByteSink {
public:
    explicit BlockWriter(int descriptor);

    char* Block() override { return blocks_[filling_].get(); }

    // Throws the EInOutError of a failed write: of this block when it is written here, or of an
    // earlier one that the helper wrote.
    void Take(std::size_t size) override;

    // Waits until every block taken is written; throws the EInOutError of a failed write.
    void Finish();

private:
    void WriteBehind();
    void WaitForHelper(std::unique_lock<std::mutex>& lock);

    const int descriptor_;
    const bool regularFile_;
    std::size_t blocksTaken_ = 0;
    std::unique_ptr<char[]> blocks_[2];
    std::size_t filling_ = 0;
    // The block the helper is to write, and how much of it; the helper's while pending_ is set.
    const char* pendingData_ = nullptr;
    std::size_t pendingSize_ = 0;
    bool pending_ = false;
    std::exception_ptr failure_;
    // Last, so that the helper has stopped before the blocks go.
    HelperThread helper_;
};

}  // namespace cuesmith
