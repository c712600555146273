#pragma once

#include "conversion/rewrite/ByteSink.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace cuesmith::testing {

// A sink with one block of the given size that collects what it takes.
class StringSink final : public ByteSink {
public:
    explicit StringSink(std::size_t blockSize = MinBlockSize) : block_(blockSize) {}
    std::span<char> Block() override { return block_; }
    void Filled(std::size_t size) override { text.append(block_.data(), size); }

    std::string text;

private:
    std::vector<char> block_;
};

// Ways of feeding the input as a stream would: every cut into cuts + 1 blocks (1 or 2 cuts),
// anywhere, and one byte a block.
std::vector<std::vector<std::string>> Splits(const std::string& input, int cuts);

}  // namespace cuesmith::testing
