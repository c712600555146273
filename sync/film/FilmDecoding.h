#pragma once

#include "sync/film/SpeechSound.h"

#include <filesystem>

struct AVCodecContext;
struct AVFormatContext;

namespace cuesmith {

// A film's sound track as FilmSound opened it.
struct FilmSoundSource {
    const std::filesystem::path& Film;
    // Standing at the file's start, every stream but the sound's discarded.
    AVFormatContext& Input;
    // Opened for the sound stream.
    AVCodecContext& Decoder;
    int Stream;
    // Where the film starts, in seconds on the sound's clock.
    double OriginSeconds;
    // As the container states it; 0 when unknown.
    double DurationSeconds;
};

// Decodes the whole sound track once onto the film's timeline (SampleTimeline) and hands it on to
// sink in order: in segments on threads (ParallelDecoding) when there are several, the film is
// long enough for two segments, its file is seekable and lands a seek where its timestamps say, and
// its codec decodes after a seek as in one pass (not Opus);
// else in one pass over the opened input, as for a pipe or FIFO. Throws EFilmError "cannot be
// decoded: FFmpeg's message" (also when nothing decodes), "is longer than 12 hours ...", or what
// sink throws.
void DecodeFilmSound(const FilmSoundSource& source, unsigned threads, const SoundSink& sink);

}  // namespace cuesmith
