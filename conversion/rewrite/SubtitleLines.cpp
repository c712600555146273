/*
 * Follows TagRewriter's callbacks to decide, per line, whether its numeric tags are re-timed, and
 * records the leading tags of re-timed lines for a dry run. Text and KeptBody track line starts,
 * and TagOpened marks a tag at a line's start. IsToBeRetimed decides for the whole line at its
 * first numeric tag. While showing_ is set, BeforePiece and Retimed fill shown_. EndShownLine,
 * called on text, a kept tag or Finish, stores a changed line as first_ once and as last_ every
 * time.
 */
#include "conversion/rewrite/SubtitleLines.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace cuesmith {

namespace {

void AppendShown(std::string& shown, const char* data, std::size_t size)
{
    static constexpr char Cut[] = "...";
    // The "..." is added once, when an append overflows: 60 bytes plus 10 gives 64 bytes and then
    // "...", 67 in all, and later appends add nothing.
    if (shown.size() >= SubtitleLines::MaxShownSize) return;
    const std::size_t room = SubtitleLines::MaxShownSize - shown.size();
    if (size <= room) {
        shown.append(data, size);
    } else {
        shown.append(data, room);
        shown += Cut;
    }
}

// The last byte that ends a line (a LF, or a CR: alone, or before the LF of a CR LF), or null.
const char* LastLineEnd(const char* begin, const char* end)
{
    const std::size_t size = static_cast<std::size_t>(end - begin);
    const auto* lineFeed = static_cast<const char*>(memrchr(begin, '\n', size));
    const auto* carriageReturn = static_cast<const char*>(memrchr(begin, '\r', size));
    if (lineFeed == nullptr || carriageReturn == nullptr) return lineFeed != nullptr ? lineFeed : carriageReturn;
    // The later of the two ends wins, so a CR LF gives its LF.
    return std::max(lineFeed, carriageReturn);
}

}  // namespace

SubtitleLines::SubtitleLines(const FrameRange* range, bool recordChanges) : range_(range), recordChanges_(recordChanges)
{
}

void SubtitleLines::Text(const char* begin, const char* end)
{
    if (begin == end) return;
    // Any copied text ends the run of leading tags being shown.
    EndShownLine();
    const char* lineEnd = LastLineEnd(begin, end);
    if (lineEnd != nullptr) {
        // The next tag begins a line only if the last line end is the block's final byte.
        atLineStart_ = lineEnd + 1 == end;
        lineRetimed_ = false;
    } else if (atLineStart_) {
        atLineStart_ = false;
        lineRetimed_ = false;
    }
}

void SubtitleLines::TagOpened()
{
    firstTagOfLine_ = atLineStart_;
    if (atLineStart_) {
        atLineStart_ = false;
        lineRetimed_ = false;
    }
}

bool SubtitleLines::IsToBeRetimed(std::int32_t frame)
{
    if (firstTagOfLine_) {
        firstTagOfLine_ = false;
        // With range 100..200, "{150}{300}" decides at 150, so {300} follows the same
        // lineRetimed_.
        lineRetimed_ = range_ == nullptr || range_->Contains(frame);
        if (lineRetimed_ && recordChanges_) {
            showing_ = true;
            shownChanged_ = false;
            shown_ = {};
        }
    }
    // Without a range every numeric tag is re-timed, in a subtitle line or not.
    return range_ == nullptr || lineRetimed_;
}

void SubtitleLines::BeforePiece(const char* data, std::size_t size)
{
    if (showing_) AppendShown(shown_.Before, data, size);
}

void SubtitleLines::Retimed(std::int64_t frame, bool changed)
{
    if (!showing_) return;
    shownChanged_ = shownChanged_ || changed;
    char tag[24] = "{";
    // The buffer of 24 holds "{", up to 20 characters of an int64 and the "}" that the bound
    // leaves room for.
    char* end = std::to_chars(tag + 1, tag + sizeof tag - 1, frame).ptr;
    *end++ = '}';
    AppendShown(shown_.After, tag, static_cast<std::size_t>(end - tag));
}

void SubtitleLines::KeptBody(const char* begin, const char* end)
{
    // A line that begins inside a tag's body does not begin with a tag.
    if (LastLineEnd(begin, end) != nullptr) lineRetimed_ = false;
}

void SubtitleLines::TagKept()
{
    // A kept tag ends the leading tags, and lineRetimed_ stays false, so "{y:i}{150}" is not
    // re-timed.
    firstTagOfLine_ = false;
    EndShownLine();
}

void SubtitleLines::Finish()
{
    EndShownLine();
}

void SubtitleLines::EndShownLine()
{
    if (!showing_) return;
    showing_ = false;
    if (!shownChanged_) return;
    // first_ is set only once.
    if (!first_) first_ = shown_;
    last_ = shown_;
}

}  // namespace cuesmith
