#include "conversion/TextReader.h"

#include "conversion/posix/PosixFile.h"

#include <utility>

namespace cuesmith {

TextReader::TextReader(int descriptor, std::span<char> block) : descriptor_(descriptor), block_(block)
{
    // A pipe may hand over one byte at a time: the mark needs two.
    std::size_t size = Read(0);
    if (size == 1) size += Read(1);
    first_ = block_.first(size);
    if (size < 2) return;
    const auto order = Utf16Text::OrderOfMark({block_.data(), 2});
    if (!order) return;
    utf16_.emplace(*order);
    mark_ = *order == Utf16Text::ByteOrder::LittleEndian ? Utf16Text::LittleEndianMark : Utf16Text::BigEndianMark;
    first_ = block_.subspan(2, utf16_->Narrow(block_.data() + 2, size - 2));
}

std::size_t TextReader::Read(std::size_t offset)
{
    return ReadBlock(descriptor_, block_.data() + offset, block_.size() - offset);
}

std::span<const char> TextReader::Next()
{
    if (!first_.empty()) return std::exchange(first_, {});
    for (;;) {
        const std::size_t size = Read(0);
        if (size == 0 || !utf16_) return block_.first(size);
        // A single byte read is half a code unit: it waits for the next.
        if (const std::size_t narrow = utf16_->Narrow(block_.data(), size); narrow > 0) return block_.first(narrow);
    }
}

}  // namespace cuesmith
