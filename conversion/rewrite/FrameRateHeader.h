#pragma once

#include "conversion/numbers/IntegerTextScanner.h"
#include "conversion/retiming/FrameRate.h"
#include "conversion/rewrite/TextMarks.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace cuesmith {

// Recognises the frame-rate header line that most MicroDVD files begin with: the first line that is
// not blank, after an optional UTF-8 byte-order mark, "{A}{B}" with A and B integer texts whose
// values are 0 or 1, then a rate text (digits, optionally "." or "," and more digits) with spaces or
// tabs around it, whose value lies above 0 and up to 1000 (IsHeaderRate), then CR LF, LF, a lone
// CR or the end of the input.
//   "{1}{1}23.976\r\n" "{0}{0}25" "\xEF\xBB\xBF{1}{1}29.97\n" "{ 01}{$1}60.\n" "\n{1}{1} 23,976 \r"  -> a header
//   "{1}{1}Hello" "{1}{2}25" "{1}{1}25 x" "{1}{1}0" "{1}{1}1001" " {1}{1}25" "{1}{1}.5"              -> not a header
// It decides in constant memory: the bodies are held as IntegerTextScanner holds them (any number
// of leading spaces or zeros); blank lines and spaces longer than MaxBlankSize bytes, and a rate
// text longer than MaxRateTextSize bytes, make the line no header.
class FrameRateHeader {
public:
    static constexpr std::size_t MaxRateTextSize = 20;
    static constexpr std::size_t MaxBlankSize = 4096;

    enum class Verdict { Undecided, Header, NotHeader };

    // Takes bytes of the input's start until the first line is decided; returns how many it took.
    // The byte that shows a line not to be a header is not taken, nor the byte after a lone CR; nor
    // is a byte 26, which ends the input there.
    std::size_t Feed(const char* data, std::size_t size);

    // The input has ended: decides a line that is still open.
    void Finish();

    Verdict GetVerdict() const { return verdict_; }

    // Of a header: its rate text as written ("23,976") and its exact value.
    const std::string& RateText() const { return rateText_; }
    FrameRate Rate() const { return rate_; }

    // Calls sink(const char* data, std::size_t size) with the bytes taken that are copied as they
    // are: the byte-order mark, and for a header the blank lines before it and the whole line, with
    // newRateText (written with ".") in place of its rate text when that is not null, with the
    // line's own separator.
    template <class Sink>
    void WriteKept(Sink&& sink, const std::string* newRateText = nullptr) const;

    // newRateText (written with ".") as the header line gets it: with the line's own separator.
    //   line "{1}{1}25,000", "23.976" -> "23,976"
    std::string WrittenRateText(const std::string& newRateText) const;

    // Calls sink with the bytes taken that still have to be rewritten: for a line that is not a
    // header, all of them after the byte-order mark.
    template <class Sink>
    void ReplayRest(Sink&& sink) const;

private:
    // In the order of the line; each stage has taken everything of the stages before.
    enum class Stage : std::uint8_t {
        Start, Mark, Blank, FirstBody, SecondOpen, SecondBody, BeforeRate, Rate, AfterRate, CarriageReturn
    };

    bool Take(char byte);
    bool TakeBlank(char byte);
    bool TakeRateByte(char byte);
    bool TakeSpace(std::string& spaces, char byte);
    // A byte of a tag's body, or its "}" when the body is 0 or 1.
    bool TakeBodyByte(IntegerTextScanner& body, char byte, Stage next);
    bool EndLine(char byte);
    bool ReadRate();

    template <class Sink>
    void ReplayLine(Sink& sink, const std::string& rateText) const;

    Verdict verdict_ = Verdict::Undecided;
    Stage stage_ = Stage::Start;
    std::uint8_t markSize_ = 0;  // bytes of the UTF-8 byte-order mark seen
    std::string blank_;          // the blank lines before the line
    bool lineStarted_ = false;   // the current line has spaces or tabs before anything else
    IntegerTextScanner first_;
    IntegerTextScanner second_;
    std::string beforeRate_;
    std::string rateText_;
    std::string afterRate_;
    std::string lineEnd_;
    FrameRate rate_;
};

template <class Sink>
void FrameRateHeader::ReplayLine(Sink& sink, const std::string& rateText) const
{
    sink(blank_.data(), blank_.size());
    if (stage_ < Stage::FirstBody) return;
    sink("{", 1);
    first_.Replay(sink);
    if (stage_ < Stage::SecondOpen) return;
    sink("}", 1);
    if (stage_ < Stage::SecondBody) return;
    sink("{", 1);
    second_.Replay(sink);
    if (stage_ < Stage::BeforeRate) return;
    sink("}", 1);
    sink(beforeRate_.data(), beforeRate_.size());
    sink(rateText.data(), rateText.size());
    sink(afterRate_.data(), afterRate_.size());
    sink(lineEnd_.data(), lineEnd_.size());
}

template <class Sink>
void FrameRateHeader::WriteKept(Sink&& sink, const std::string* newRateText) const
{
    if (markSize_ == Utf8ByteOrderMark.size()) sink(Utf8ByteOrderMark.data(), Utf8ByteOrderMark.size());
    if (verdict_ != Verdict::Header) return;
    if (newRateText == nullptr) return ReplayLine(sink, rateText_);
    ReplayLine(sink, WrittenRateText(*newRateText));
}

template <class Sink>
void FrameRateHeader::ReplayRest(Sink&& sink) const
{
    if (verdict_ != Verdict::NotHeader) return;
    // A mark cut short is not a mark: its bytes are text.
    if (markSize_ > 0 && markSize_ < Utf8ByteOrderMark.size()) sink(Utf8ByteOrderMark.data(), std::size_t{markSize_});
    ReplayLine(sink, rateText_);
}

}  // namespace cuesmith
