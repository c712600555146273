#pragma once

#include "sync/Spans.h"

#include <filesystem>
#include <string>
#include <vector>

namespace cuesmith {

// A file of the realistic films (see realistic/make_realistic.sh): "kitchen.mkv", "kitchen.cues.txt",
// "films.txt" ... The films are made once into a folder of the system's temporary folder named after
// the maker's text, which every test process then shares; making them takes some minutes. When
// CUESMITH_REALISTIC_MEDIA names a folder, the films are taken from there instead.
std::filesystem::path RealisticFilm(const std::string& name);

// A subtitle of a realistic film, in seconds, and whether somebody speaks in it.
struct TruthCue {
    TimeSpan Span;
    bool Spoken = false;
};

// Where speech is really heard in a realistic film: a subtitle's line, or a voice in the background.
struct TruthSpeech {
    TimeSpan Span;
    bool Foreground = true;
};

// The truth of the film named by its file's stem ("kitchen"): its subtitles, and its speech.
std::vector<TruthCue> RealisticCues(const std::string& film);
std::vector<TruthSpeech> RealisticSpeech(const std::string& film);

}  // namespace cuesmith
