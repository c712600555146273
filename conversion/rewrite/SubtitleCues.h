#pragma once

#include "conversion/rewrite/Cue.h"
#include "runtime/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cuesmith {

// A text of more cues than are read: "has more than 4194304 subtitle lines".
struct ETooManyCues : Exception {
    ETooManyCues();
};

// Collects the cues of a text as a rewrite follows its lines (TagRewriter's Lines): a line that
// begins with a numeric tag is a subtitle line, shown from that frame to the numeric tag right
// after it, or to the same frame when none follows.
//   "{1000}{1050}Hello" -> 1000..1050     "{1000}Hello" -> 1000..1000     "x{5}{6}" "{y:i}{5}" -> none
// A line ends at a LF or a CR. A text of more than MaxCues cues throws ETooManyCues.
class SubtitleCues {
public:
    static constexpr bool FollowsChanges = false;
    static constexpr std::size_t MaxCues = std::size_t{1} << 22;

    void Text(const char* begin, const char* end);
    void TagOpened();
    bool IsToBeRetimed(std::int32_t frame);
    void BeforePiece(const char*, std::size_t) {}
    void Retimed(std::int64_t, bool) {}
    void KeptBody(const char*, const char*) {}
    void TagKept() { endFollows_ = false; }
    void Finish() {}

    const std::vector<Cue>& Cues() const { return cues_; }

private:
    std::vector<Cue> cues_;
    bool atLineStart_ = true;
    bool firstTag_ = false;
    bool endFollows_ = false;  // the tag that opens next, if numeric, is the last cue's end
};

}  // namespace cuesmith
