/*
 * Decides, one byte at a time, whether the input's first non-blank line is a frame-rate header.
 * Bytes move a stage machine through the byte-order mark, blank lines, the two tag bodies, the
 * rate text and the line end, and each part is kept so that it can be replayed. Feed calls Take
 * while the verdict is Undecided, and a refused byte gives NotHeader. The rate text is read only
 * once the line ends: EndLine reads it then, or Finish does at the end of input, and ReadRate
 * stores rate_ as it checks the range.
 */
#include "conversion/rewrite/FrameRateHeader.h"

#include "conversion/numbers/Digits.h"
#include "conversion/rewrite/TextMarks.h"
#include "runtime/Exceptions.h"

#include <algorithm>

namespace cuesmith {

namespace {

bool IsSpace(char byte)
{
    return byte == ' ' || byte == '\t';
}

bool IsLineEnd(char byte)
{
    return byte == '\r' || byte == '\n';
}

}  // namespace

std::size_t FrameRateHeader::Feed(const char* data, std::size_t size)
{
    std::size_t taken = 0;
    while (verdict_ == Verdict::Undecided && taken < size) {
        // The end-of-input byte is not counted as taken, so the caller still sees it where Feed
        // stopped.
        if (data[taken] == EndOfInput) {
            Finish();
            break;
        }
        if (!Take(data[taken])) {
            // Only the byte after a lone CR decides a header without being taken.
            if (verdict_ == Verdict::Undecided) verdict_ = Verdict::NotHeader;
            break;
        }
        ++taken;
    }
    return taken;
}

void FrameRateHeader::Finish()
{
    if (verdict_ != Verdict::Undecided) return;
    // CarriageReturn means EndLine has already read and checked the rate, while Rate or AfterRate
    // is a line the input cut off, so it is read now. "{0}{0}25" ends in Rate and reads 25, which
    // gives Header. "{1}{1}" ends in BeforeRate, which gives NotHeader.
    const bool rateRead = stage_ == Stage::CarriageReturn || ((stage_ == Stage::Rate || stage_ == Stage::AfterRate) && ReadRate());
    verdict_ = rateRead ? Verdict::Header : Verdict::NotHeader;
}

bool FrameRateHeader::Take(char byte)
{
    switch (stage_) {
    case Stage::Start:
        // A mark refused partway leaves markSize_ between 1 and its full size, and ReplayRest
        // writes those bytes back as text.
        if (byte == Utf8ByteOrderMark[0]) {
            markSize_ = 1;
            stage_ = Stage::Mark;
            return true;
        }
        // Without a mark, this same byte is the first one of the blank lines.
        stage_ = Stage::Blank;
        return TakeBlank(byte);
    case Stage::Mark:
        if (byte != Utf8ByteOrderMark[markSize_]) return false;
        if (++markSize_ == Utf8ByteOrderMark.size()) stage_ = Stage::Blank;
        return true;
    case Stage::Blank:
        return TakeBlank(byte);
    case Stage::FirstBody:
        return TakeBodyByte(first_, byte, Stage::SecondOpen);
    case Stage::SecondOpen:
        if (byte != '{') return false;
        stage_ = Stage::SecondBody;
        return true;
    case Stage::SecondBody:
        return TakeBodyByte(second_, byte, Stage::BeforeRate);
    case Stage::BeforeRate:
        if (IsSpace(byte)) return TakeSpace(beforeRate_, byte);
        // The rate must begin with a digit, so "{1}{1}.5" is refused here.
        if (!IsDigit(byte)) return false;
        stage_ = Stage::Rate;
        return TakeRateByte(byte);
    case Stage::Rate:
        if (IsSpace(byte)) {
            stage_ = Stage::AfterRate;
            return TakeSpace(afterRate_, byte);
        }
        if (IsLineEnd(byte)) return EndLine(byte);
        return TakeRateByte(byte);
    case Stage::AfterRate:
        if (IsSpace(byte)) return TakeSpace(afterRate_, byte);
        // After trailing spaces only a line end may follow, so "{1}{1}25 x" is refused at the "x".
        return IsLineEnd(byte) && EndLine(byte);
    case Stage::CarriageReturn:
        // A lone CR ends the line too; the byte after it is the next line's.
        verdict_ = Verdict::Header;
        if (byte != '\n') return false;
        lineEnd_ += byte;
        return true;
    }
    return false;
}

bool FrameRateHeader::TakeBlank(char byte)
{
    // A "{" opens the tag only at a line's very start, so " {1}{1}25" is refused.
    if (byte == '{' && !lineStarted_) {
        stage_ = Stage::FirstBody;
        return true;
    }
    if (!IsSpace(byte) && !IsLineEnd(byte)) return false;
    if (blank_.size() == MaxBlankSize) return false;
    // A space marks the line as started, and a CR or LF clears that for the next line.
    lineStarted_ = IsSpace(byte);
    blank_ += byte;
    return true;
}

bool FrameRateHeader::TakeSpace(std::string& spaces, char byte)
{
    if (spaces.size() == MaxBlankSize) return false;
    spaces += byte;
    return true;
}

bool FrameRateHeader::TakeRateByte(char byte)
{
    // Only the first "." or "," is accepted, so "23.9.7" is refused at its second ".".
    const bool separator = (byte == '.' || byte == ',') && rateText_.find_first_of(".,") == std::string::npos;
    if ((!IsDigit(byte) && !separator) || rateText_.size() == MaxRateTextSize) return false;
    rateText_ += byte;
    return true;
}

bool FrameRateHeader::TakeBodyByte(IntegerTextScanner& body, char byte, Stage next)
{
    // The "}" ends a body only when its value is 0 or 1, so "{1}{2}25" fails at the second "}".
    if (byte != '}') return body.Feed(byte);
    const auto value = body.Value();
    if (!value || (*value != 0 && *value != 1)) return false;
    stage_ = next;
    return true;
}

bool FrameRateHeader::EndLine(char byte)
{
    if (!ReadRate()) return false;
    lineEnd_ += byte;
    // After a CR the verdict waits, because a following LF belongs to this line, while an LF
    // decides at once.
    if (byte == '\r') stage_ = Stage::CarriageReturn;
    else verdict_ = Verdict::Header;
    return true;
}

bool FrameRateHeader::ReadRate()
{
    std::string text = rateText_;
    // The comma is read as "." here only, and rateText_ keeps it for RateText and WrittenRateText.
    for (char& byte : text) byte = byte == ',' ? '.' : byte;
    try {
        rate_ = ReadFrameRate(text, '.');
    } catch (const EConvertError&) {
        return false;  // zero, or more digits than 64 bits hold: outside the range either way
    }
    // "{1}{1}1001" parses but fails this range test.
    return IsHeaderRate(rate_);
}

std::string FrameRateHeader::WrittenRateText(const std::string& newRateText) const
{
    std::string written = newRateText;
    // The line "{1}{1}25,000" with "23.976" is written as "23,976".
    if (rateText_.find(',') != std::string::npos) std::replace(written.begin(), written.end(), '.', ',');
    return written;
}

}  // namespace cuesmith
