#include "sync/film/FfmpegError.h"

#include "runtime/Translation.h"
#include "sync/SyncErrors.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace cuesmith {

namespace {

// What FFmpeg last logged as an error on each thread: the decoders and demuxers that read a film
// run on the thread that calls them.
thread_local std::string lastLoggedError;

void KeepLastError(void*, int level, const char* format, va_list arguments)
{
    if (level > AV_LOG_ERROR) return;
    char text[256];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    if (length < 0) return;
    std::string line(text);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) lastLoggedError = std::move(line);
}

// The codes that FFmpeg's AC-3 and AAC header parser returns (libavcodec's AACAC3ParseError), which
// the AC-3 decoder passes on unchanged when a packet holds a damaged second frame; the texts are
// those it logs for them elsewhere.
struct ParserFailure {
    int Code;
    const char* Text;
};
constexpr ParserFailure ParserFailures[] = {
    {-0x1030c0a, "frame sync error"},      {-0x2030c0a, "invalid bitstream id"}, {-0x3030c0a, "invalid sample rate"},
    {-0x4030c0a, "invalid frame size"},    {-0x5030c0a, "invalid frame type"},   {-0x6030c0a, "frame CRC mismatch"},
    {-0x7030c0a, "invalid channel configuration"},
};

}  // namespace

void KeepFfmpegLogQuiet()
{
    static std::once_flag routed;
    std::call_once(routed, [] { av_log_set_callback(KeepLastError); });
}

std::string FfmpegMessage(int errorCode)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (av_strerror(errorCode, text, sizeof text) == 0) return text;
    for (const ParserFailure& failure : ParserFailures)
        if (failure.Code == errorCode) return failure.Text;
    // Taken, so that a later failure is not told by this one's message.
    if (!lastLoggedError.empty()) return std::exchange(lastLoggedError, {});
    return Format(_("unknown failure (FFmpeg's code %s)"), {std::to_string(errorCode)});
}

int CheckFfmpeg(int result, const char* what)
{
    if (result < 0) throw EFilmError(std::string(_(what)) + ": " + FfmpegMessage(result));
    return result;
}

}  // namespace cuesmith
