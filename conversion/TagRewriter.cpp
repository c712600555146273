#include "TagRewriter.h"

#include "ShiftRule.h"

#include <charconv>
#include <cstring>

namespace cuesmith {

namespace {

constexpr char EndOfInput = 26;

}  // namespace

TagRewriter::TagRewriter(const ShiftRule& rule, ByteSink& sink)
    : rule_(rule), sink_(sink), output_(new char[OutputBlockSize])
{
}

void TagRewriter::Feed(const char* data, std::size_t size)
{
    if (ended_ || size == 0) return;
    const char* end = data + size;
    if (const void* stop = std::memchr(data, EndOfInput, size)) {
        end = static_cast<const char*>(stop);
        ended_ = true;
    }
    const char* next = data;
    while (next != end) {
        switch (state_) {
        case State::Text:
            next = CopyText(next, end);
            break;
        case State::Body:
            next = ScanBody(next, end);
            break;
        case State::NotANumber:
            next = CopyNotANumber(next, end);
            break;
        }
    }
}

const char* TagRewriter::CopyText(const char* begin, const char* end)
{
    const auto* open = static_cast<const char*>(std::memchr(begin, '{', static_cast<std::size_t>(end - begin)));
    if (open == nullptr) {
        Write(begin, static_cast<std::size_t>(end - begin));
        return end;
    }
    Write(begin, static_cast<std::size_t>(open - begin));
    // The "{" itself is written once the body is decided.
    scanner_.Reset();
    state_ = State::Body;
    return open + 1;
}

const char* TagRewriter::ScanBody(const char* begin, const char* end)
{
    for (const char* next = begin; next != end; ++next) {
        if (*next == '}') {
            CloseTag();
            state_ = State::Text;
            return next + 1;
        }
        if (!scanner_.Feed(*next)) {
            // The body can no longer be a number: give back what was taken and copy on to the "}".
            WriteOpenedTag();
            state_ = State::NotANumber;
            return next;
        }
    }
    return end;
}

const char* TagRewriter::CopyNotANumber(const char* begin, const char* end)
{
    const auto* close = static_cast<const char*>(std::memchr(begin, '}', static_cast<std::size_t>(end - begin)));
    if (close == nullptr) {
        Write(begin, static_cast<std::size_t>(end - begin));
        return end;
    }
    Write(begin, static_cast<std::size_t>(close + 1 - begin));
    ++counts_.Unchanged;
    state_ = State::Text;
    return close + 1;
}

void TagRewriter::CloseTag()
{
    const auto frame = scanner_.Value();
    if (frame && rule_.IsValid()) {
        char tag[24];
        tag[0] = '{';
        char* last = std::to_chars(tag + 1, tag + sizeof tag - 1, rule_.Apply(*frame)).ptr;
        *last++ = '}';
        Write(tag, static_cast<std::size_t>(last - tag));
        ++counts_.Rewritten;
    } else {
        WriteOpenedTag();
        Write("}", 1);
        ++counts_.Unchanged;
    }
}

void TagRewriter::WriteOpenedTag()
{
    Write("{", 1);
    scanner_.Replay([this](const char* data, std::size_t size) { Write(data, size); });
}

void TagRewriter::Finish()
{
    if (state_ == State::Body) WriteOpenedTag();
    state_ = State::Text;
    Flush();
}

void TagRewriter::Write(const char* data, std::size_t size)
{
    if (size > OutputBlockSize - outputSize_) {
        Flush();
        if (size >= OutputBlockSize) {
            sink_.Write(data, size);
            return;
        }
    }
    std::memcpy(output_.get() + outputSize_, data, size);
    outputSize_ += size;
}

void TagRewriter::Flush()
{
    if (outputSize_ == 0) return;
    sink_.Write(output_.get(), outputSize_);
    outputSize_ = 0;
}

}  // namespace cuesmith
