/*
 * Implements IntegerTextScanner as a stage machine. Feed moves from leading spaces through an
 * optional sign or hexadecimal prefix to the digits. TakeDigit keeps leading zeros as a count and
 * checks each significant digit against the 32-bit limit before taking it. Value, Spells and
 * RefusedAsOutOfRange only read the stage and the counts that Feed left.
 */
#include "conversion/numbers/IntegerTextScanner.h"

namespace cuesmith {

namespace {

// The decimal limit depends on the sign: 2147483648 is allowed only after "-", so "-2147483648"
// reads as the lowest 32-bit value. Hexadecimal takes any 32-bit pattern.
constexpr std::uint64_t MaxPositive = 2147483647u;
constexpr std::uint64_t MaxNegative = 2147483648u;
constexpr std::uint64_t MaxHex = 0xFFFFFFFFu;

// Letters count only in base 16, in either case. -1 marks a byte that is no digit of the base.
int DigitValue(char byte, unsigned base)
{
    if (byte >= '0' && byte <= '9') return byte - '0';
    if (base == 16 && byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
    if (base == 16 && byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
    return -1;
}

}  // namespace

bool IntegerTextScanner::TakeDigit(char byte, unsigned digit, unsigned base)
{
    // A zero before any significant digit only raises the count, so a long run of leading zeros
    // never fills digits_.
    if (digitCount_ == 0 && digit == 0) {
        ++zeros_;
        return true;
    }
    // magnitude_ stays at most 0xFFFFFFFF, so the product fits in 64 bits. The test comes before
    // any change, so a refused digit leaves the scanner as it was: "2147483647" then "0" gives
    // 21474836470, which is above the limit.
    const std::uint64_t next = magnitude_ * base + digit;
    const std::uint64_t limit = base == 16 ? MaxHex : (negative_ ? MaxNegative : MaxPositive);
    if (next > limit) return false;
    magnitude_ = next;
    digits_[digitCount_++] = byte;
    return true;
}

bool IntegerTextScanner::Feed(char byte)
{
    switch (stage_) {
    case Stage::Spaces:
        if (byte == ' ') {
            ++spaces_;
            return true;
        }
        if (byte == '+' || byte == '-') {
            negative_ = byte == '-';
            head_[headSize_++] = byte;
            stage_ = Stage::Signed;
            return true;
        }
        if (byte == '$' || byte == 'x' || byte == 'X') {
            head_[headSize_++] = byte;
            stage_ = Stage::HexPrefix;
            return true;
        }
        // A first zero may begin "0x", so it waits in FirstZero instead of counting as a decimal
        // digit.
        if (byte == '0') {
            zeros_ = 1;
            stage_ = Stage::FirstZero;
            return true;
        }
        // Any other byte is tried as the first decimal digit, and a byte that is not one is
        // refused there.
        [[fallthrough]];
    case Stage::Signed:
    case Stage::Decimal: {
        const int digit = DigitValue(byte, 10);
        if (digit < 0 || !TakeDigit(byte, static_cast<unsigned>(digit), 10)) return false;
        stage_ = Stage::Decimal;
        return true;
    }
    case Stage::FirstZero:
        if (byte == 'x' || byte == 'X') {
            // The zero was part of the prefix, not a leading zero, so it moves from the count to
            // head_: "0x1f" replays as "0x" then "1f".
            zeros_ = 0;
            head_[headSize_++] = '0';
            head_[headSize_++] = byte;
            stage_ = Stage::HexPrefix;
            return true;
        }
        // Any other byte continues as a decimal number. On refusal the stage goes back, so "0 "
        // refuses the space while Value still reads 0.
        stage_ = Stage::Decimal;
        if (!Feed(byte)) {
            stage_ = Stage::FirstZero;
            return false;
        }
        return true;
    case Stage::HexPrefix:
    case Stage::Hex: {
        const int digit = DigitValue(byte, 16);
        if (digit < 0 || !TakeDigit(byte, static_cast<unsigned>(digit), 16)) return false;
        stage_ = Stage::Hex;
        return true;
    }
    }
    return false;
}

bool IntegerTextScanner::RefusedAsOutOfRange(char byte) const
{
    switch (stage_) {
    case Stage::Signed:
    case Stage::FirstZero:
    case Stage::Decimal:
        // Only a digit of the base can be refused because of the limit. Any other refused byte is
        // not a digit there.
        return DigitValue(byte, 10) >= 0;
    case Stage::HexPrefix:
    case Stage::Hex:
        return DigitValue(byte, 16) >= 0;
    case Stage::Spaces:
        break;
    }
    return false;
}

bool IntegerTextScanner::Spells(std::string_view text) const
{
    // Comparing sizes first rejects a text of another length before any byte is compared.
    if (spaces_ + headSize_ + zeros_ + digitCount_ != text.size()) return false;
    std::string_view rest = text;
    bool same = true;
    Replay([&](const char* data, std::size_t size) {
        same = same && rest.substr(0, size) == std::string_view(data, size);
        rest.remove_prefix(size);
    });
    return same;
}

std::optional<std::int32_t> IntegerTextScanner::Value() const
{
    switch (stage_) {
    case Stage::FirstZero:
        return 0;
    case Stage::Decimal:
        // The negation is done in 64 bits. -2147483648 fits 32 bits, and "-0" gives 0.
        return static_cast<std::int32_t>(negative_ ? -static_cast<std::int64_t>(magnitude_)
                                                   : static_cast<std::int64_t>(magnitude_));
    case Stage::Hex:
        // The 32-bit pattern is kept, so $FFFFFFFF becomes -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude_));
    case Stage::Spaces:
    case Stage::Signed:
    case Stage::HexPrefix:
        break;
    }
    return std::nullopt;
}

}  // namespace cuesmith
