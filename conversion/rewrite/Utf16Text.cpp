#include "conversion/rewrite/Utf16Text.h"

#include <algorithm>
#include <cstring>

namespace cuesmith {

std::optional<Utf16Text::ByteOrder> Utf16Text::OrderOfMark(std::string_view firstTwoBytes)
{
    if (firstTwoBytes == LittleEndianMark) return ByteOrder::LittleEndian;
    if (firstTwoBytes == BigEndianMark) return ByteOrder::BigEndian;
    return std::nullopt;
}

char16_t Utf16Text::UnitOf(unsigned char first, unsigned char second) const
{
    return order_ == ByteOrder::LittleEndian ? static_cast<char16_t>(second << 8 | first)
                                             : static_cast<char16_t>(first << 8 | second);
}

std::size_t Utf16Text::Narrow(char* block, std::size_t size)
{
    std::size_t narrow = 0;
    std::size_t next = 0;
    const auto put = [&](char16_t unit) {
        if (unit < 0x80) {
            block[narrow++] = static_cast<char>(unit);
        } else {
            block[narrow++] = Other;
            waiting_.push_back(unit);
        }
    };
    if (lone_ && size > 0) {
        put(UnitOf(static_cast<unsigned char>(*lone_), static_cast<unsigned char>(block[0])));
        lone_.reset();
        next = 1;
    }
    // Each code unit is read before its narrow byte is written, at or before the unit's place.
    for (; next + 1 < size; next += 2) {
        put(UnitOf(static_cast<unsigned char>(block[next]), static_cast<unsigned char>(block[next + 1])));
    }
    if (next < size) lone_ = block[next];
    return narrow;
}

void Utf16Text::Widen(char* block, std::size_t size)
{
    // From the back, so that no narrow byte is overwritten before it is read. The waiting units of
    // the block are the first ones waiting, in order: count them to take them from the front.
    const auto others = static_cast<std::size_t>(std::count(block, block + size, Other));
    std::size_t unitIndex = others;
    for (std::size_t i = size; i-- > 0;) {
        const char16_t unit = block[i] == Other ? waiting_[--unitIndex] : static_cast<char16_t>(block[i]);
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        block[2 * i] = order_ == ByteOrder::LittleEndian ? low : high;
        block[2 * i + 1] = order_ == ByteOrder::LittleEndian ? high : low;
    }
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(others));
}

Utf16Sink::Utf16Sink(ByteSink& inner, Utf16Text& text, std::string_view prefix)
    : inner_(inner), text_(text), block_(inner.Block())
{
    WriteAsTheyAre(prefix);
}

std::span<char> Utf16Sink::Block()
{
    // Room for the narrow bytes and, after them, their second halves.
    return block_.subspan(prefix_, (block_.size() - prefix_) / 2);
}

void Utf16Sink::Filled(std::size_t size)
{
    text_.Widen(block_.data() + prefix_, size);
    inner_.Filled(prefix_ + 2 * size);
    block_ = inner_.Block();
    prefix_ = 0;
}

void Utf16Sink::Finish(std::optional<char> loneByte)
{
    if (loneByte) WriteAsTheyAre({&*loneByte, 1});
    if (prefix_ > 0) inner_.Filled(prefix_);
    block_ = inner_.Block();
    prefix_ = 0;
}

void Utf16Sink::WriteAsTheyAre(std::string_view bytes)
{
    if (bytes.empty()) return;
    if (block_.size() - prefix_ < bytes.size()) {
        inner_.Filled(prefix_);
        block_ = inner_.Block();
        prefix_ = 0;
    }
    std::memcpy(block_.data() + prefix_, bytes.data(), bytes.size());
    prefix_ += bytes.size();
}

}  // namespace cuesmith
