/*
 * Judges a reference's kind from its first bytes by checking, in order: a .srt name, a "{" as the
 * first non-blank character, a "-->" in text without zero bytes, and then text bytes or all-zero
 * bytes, which make OtherText. Anything left is a Film. A UTF-16 start is narrowed first, so that
 * these checks see characters rather than byte pairs.
 */
#include "sync/subtitles/ReferenceKind.h"

#include "conversion/rewrite/TextMarks.h"
#include "conversion/rewrite/Utf16Text.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace cuesmith {

namespace {

bool IsTextByte(unsigned char c)
{
    // Any byte from 0x20 up counts as text, so UTF-8 multibyte sequences pass; the other control
    // bytes, zero among them, do not.
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

}  // namespace

bool IsNamedSrt(std::string_view path)
{
    if (path.size() < 4) return false;
    std::string extension(path.substr(path.size() - 4));
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".srt";
}

ReferenceKind KindOf(std::string_view start, bool namedSrt)
{
    if (namedSrt) return ReferenceKind::SubRip;
    // Only the first SniffedBytes bytes decide, even when the caller passes more.
    start = start.substr(0, SniffedBytes);
    std::string narrowed;
    std::string_view text = start;
    const auto order = Utf16Text::OrderOfMark(start.substr(0, 2));
    if (order) {
        // The two mark bytes are dropped before narrowing, so narrowing starts on a whole
        // character.
        narrowed.assign(start.substr(2));
        narrowed.resize(Utf16Text(*order).Narrow(narrowed.data(), narrowed.size()));
        text = narrowed;
    }
    if (text.starts_with(Utf8ByteOrderMark)) text.remove_prefix(Utf8ByteOrderMark.size());
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] == '{') return ReferenceKind::MicroDvd;
    const bool noZero = text.find('\0') == std::string_view::npos;
    if (noZero && text.find("-->") != std::string_view::npos) return ReferenceKind::SubRip;
    // Any UTF-16 start that is neither MicroDVD nor SubRip ends here. An empty start passes all_of
    // and is OtherText too.
    if (order || std::all_of(text.begin(), text.end(), [](unsigned char c) { return IsTextByte(c); })) {
        return ReferenceKind::OtherText;
    }
    // Tested on the raw start, so a start that is all zero bytes is OtherText rather than Film.
    if (std::all_of(start.begin(), start.end(), [](char c) { return c == '\0'; })) return ReferenceKind::OtherText;
    return ReferenceKind::Film;
}

}  // namespace cuesmith
