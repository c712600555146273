/*
 * Collects cues from a rewrite's callbacks. Text records whether the last copied byte ended a
 * line, and TagOpened marks a tag that begins a line. IsToBeRetimed opens a cue at that tag's
 * frame, and the next numeric tag right after it sets the cue's end.
 */
#include "conversion/rewrite/SubtitleCues.h"

#include "runtime/Exceptions.h"

#include <string>

namespace cuesmith {

ETooManyCues::ETooManyCues() : Exception("has more than " + std::to_string(SubtitleCues::MaxCues) + " subtitle lines") {}

void SubtitleCues::Text(const char* begin, const char* end)
{
    if (begin == end) return;
    // Text between tags means the next tag cannot be the cue's end.
    endFollows_ = false;
    atLineStart_ = end[-1] == '\n' || end[-1] == '\r';
}

void SubtitleCues::TagOpened()
{
    firstTag_ = atLineStart_;
    atLineStart_ = false;
}

bool SubtitleCues::IsToBeRetimed(std::int32_t frame)
{
    if (firstTag_) {
        // The cue count is checked before the push, so at most MaxCues are kept.
        if (cues_.size() == MaxCues) throw ETooManyCues();
        cues_.push_back({frame, frame});
        firstTag_ = false;
        endFollows_ = true;
    } else if (endFollows_) {
        cues_.back().End = frame;
        endFollows_ = false;
    }
    return true;
}

}  // namespace cuesmith
