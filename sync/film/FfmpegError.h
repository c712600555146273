#pragma once

#include <string>

namespace cuesmith {

// Routes FFmpeg's log to FfmpegMessage instead of standard error, once for the process. Every
// failure reaches the user as an exception's text; FFmpeg's own log would say it twice, along with
// warnings about damage that the reading gets past. Call before any other FFmpeg call.
void KeepFfmpegLogQuiet();

// FFmpeg's own text for one of its error codes. Some of its parts return codes of their own that
// av_strerror does not know: the AC-3 decoder passes on its header parser's, such as -0x1030c0a
// ("frame sync error"), which are named here; for any other, the last error that FFmpeg logged on
// this thread, else "unknown failure (FFmpeg's code N)".
std::string FfmpegMessage(int errorCode);

// Throws EFilmError "WHAT: FFmpeg's message", what in the user's language (a text marked with N_),
// when result is one of FFmpeg's error codes (negative); returns result otherwise.
int CheckFfmpeg(int result, const char* what);

}  // namespace cuesmith
