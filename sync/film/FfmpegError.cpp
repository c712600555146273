#include "sync/film/FfmpegError.h"

#include "runtime/Translation.h"
#include "sync/SyncErrors.h"

extern "C" {
#include <libavutil/error.h>
}

namespace cuesmith {

std::string FfmpegMessage(int errorCode)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (av_strerror(errorCode, text, sizeof text) < 0) return "FFmpeg error " + std::to_string(errorCode);
    return text;
}

int CheckFfmpeg(int result, const char* what)
{
    if (result < 0) throw EFilmError(std::string(_(what)) + ": " + FfmpegMessage(result));
    return result;
}

}  // namespace cuesmith
