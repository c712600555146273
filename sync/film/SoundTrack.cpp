#include "sync/film/SoundTrack.h"

#include "runtime/Translation.h"

#include <algorithm>
#include <string_view>

namespace cuesmith {

std::string TrackName(const SoundTrack& track)
{
    const std::string number = std::to_string(track.Number);
    if (track.Language.empty()) return Format(_("track %s"), {number});
    // TRANSLATORS: a sound track's number, then its language as the film tags it: "track 2 (pol)".
    return Format(_("track %1$s (%2$s)"), {number, track.Language});
}

std::string ShownTag(const char* tag)
{
    std::string shown;
    if (!tag) return shown;
    const std::string_view text(tag);
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // A UTF-8 character's first byte tells its length; a byte that starts none is left out.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        if (length == 0) {
            ++at;
            continue;
        }
        const std::string_view character = text.substr(at, length);
        const bool whole = character.size() == length &&
                           std::all_of(character.begin() + 1, character.end(),
                                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
        // Control characters, C1 ones (U+0080 to U+009F) included, could command a terminal.
        const bool control = lead < 0x20 || lead == 0x7F ||
                             (lead == 0xC2 && static_cast<unsigned char>(character.back()) < 0xA0);
        if (!whole) {
            ++at;
            continue;
        }
        at += length;
        if (control) continue;
        if (shown.size() + length > MaximumTagBytes) break;
        shown += character;
    }
    return shown;
}

}  // namespace cuesmith
