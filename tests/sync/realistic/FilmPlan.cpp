/*
 * Plans a synthetic film's sound from seeded random draws: scenes of four kinds, each with a bed
 * level set by a drawn ratio of dialogue to bed, then music stretches and effect clips for each
 * scene, then subtitle cues whose spoken lines are built from voice clips, with extras' voices in
 * the longer gaps. Planner holds one Random and the growing FilmPlan; every draw comes from that
 * one generator in the order Make takes its steps, so moving a step changes every later draw.
 * Placements point at the sources' sounds and at the plan's effects, and are sorted by start at
 * the end.
 */
#include "tests/sync/realistic/FilmPlan.h"

#include "tests/sync/realistic/Random.h"
#include "tests/sync/realistic/Synth.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace cuesmith::realistic {

namespace {

// Where the voices' lines sit: -20 dBFS over their voiced frames.
constexpr double DialogueRms = 0.1;
// Bounds in dB on each spoken line's ratio over its scene's bed; LeastSnr is also DrawSnr's
// fallback.
constexpr double LeastSnr = 6, MostSnr = 20;
// Bounds in seconds on a line's length.
constexpr double ShortestLine = 0.7, LongestLine = 6;
// PlanScenes stretches or shortens a scene so that the one after it is never shorter than
// SceneShortest.
constexpr double SceneShortest = 40, SceneLongest = 240;
// Consecutive music stretches overlap by this, and each fades over it.
constexpr double MusicFade = 1.5;
// A two-hundredth of a second, 5 ms, of fade at each end of a clip.
constexpr std::size_t ClipFade = SampleRate / 200;
// The first CastSize shuffled voices speak the cues; the rest are extras, so more voices than this
// are needed.
constexpr std::size_t CastSize = 5;

// Amplitude ratio of a level in dB: 20 gives 10, -20 gives 0.1.
double Decibels(double db) { return std::pow(10.0, db / 20); }

// Rounds to whole milliseconds: 1.23456 s becomes 1.235 s.
double Millisecond(double seconds) { return std::round(seconds * 1000) / 1000; }

// A Routing is indexed by output channel, then source channel; a mono source goes on both channels
// of stereo, otherwise on channel 2 only.
Routing Centre(int channels, double gain)
{
    Routing mix{};
    const auto g = static_cast<float>(gain);
    if (channels == 2) mix[0][0] = mix[1][0] = g;
    else mix[2][0] = g;
    return mix;
}

// A mono source placed at pan -1 (left) to 1 (right); deep sounds reach the LFE channel too.
Routing Panned(int channels, double gain, double pan, bool deep)
{
    Routing mix{};
    // Square-root pan: pan 0 gives gain on each side, pan 1 gives 0 left and gain times the square
    // root of 2 right; the squares always sum to twice the gain's square.
    const auto left = static_cast<float>(gain * std::sqrt(1 - pan)), right = static_cast<float>(gain * std::sqrt(1 + pan));
    mix[0][0] = left;
    mix[1][0] = right;
    if (channels == 6) {
        mix[4][0] = 0.5F * left;
        mix[5][0] = 0.5F * right;
        // Only Thump and Rumble (deep) reach channel 3, at 0.7 of the gain.
        mix[3][0] = deep ? static_cast<float>(0.7 * gain) : 0.0F;
    }
    return mix;
}

// A stereo source on the front pair, and softer on the back pair of 5.1.
Routing Wide(int channels, double gain)
{
    Routing mix{};
    const auto g = static_cast<float>(gain);
    // Source channel 0 goes to output 0 and source channel 1 to output 1.
    mix[0][0] = mix[1][1] = g;
    if (channels == 6) mix[4][0] = mix[5][1] = 0.5F * g;
    return mix;
}

SceneKind DrawKind(Random& random, bool speech)
{
    const double draw = random.Unit();
    // Without speech: music 50 %, action 30 %, ambience 20 %, never quiet; with speech: quiet 30
    // %, ambience 25 %, music 25 %, action 20 %.
    if (!speech) return draw < 0.5 ? SceneKind::Music : draw < 0.8 ? SceneKind::Action : SceneKind::Ambience;
    return draw < 0.3 ? SceneKind::Quiet : draw < 0.55 ? SceneKind::Ambience : draw < 0.8 ? SceneKind::Music : SceneKind::Action;
}

// How far the dialogue stands over each kind of bed, in dB.
double DrawSnr(Random& random, SceneKind kind)
{
    // All ranges lie within LeastSnr and MostSnr; the busier the bed, the lower the ratio.
    switch (kind) {
    case SceneKind::Quiet: return random.Uniform(15, 19);
    case SceneKind::Ambience: return random.Uniform(11, 16);
    case SceneKind::Music: return random.Uniform(9, 15);
    case SceneKind::Action: return random.Uniform(7, 10);
    }
    return LeastSnr;
}

std::vector<Scene> PlanScenes(Random& random, double seconds, bool speech)
{
    std::vector<Scene> scenes;
    for (double at = 0; at < seconds;) {
        const double left = seconds - at;
        double length = std::min(left, random.Uniform(SceneShortest, SceneLongest));
        // If what would be left is shorter than a scene may be, this scene takes all of it when it
        // can, else leaves exactly SceneShortest: with 100 s left and 80 drawn, the scene is 100
        // s; with 260 left and 230 drawn, it is 220 s and 40 s remain.
        if (left - length < SceneShortest) length = left <= SceneLongest ? left : left - SceneShortest;
        Scene scene{at, at + length, DrawKind(random, speech)};
        // A kind repeating the last scene's is drawn once more; the second draw may repeat it
        // still.
        if (!scenes.empty() && scene.Kind == scenes.back().Kind) scene.Kind = DrawKind(random, speech);
        // The bed sits the drawn ratio under the dialogue: a ratio of 20 dB gives 0.1 / 10 = 0.01.
        scene.BedRms = DialogueRms / Decibels(DrawSnr(random, scene.Kind));
        switch (scene.Kind) {
        case SceneKind::Quiet: scene.ToneRms = scene.BedRms; break;
        case SceneKind::Ambience: scene.ToneRms = 0.5 * scene.BedRms, scene.MurmurRms = 0.85 * scene.BedRms; break;
        case SceneKind::Music:
        case SceneKind::Action: scene.ToneRms = 0.25 * scene.BedRms; break;
        }
        scenes.push_back(scene);
        at += length;
    }
    return scenes;
}

class Planner {
public:
    Planner(const SoundSources& sources, std::uint32_t seed, int channels) : sources_(sources), random_(seed)
    {
        plan_.Channels = channels;
    }

    FilmPlan Make(double seconds, bool speech)
    {
        plan_.Frames = FramesOf(seconds);
        plan_.Scenes = PlanScenes(random_, seconds, speech);
        for (const Scene& scene : plan_.Scenes) {
            PlaceMusic(scene);
            PlaceEffects(scene);
        }
        if (speech) PlaceDialogue();
        std::stable_sort(plan_.Placements.begin(), plan_.Placements.end(),
                         [](const Placement& a, const Placement& b) { return a.At < b.At; });
        // plan_ is moved out, so Make gives a full plan only once per Planner.
        return std::move(plan_);
    }

private:
    void PlaceMusic(const Scene& scene)
    {
        // Only music and action scenes get music, at 0.95 or 0.8 of the bed level.
        if (scene.Kind != SceneKind::Music && scene.Kind != SceneKind::Action) return;
        const double level = scene.BedRms * (scene.Kind == SceneKind::Music ? 0.95 : 0.8);
        // Each stretch runs to the scene's end or to the track's length less a second; the next
        // starts MusicFade before it ends, and the loop stops once less than a fade is left.
        for (double at = scene.Start; at < scene.End - MusicFade;) {
            const Sound& track = sources_.Music[random_.Index(sources_.Music.size())];
            const double length = std::min(scene.End - at, track.Seconds() - 1);
            // A stretch of the track with music in it, not its silent lead-in or end.
            std::size_t from = 0;
            double rms = 0;
            // Up to eight random offsets are tried for a stretch with an RMS of at least 0.01; if
            // none has one, no music is placed there, but the time still moves on.
            for (int attempt = 0; attempt < 8 && rms < 0.01; ++attempt) {
                from = FramesOf(random_.Uniform(0, track.Seconds() - length));
                rms = RmsOf(track, from, FramesOf(length));
            }
            if (rms >= 0.01)
                plan_.Placements.push_back({&track, from, FramesOf(length), FramesOf(at), FramesOf(MusicFade), Wide(plan_.Channels, level / rms)});
            at += length - MusicFade;
        }
    }

    void PlaceEffects(const Scene& scene)
    {
        const auto place = [&](Effect effect, double at, double gain) {
            // The effect is made and kept, with its draws taken, even when it would run past the
            // scene's end and is not placed.
            plan_.Effects.push_back(MakeEffect(effect, random_));
            const Sound& sound = plan_.Effects.back();
            if (at + sound.Seconds() >= scene.End) return;
            const bool deep = effect == Effect::Thump || effect == Effect::Rumble;
            plan_.Placements.push_back({&sound, 0, sound.Frames(), FramesOf(at), ClipFade,
                                        Panned(plan_.Channels, gain, random_.Uniform(-0.8, 0.8), deep)});
        };
        switch (scene.Kind) {
        case SceneKind::Action:
            // Action: the first effect 0.5-3 s in, then log-uniform gaps of 0.4-4 s, each one of
            // the first four effects at 2-5 times the bed.
            for (double at = scene.Start + random_.Uniform(0.5, 3); at < scene.End; at += random_.LogUniform(0.4, 4))
                place(static_cast<Effect>(random_.Index(4)), at, scene.BedRms * random_.Uniform(2, 5));
            break;
        case SceneKind::Ambience:
            for (double at = scene.Start + random_.Uniform(2, 8); at < scene.End; at += random_.Uniform(4, 15))
                place(random_.Chance(0.5) ? Effect::Thump : Effect::Burst, at, scene.BedRms * random_.Uniform(1, 2.5));
            break;
        case SceneKind::Quiet:
            for (double at = scene.Start + random_.Uniform(5, 20); at < scene.End; at += random_.Uniform(10, 30))
                place(Effect::Thump, at, scene.BedRms * random_.Uniform(1, 2));
            break;
        case SceneKind::Music: break;
        }
    }

    // The pause before the next subtitle, as dialogue has them: mostly short, now and then long.
    double DrawGap(SceneKind kind)
    {
        switch (kind) {
        case SceneKind::Quiet:
        case SceneKind::Ambience: return random_.Chance(0.2) ? random_.LogUniform(2, 10) : random_.LogUniform(0.1, 2.5);
        case SceneKind::Music: return random_.LogUniform(0.5, 10);
        case SceneKind::Action: return random_.Chance(0.3) ? random_.LogUniform(2, 10) : random_.LogUniform(0.1, 3);
        }
        return 1;
    }

    // Joins the voice's clips with the pauses of syllables and words into a line from `at` of at
    // least `least` and at most `longest` seconds, and returns how long it is.
    double PlaceLine(const Voice& voice, double at, double least, double longest, const Routing& mix)
    {
        // All lengths are counted in frames from here on.
        const std::size_t limit = FramesOf(longest), shortest = FramesOf(least), start = FramesOf(at);
        std::size_t length = 0;
        while (length < limit) {
            // No pause before the first clip; otherwise a pause between words (a quarter of the
            // time, 0.15-0.25 s) or between syllables (0.02-0.09 s).
            const std::size_t pause = length == 0 ? 0 : FramesOf(random_.Chance(0.25) ? random_.Uniform(0.15, 0.25) : random_.Uniform(0.02, 0.09));
            const Sound* fitting = nullptr;
            // Up to eight random clips are tried for one that fits whole within the limit.
            for (int attempt = 0; attempt < 8 && !fitting; ++attempt) {
                const Sound& clip = voice.Clips[random_.Index(voice.Clips.size())];
                if (length + pause + clip.Frames() <= limit) fitting = &clip;
            }
            if (fitting) {
                plan_.Placements.push_back({fitting, 0, fitting->Frames(), start + length + pause, ClipFade, mix});
                length += pause + fitting->Frames();
                continue;
            }
            // A line already as long as `least` ends here rather than with a cut clip.
            if (length >= shortest) break;
            // No clip fits whole: the line goes on with the start of one, as a word cut short.
            const Sound& clip = voice.Clips[random_.Index(voice.Clips.size())];
            // The gap takes at most half the room left, so part of a clip always fits: with 1000
            // frames left and a 1500-frame pause, the gap is 500 and the clip is cut to at most
            // 500.
            const std::size_t gap = std::min(pause, (limit - length) / 2);
            const std::size_t frames = std::min(clip.Frames(), limit - length - gap);
            plan_.Placements.push_back({&clip, 0, frames, start + length + gap, ClipFade, mix});
            length += gap + frames;
        }
        // The length actually placed, which may fall short of `longest`.
        return SecondsOf(length);
    }

    void PlaceDialogue()
    {
        std::vector<std::size_t> people(sources_.Voices.size());
        std::iota(people.begin(), people.end(), 0);
        // Shuffles the voice indices; the first CastSize become the cast and the rest the extras.
        for (std::size_t i = 0; i + 1 < people.size(); ++i) std::swap(people[i], people[i + random_.Index(people.size() - i)]);
        // At least one extra is needed for PlaceBackgroundVoices' draws.
        if (people.size() <= CastSize) throw std::runtime_error("too few voices for a cast and extras");
        std::vector<double> castLevels(CastSize);
        for (double& level : castLevels) level = random_.Uniform(-3, 3);

        struct Line {
            std::size_t Cue, Speaker, Scene;
        };
        std::vector<Line> lines;
        for (std::size_t s = 0; s < plan_.Scenes.size(); ++s) {
            const Scene& scene = plan_.Scenes[s];
            // Two or three speakers a scene, taken in turn from a random cast member onward,
            // wrapping around the cast.
            const std::size_t speakers = 2 + random_.Index(2), first = random_.Index(CastSize);
            std::size_t speaker = 0;
            for (double at = scene.Start + random_.Uniform(0.5, 4);;) {
                const double length = random_.LogUniform(1, 7);
                // Cues of 1-7 s; a scene's cues stop once one would end within 0.3 s of its end.
                if (at + length > scene.End - 0.3) break;
                plan_.Cues.push_back({Millisecond(at), Millisecond(at + length), true});
                // Turns pass to the next speaker, or a quarter of the time to the one after; with
                // two speakers, that skip lands on the same speaker again.
                speaker = (speaker + 1 + (random_.Chance(0.25) ? 1 : 0)) % speakers;
                lines.push_back({plan_.Cues.size() - 1, (first + speaker) % CastSize, s});
                at += length + DrawGap(scene.Kind);
            }
        }
        std::vector<std::size_t> order(plan_.Cues.size());
        std::iota(order.begin(), order.end(), 0);
        // 12-18 % of the cues, picked by a partial shuffle, stay cues with no voice under them:
        // 100 cues and a draw of 0.15 leave 15 silent.
        const auto silent = static_cast<std::size_t>(std::lround(random_.Uniform(0.12, 0.18) * static_cast<double>(order.size())));
        for (std::size_t i = 0; i < silent; ++i) {
            std::swap(order[i], order[i + random_.Index(order.size() - i)]);
            plan_.Cues[order[i]].Spoken = false;
        }

        for (const Line& line : lines) {
            const Cue& cue = plan_.Cues[line.Cue];
            if (!cue.Spoken) continue;
            const Scene& scene = plan_.Scenes[line.Scene];
            // The scene's ratio recovered from its bed: a bed of 0.01 gives 20 dB.
            const double snrOfScene = 20 * std::log10(DialogueRms / scene.BedRms);
            const double snr = std::clamp(snrOfScene + castLevels[line.Speaker] + random_.Uniform(-1.5, 1.5), LeastSnr, MostSnr);
            const double lead = random_.Uniform(0, 0.3), room = cue.End - cue.Start - lead;
            const double longest = std::clamp(random_.Uniform(0.55, 0.95) * room, ShortestLine, std::min(LongestLine, room));
            const double start = cue.Start + lead;
            const double length = PlaceLine(sources_.Voices[people[line.Speaker]], start, ShortestLine, longest,
                                            Centre(plan_.Channels, DialogueRms * Decibels(snr - snrOfScene)));
            // Dialogue spans are marked true; extras' spans (below) false.
            plan_.Speech.push_back({start, start + length, true});
        }
        PlaceBackgroundVoices(people);
        // Extras' spans are appended after all the dialogue, so the spans are sorted by start
        // again.
        std::sort(plan_.Speech.begin(), plan_.Speech.end(), [](const SpeechSpan& a, const SpeechSpan& b) { return a.Start < b.Start; });
    }

    // Voices of extras in the longer pauses between subtitles, 6-12 dB under the dialogue.
    void PlaceBackgroundVoices(const std::vector<std::size_t>& people)
    {
        // Cues were added scene by scene, so one index walks them across all scenes in order.
        std::size_t next = 0;
        for (const Scene& scene : plan_.Scenes) {
            double free = scene.Start;
            for (;; ++next) {
                const bool inScene = next < plan_.Cues.size() && plan_.Cues[next].Start < scene.End;
                const double until = inScene ? plan_.Cues[next].Start : scene.End;
                const double gap = until - free;
                const double chance = scene.Kind == SceneKind::Ambience ? 0.5 : scene.Kind == SceneKind::Action ? 0.35 : scene.Kind == SceneKind::Music ? 0.2 : 0.1;
                // Only gaps of 2.5 s or more; each line is 0.7 s to the gap less a second (2.5 s
                // at most), with at least 0.4 s clear at both ends: a 3 s gap gives a line of
                // 0.7-2 s.
                if (gap >= 2.5 && random_.Chance(chance)) {
                    const double length = random_.Uniform(ShortestLine, std::min(2.5, gap - 1.0));
                    const double at = free + random_.Uniform(0.4, gap - length - 0.4);
                    // An extra, never one of the cast.
                    const Voice& voice = sources_.Voices[people[CastSize + random_.Index(people.size() - CastSize)]];
                    const double gain = DialogueRms * Decibels(-random_.Uniform(6, 12));
                    // In 5.1 extras are on the centre like the dialogue; in stereo they are panned
                    // within 0.7 of the middle.
                    const Routing mix = plan_.Channels == 6 ? Centre(6, gain) : Panned(2, gain, random_.Uniform(-0.7, 0.7), false);
                    const double heard = PlaceLine(voice, at, ShortestLine, length, mix);
                    plan_.Speech.push_back({at, at + heard, false});
                }
                // The loop breaks before next moves on, so a cue beyond this scene is where the
                // next scene starts.
                if (!inScene) break;
                free = plan_.Cues[next].End;
            }
        }
    }

    // Placements point into these sources, so they must outlive the plan.
    const SoundSources& sources_;
    Random random_;
    FilmPlan plan_;
};

}  // namespace

const char* NameOf(SceneKind kind)
{
    switch (kind) {
    case SceneKind::Quiet: return "quiet";
    case SceneKind::Ambience: return "ambience";
    case SceneKind::Music: return "music";
    case SceneKind::Action: return "action";
    }
    return "?";
}

FilmPlan PlanFilm(const SoundSources& sources, std::uint32_t seed, double seconds, int channels, bool speech)
{
    // Any other channel count is refused before any draw is made.
    if (channels != 2 && channels != MaxChannels) throw std::runtime_error("a film has 2 or 6 channels");
    return Planner(sources, seed, channels).Make(seconds, speech);
}

}  // namespace cuesmith::realistic
