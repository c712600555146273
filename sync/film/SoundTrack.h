#pragma once

#include <cstddef>
#include <string>

namespace cuesmith {

// One of a film's sound tracks as players list them.
struct SoundTrack {
    int Number = 0;        // from 1, among the film's sound tracks in the film's order
    std::string Language;  // the container's language tag ("pol"), empty when it gives none or "und"
    std::string Title;     // the container's title, empty when it gives none
    bool IsDefault = false;
};

// A track as a report names it: "track 2 (pol)", or "track 1" without a language.
std::string TrackName(const SoundTrack& track);

// A tag of the film's as it may be shown on a terminal: control characters left out, at most
// MaximumTagBytes bytes, cut before a character that would not fit whole.
inline constexpr std::size_t MaximumTagBytes = 80;
std::string ShownTag(const char* tag);

}  // namespace cuesmith
