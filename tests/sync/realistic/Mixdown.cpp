/*
 * Renders a FilmPlan to interleaved 16-bit PCM one second at a time. For each frame, BedLevels
 * gives the current scene's tone and murmur levels, blended across boundaries, and these scale
 * noise that mixes shared generators with per-channel ones. Every placement overlapping the block
 * is then added through its routing, faded at its ends, and each sample goes through a soft-knee
 * limiter before it is rounded to int16 and written. An index moves only forward over the
 * placements, so they must be sorted by At, and the times given to BedLevels only rise.
 */
#include "tests/sync/realistic/Mixdown.h"

#include "tests/sync/realistic/Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace cuesmith::realistic {

namespace {

// One second of frames per block.
constexpr std::size_t BlockFrames = SampleRate;
// Beds change over a second around a scene's boundary.
constexpr double SceneRamp = 1.0;
// About -2 dBFS; samples at or below it pass unchanged.
constexpr float KneeLevel = 0.8F;

// A generator's scale to RMS 1, measured on ten seconds of a copy of it.
template <typename Generator>
float ScaleOf(Generator generator)
{
    double sum = 0;
    const std::size_t frames = 10 * SampleRate;
    for (std::size_t i = 0; i < frames; ++i) {
        const double sample = generator.Next();
        sum += sample * sample;
    }
    // The inverse of the measured RMS, so multiplying the generator's output by it gives RMS 1.
    return static_cast<float>(1 / std::sqrt(sum / static_cast<double>(frames)));
}

float Limited(float sample)
{
    const float size = std::abs(sample);
    if (size <= KneeLevel) return sample;
    // The excess over the knee is squeezed by tanh into the remaining 0.2, so the output stays
    // below 1 and meets the straight line at the knee with slope 1; 1.0 becomes 0.8 + 0.2 *
    // tanh(1), about 0.952.
    const float limited = KneeLevel + (1 - KneeLevel) * std::tanh((size - KneeLevel) / (1 - KneeLevel));
    return std::copysign(limited, sample);
}

// The beds' levels at every moment: each scene's, blended into the next over SceneRamp.
class BedLevels {
public:
    // Keeps a reference, so the scenes must outlive it; At also needs at least one scene.
    explicit BedLevels(const std::vector<Scene>& scenes) : scenes_(scenes) {}

    // t never goes back.
    void At(double t, double& tone, double& murmur)
    {
        while (scene_ + 1 < scenes_.size() && t >= scenes_[scene_].End) ++scene_;
        const Scene& here = scenes_[scene_];
        const Scene* other = nullptr;
        double share = 0;
        // Half a ramp after a scene's start, the level blends toward the previous scene: share is
        // 0.5 at the boundary and 0 at Start + 0.5 s; at Start + 0.25, share is 0.25, so 75 % this
        // scene and 25 % the last. Both sides give 0.5 at the boundary, so the level has no jump.
        if (scene_ > 0 && t < here.Start + SceneRamp / 2)
            other = &scenes_[scene_ - 1], share = 0.5 - (t - here.Start) / SceneRamp;
        else if (scene_ + 1 < scenes_.size() && t > here.End - SceneRamp / 2)
            other = &scenes_[scene_ + 1], share = 0.5 - (here.End - t) / SceneRamp;
        tone = here.ToneRms, murmur = here.MurmurRms;
        if (other) {
            tone += share * (other->ToneRms - here.ToneRms);
            murmur += share * (other->MurmurRms - here.MurmurRms);
        }
    }

private:
    const std::vector<Scene>& scenes_;
    std::size_t scene_ = 0;
};

// The gain of a placement's frame i: faded in and out over its Fade frames.
float FadeAt(const Placement& placement, std::size_t i)
{
    // The fade is capped at half the length so the fade in and fade out never overlap.
    const std::size_t fade = std::min(placement.Fade, placement.Frames / 2);
    if (fade == 0) return 1;
    // edge is the distance to the nearer end: with Frames 100 and Fade 10, frame 3 gets 0.3 and
    // frame 97 gets 0.2.
    const std::size_t edge = std::min(i, placement.Frames - 1 - i);
    return edge >= fade ? 1.0F : static_cast<float>(edge) / static_cast<float>(fade);
}

void AddPlacement(const Placement& placement, std::size_t blockStart, std::size_t blockFrames, int channels, std::vector<float>& block)
{
    const Sound& source = *placement.Source;
    const auto sourceChannels = static_cast<std::size_t>(source.Channels);
    // Clips the placement to the block's frames [blockStart, blockStart + blockFrames).
    const std::size_t first = std::max(blockStart, placement.At);
    const std::size_t last = std::min(blockStart + blockFrames, placement.At + placement.Frames);
    for (std::size_t frame = first; frame < last; ++frame) {
        const std::size_t i = frame - placement.At;
        const float gain = FadeAt(placement, i);
        const float* in = &source.Samples[(placement.From + i) * sourceChannels];
        // A mono source feeds the same sample to both columns of the routing.
        const float left = in[0] * gain, right = (sourceChannels == 2 ? in[1] : in[0]) * gain;
        float* out = &block[(frame - blockStart) * static_cast<std::size_t>(channels)];
        // Each film channel c gets Mix[c][0] of the left sample plus Mix[c][1] of the right.
        for (int c = 0; c < channels; ++c) out[c] += placement.Mix[static_cast<std::size_t>(c)][0] * left + placement.Mix[static_cast<std::size_t>(c)][1] * right;
    }
}

}  // namespace

void WriteMix(const FilmPlan& plan, std::uint32_t seed, std::FILE* out)
{
    const int channels = plan.Channels;
    // Each channel's tone and murmur share most of their sound, as a room's do in every speaker.
    RoomTone sharedTone(seed + 1);
    Murmur sharedMurmur(seed + 2);
    std::vector<RoomTone> ownTones;
    std::vector<Murmur> ownMurmurs;
    for (int c = 0; c < channels; ++c) {
        // Each channel's own generators take seeds apart from the shared ones (+1, +2), so their
        // noise differs.
        ownTones.emplace_back(seed + 10 + static_cast<std::uint32_t>(c));
        ownMurmurs.emplace_back(seed + 20 + static_cast<std::uint32_t>(c));
    }
    // Fresh generators with the shared ones' seeds measure the scale. Mixing independent equal-RMS
    // signals at 0.8 and 0.6 keeps that RMS because 0.64 + 0.36 = 1, and channels correlate by
    // 0.64.
    const float toneScale = ScaleOf(RoomTone(seed + 1)), murmurScale = ScaleOf(Murmur(seed + 2));
    // The centre and LFE of 5.1 carry less of the room and none of the crowd.
    const auto roomShare = [&](int c) { return channels == 6 && (c == 2 || c == 3) ? 0.5F : 1.0F; };
    const auto crowdShare = [&](int c) { return channels == 6 && (c == 2 || c == 3) ? 0.0F : 1.0F; };

    BedLevels levels(plan.Scenes);
    std::vector<float> block;
    std::vector<std::int16_t> pcm;
    std::vector<const Placement*> active;
    std::size_t next = 0;
    for (std::size_t start = 0; start < plan.Frames; start += BlockFrames) {
        // The last block is shorter when the film is not a whole number of seconds.
        const std::size_t frames = std::min(BlockFrames, plan.Frames - start);
        block.assign(frames * static_cast<std::size_t>(channels), 0.0F);
        for (std::size_t i = 0; i < frames; ++i) {
            double tone = 0, murmur = 0;
            levels.At(SecondsOf(start + i), tone, murmur);
            const float sharedT = sharedTone.Next(), sharedM = sharedMurmur.Next();
            for (int c = 0; c < channels; ++c) {
                const auto k = static_cast<std::size_t>(c);
                const float t = (0.8F * sharedT + 0.6F * ownTones[k].Next()) * toneScale;
                const float m = (0.8F * sharedM + 0.6F * ownMurmurs[k].Next()) * murmurScale;
                block[i * static_cast<std::size_t>(channels) + k] += static_cast<float>(tone) * roomShare(c) * t + static_cast<float>(murmur) * crowdShare(c) * m;
            }
        }
        while (next < plan.Placements.size() && plan.Placements[next].At < start + frames) active.push_back(&plan.Placements[next++]);
        // Drops placements that ended before this block starts; those still playing stay for the
        // next block.
        std::erase_if(active, [&](const Placement* p) { return p->At + p->Frames <= start; });
        for (const Placement* placement : active) AddPlacement(*placement, start, frames, channels, block);

        pcm.resize(block.size());
        // The limiter keeps each sample below 1, so the scaled value fits in int16.
        for (std::size_t i = 0; i < block.size(); ++i) pcm[i] = static_cast<std::int16_t>(std::lround(Limited(block[i]) * 32767.0F));
        // Raw PCM is little-endian; so is every machine these films are made on.
        if (std::fwrite(pcm.data(), sizeof(std::int16_t), pcm.size(), out) != pcm.size()) throw std::runtime_error("cannot write the sound");
    }
    // Flushes so the whole mix has reached the stream when the function returns.
    std::fflush(out);
}

}  // namespace cuesmith::realistic
