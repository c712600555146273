#pragma once

#include "conversion/retiming/RetimePlan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace cuesmith {

// A subtitle line's leading tags before and after the rewrite: "{1000}{1050}" -> "{959}{1007}".
struct LineChange {
    std::string Before;
    std::string After;
};

// Follows the lines of a rewrite for what needs them: a range, which re-times only the subtitle lines
// that start in it, and a dry run, which shows the first and the last line whose tags changed. A subtitle line
// is a line (after a CR LF, a LF or a lone CR, or at the start of the rewritten input) that begins
// with a tag whose body is an integer text; that body is its start frame. Fed by TagRewriter with what it copies and decides,
// in constant memory: each side of a shown line keeps at most MaxShownSize bytes.
//   range 100..200:  "{150}{300}A {5}\n" -> all three re-timed     "{50}{150}B\n" -> none
//                    "x{150}{300}\n" "{y:i}{150}\n" -> none (not subtitle lines)
//                    "{50}{60}a\r{150}{160}b\r" -> the second line only
class SubtitleLines {
public:
    static constexpr std::size_t MaxShownSize = 64;
    static constexpr bool FollowsChanges = true;

    // range: null to re-time every numeric tag; recordChanges: keep the first and last line changed.
    SubtitleLines(const FrameRange* range, bool recordChanges);

    // Bytes copied between tags.
    void Text(const char* begin, const char* end);

    // A "{" that opens a tag.
    void TagOpened();

    // Whether the numeric tag just closed, with this frame, is to be re-timed.
    bool IsToBeRetimed(std::int32_t frame);

    // The numeric tag just closed was re-timed: its bytes, given in pieces, its new number, and
    // whether that changed its text.
    void BeforePiece(const char* data, std::size_t size);
    void Retimed(std::int64_t frame, bool changed);

    // Bytes of a tag's body copied as they are, after it stopped being a number.
    void KeptBody(const char* begin, const char* end);

    // A tag just closed that is left as it was.
    void TagKept();

    // The input has ended.
    void Finish();

    const std::optional<LineChange>& FirstChange() const { return first_; }
    const std::optional<LineChange>& LastChange() const { return last_; }

private:
    void EndShownLine();

    const FrameRange* range_;
    const bool recordChanges_;
    bool atLineStart_ = true;
    bool firstTagOfLine_ = false;
    bool lineRetimed_ = false;
    // The leading tags of a re-timed line are being shown.
    bool showing_ = false;
    bool shownChanged_ = false;
    LineChange shown_;
    std::optional<LineChange> first_;
    std::optional<LineChange> last_;
};

}  // namespace cuesmith
