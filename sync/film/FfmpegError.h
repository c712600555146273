#pragma once

#include <string>

namespace cuesmith {

// FFmpeg's own text for one of its error codes.
std::string FfmpegMessage(int errorCode);

// Throws EFilmError "WHAT: FFmpeg's message", what in the user's language (a text marked with N_),
// when result is one of FFmpeg's error codes (negative); returns result otherwise.
int CheckFfmpeg(int result, const char* what);

}  // namespace cuesmith
