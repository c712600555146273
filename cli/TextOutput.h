#pragma once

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

private:
    int descriptor_;
    bool good_ = true;
};

}  // namespace cuesmith
