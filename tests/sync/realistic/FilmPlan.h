#pragma once

#include "tests/sync/realistic/Sound.h"
#include "tests/sync/realistic/SoundSources.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace cuesmith::realistic {

enum class SceneKind { Quiet, Ambience, Music, Action };
const char* NameOf(SceneKind kind);

// A stretch of the film with one bed under its dialogue. BedRms is the bed's level as a whole; the
// room tone and the murmur are its continuous parts (music and effects are placements).
struct Scene {
    double Start = 0, End = 0;
    SceneKind Kind = SceneKind::Quiet;
    double BedRms = 0, ToneRms = 0, MurmurRms = 0;
};

// A subtitle the film's dialogue has: shown from Start to End, with somebody speaking in it or not.
struct Cue {
    double Start = 0, End = 0;
    bool Spoken = false;
};

// Where speech is really heard: a line of a cue (foreground) or a voice in the background.
struct SpeechSpan {
    double Start = 0, End = 0;
    bool Foreground = true;
};

inline constexpr int MaxChannels = 6;
// How a source's channels (mono: the first only) go into the film's: Mix[film channel][source channel].
// The film's channels are L R, or FL FR FC LFE BL BR.
using Routing = std::array<std::array<float, 2>, MaxChannels>;

// Frames [From, From + Frames) of Source, mixed in from the film's frame At, faded in and out over
// Fade frames.
struct Placement {
    const Sound* Source = nullptr;
    std::size_t From = 0, Frames = 0, At = 0, Fade = 0;
    Routing Mix{};
};

struct FilmPlan {
    int Channels = 2;
    std::size_t Frames = 0;
    std::vector<Scene> Scenes;
    std::vector<Cue> Cues;
    std::vector<SpeechSpan> Speech;
    std::vector<Placement> Placements;  // in the order of At
    std::deque<Sound> Effects;          // the synthesised sounds that placements point to
};

// Scenes of 40-240 s over the film's length; with speech, subtitles of 1-7 s with gaps of 0.1-10 s,
// 12-18 % of them silent, lines of 0.7-6 s starting 0-300 ms into their subtitle 6-20 dB over the bed,
// and voices in the background without a subtitle. Without speech, only music, action and ambience.
// Sources must outlive the plan.
FilmPlan PlanFilm(const SoundSources& sources, std::uint32_t seed, double seconds, int channels, bool speech);

}  // namespace cuesmith::realistic
