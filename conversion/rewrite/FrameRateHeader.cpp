#include "conversion/rewrite/FrameRateHeader.h"

#include "conversion/numbers/Digits.h"
#include "conversion/retiming/ExactQuotient.h"
#include "conversion/rewrite/TextMarks.h"
#include "runtime/Exceptions.h"

namespace cuesmith {

namespace {

// Between 3 and 100, both excluded.
bool IsHeaderRate(const FrameRate& rate)
{
    const UInt128 numerator = rate.Numerator;
    return numerator > UInt128{3} * rate.Denominator && numerator < UInt128{100} * rate.Denominator;
}

}  // namespace

std::size_t FrameRateHeader::Feed(const char* data, std::size_t size)
{
    std::size_t taken = 0;
    while (verdict_ == Verdict::Undecided && taken < size) {
        if (data[taken] == EndOfInput) {
            Finish();
            break;
        }
        if (!Take(data[taken])) {
            verdict_ = Verdict::NotHeader;
            break;
        }
        ++taken;
    }
    return taken;
}

void FrameRateHeader::Finish()
{
    if (verdict_ != Verdict::Undecided) return;
    verdict_ = stage_ == Stage::Rate && ReadRate() ? Verdict::Header : Verdict::NotHeader;
}

bool FrameRateHeader::Take(char byte)
{
    switch (stage_) {
    case Stage::Start:
        if (byte == Utf8ByteOrderMark[0]) {
            markSize_ = 1;
            stage_ = Stage::Mark;
            return true;
        }
        [[fallthrough]];
    case Stage::Open:
        if (byte != '{') return false;
        stage_ = Stage::FirstBody;
        return true;
    case Stage::Mark:
        if (byte != Utf8ByteOrderMark[markSize_]) return false;
        if (++markSize_ == Utf8ByteOrderMark.size()) stage_ = Stage::Open;
        return true;
    case Stage::FirstBody:
        return TakeBodyByte(first_, byte, Stage::SecondOpen);
    case Stage::SecondOpen:
        if (byte != '{') return false;
        stage_ = Stage::SecondBody;
        return true;
    case Stage::SecondBody:
        return TakeBodyByte(second_, byte, Stage::Rate);
    case Stage::Rate:
        return TakeRateByte(byte);
    case Stage::CarriageReturn:
        if (byte != '\n') return false;
        lineEnd_ += byte;
        verdict_ = Verdict::Header;
        return true;
    }
    return false;
}

bool FrameRateHeader::TakeRateByte(char byte)
{
    if (byte == '\r' || byte == '\n') {
        if (!ReadRate()) return false;
        lineEnd_ += byte;
        // Only the LF that follows completes a CR line end.
        if (byte == '\r') stage_ = Stage::CarriageReturn;
        else verdict_ = Verdict::Header;
        return true;
    }
    const bool digit = IsDigit(byte);
    const bool point = byte == '.' && !rateText_.empty() && rateText_.find('.') == std::string::npos;
    if ((!digit && !point) || rateText_.size() == MaxRateTextSize) return false;
    rateText_ += byte;
    return true;
}

bool FrameRateHeader::TakeBodyByte(IntegerTextScanner& body, char byte, Stage next)
{
    if (byte != '}') return body.Feed(byte);
    const auto value = body.Value();
    if (!value || (*value != 0 && *value != 1)) return false;
    stage_ = next;
    return true;
}

bool FrameRateHeader::ReadRate()
{
    if (rateText_.empty()) return false;
    try {
        rate_ = ReadFrameRate(rateText_, '.');
    } catch (const EConvertError&) {
        return false;  // zero, or more digits than 64 bits hold: outside the range either way
    }
    return IsHeaderRate(rate_);
}

}  // namespace cuesmith
