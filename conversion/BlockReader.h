#pragma once

#include "HelperThread.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <span>

namespace cuesmith {

// Reads a file in blocks. From a regular file larger than a block, a helper thread reads the next
// block while the caller works on the current one, so that the copy out of the page cache overlaps
// the caller's work. Other files (pipes, terminals) are read only when asked: a read from them may
// wait for ever, and nobody could then stop the helper. On destruction the helper stops after its
// current read, and what it read ahead is dropped.
class BlockReader {
public:
    BlockReader(int descriptor, std::size_t blockSize);

    // The next block, valid until the next call; empty at the end of the file, and from then on.
    // A failed read throws its EInOutError here, in the order of the file, and again on later calls.
    std::span<const char> Next();

private:
    struct Block {
        std::unique_ptr<char[]> data;
        std::size_t size = 0;
        std::exception_ptr error;
        // Set by the helper when the block holds a read's result, cleared by the caller when done.
        bool filled = false;
    };

    std::span<const char> ReadNow();
    std::span<const char> TakeReadAhead();
    void ReadAhead();

    const int descriptor_;
    const std::size_t blockSize_;
    Block blocks_[2];
    std::size_t current_ = 0;
    bool holdsCurrent_ = false;
    bool ended_ = false;
    std::exception_ptr failure_;
    // Last, so that the helper has stopped before the blocks go.
    HelperThread helper_;
};

}  // namespace cuesmith
