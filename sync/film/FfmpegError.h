#pragma once

#include <string>
#include <string_view>

namespace cuesmith {

// FFmpeg's own text for one of its error codes.
std::string FfmpegMessage(int errorCode);

// Throws EFilmError "WHAT: FFmpeg's message" when result is one of FFmpeg's error codes (negative);
// returns result otherwise.
int CheckFfmpeg(int result, std::string_view what);

}  // namespace cuesmith
