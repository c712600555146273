#pragma once

#include "sync/film/SegmentDecoder.h"
#include "sync/film/SegmentPlan.h"
#include "sync/film/SpeechSound.h"

#include <span>

namespace cuesmith {

// A film's sound decoded in the plan's segments by several decoders at once, one thread each, and
// handed on to sink in order, from the calling thread: the segments abut, each exactly its share
// of samples, so that no 10 ms step is lost or doubled at a join. The decoders take the segments in
// order from a queue, at most two for each decoder ahead of the one being handed on, so that memory
// stays bounded whatever the film's length; the sound ends in the first segment where the file does.
// Throws EFilmError "cannot be decoded: ..." (also when nothing decodes at all), what the timeline
// throws, or what sink throws, after the segments before it are handed on.
void DecodeInSegments(std::span<SegmentDecoder> decoders, const SegmentPlan& plan, const SoundSink& sink);

}  // namespace cuesmith
