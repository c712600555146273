#pragma once

#include "conversion/rewrite/ByteSink.h"

#include <cstddef>
#include <span>

namespace cuesmith {

// The output of a dry run, or of a rewrite timed alone: filled and thrown away.
class DiscardingSink final : public ByteSink {
public:
    explicit DiscardingSink(std::span<char> block) : block_(block) {}
    std::span<char> Block() override { return block_; }
    void Filled(std::size_t) override {}

private:
    const std::span<char> block_;
};

}  // namespace cuesmith
