#pragma once

#include "conversion/rewrite/ByteSink.h"

#include <cstddef>
#include <span>

namespace cuesmith {

// Writes the blocks of a rewrite to a file descriptor, each as soon as it is filled, from one block
// that the caller owns (so that a batch of conversions can share it).
class BlockWriter final : public ByteSink {
public:
    BlockWriter(int descriptor, std::span<char> block) : descriptor_(descriptor), block_(block) {}

    std::span<char> Block() override { return block_; }

    // Writes them; throws the EInOutError of a failed write.
    void Filled(std::size_t size) override;

private:
    const int descriptor_;
    const std::span<char> block_;
};

}  // namespace cuesmith
