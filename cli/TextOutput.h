#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cuesmith {

// Standard output or error of the program: each text is written at once and whole, with no stream
// buffer in between, so that a message is one write and comes out in the order it was given. Not a
// std::ostream: the first stream object would build the C++ locale, a sizeable part of the
// program's start-up, for text that needs none.
class TextOutput {
public:
    explicit TextOutput(int descriptor) : descriptor_(descriptor) {}

    // Writes text; whether this and every earlier text was written. After a failed write nothing
    // more is written, as with a stream in a failed state.
    bool Write(std::string_view text);

    // Whether every text was written.
    bool Good() const { return !failure_; }

    // Why a write failed, after the stream's name in a message: "write error", or the message of a
    // descriptor that cannot be written, such as one closed at start (BadDescriptorMessage).
    std::string Failure() const;

private:
    int descriptor_;
    std::optional<int> failure_;  // the errno of the failed write
};

}  // namespace cuesmith
