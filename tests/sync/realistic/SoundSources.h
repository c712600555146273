#pragma once

#include "tests/sync/realistic/Sound.h"

#include <filesystem>
#include <string>
#include <vector>

namespace cuesmith::realistic {

// One person's recorded letters and syllables, each cut to where it is heard and brought to the same
// loudness (RMS 1 over its voiced 10 ms frames).
struct Voice {
    std::string Name;
    std::vector<Sound> Clips;
};

// What films are mixed from, read from raw 16-bit PCM at SampleRate that ffmpeg decoded once:
// folder/voices/NAME/*.raw (mono, one folder a person) and folder/music/*.raw (stereo), in name order.
struct SoundSources {
    std::vector<Voice> Voices;
    std::vector<Sound> Music;
};

// Throws std::runtime_error when a folder is missing, empty or unreadable.
SoundSources LoadSources(const std::filesystem::path& folder);

// The clip cut to its voiced part (10 ms frames within 35 dB of its loudest) and scaled to RMS 1
// over the frames of that part; an empty sound when nothing in it is louder than the floor.
Sound CutToVoice(const Sound& clip);

}  // namespace cuesmith::realistic
