/*
 * Loads voice and music sources from raw 16-bit little-endian PCM files in sorted name order, so a
 * folder always gives the same sources and, for a seed, the same films. CutToVoice measures each
 * voice clip's RMS in 10 ms frames, trims quiet frames from both ends and normalises what remains.
 * Clips that come out empty are dropped, and so is any voice left with none. Music is read as
 * stereo and kept whole.
 */
#include "tests/sync/realistic/SoundSources.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace cuesmith::realistic {

namespace fs = std::filesystem;

namespace {

// 240 frames, 10 ms at 24 kHz.
constexpr std::size_t FrameLength = SampleRate / 100;
// Below this a frame is not sound at all, whatever the clip's loudest frame (-60 dBFS).
constexpr double SilenceFloor = 0.001;
// 10^(-35/20), about 0.0178.
constexpr double VoicedRange = 0.0178;  // -35 dB

Sound ReadRaw(const fs::path& file, int channels)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // Two bytes per sample; an odd last byte is ignored.
    Sound sound{channels, std::vector<float>(bytes.size() / 2)};
    for (std::size_t i = 0; i < sound.Samples.size(); ++i) {
        const auto low = static_cast<std::uint8_t>(bytes[2 * i]);
        const auto high = static_cast<std::uint8_t>(bytes[2 * i + 1]);
        // Dividing by 32768 maps -32768 to exactly -1.
        sound.Samples[i] = static_cast<float>(static_cast<std::int16_t>(low | (high << 8))) / 32768.0F;
    }
    // Drops an incomplete last frame so Samples holds whole frames, as Frames() assumes.
    sound.Samples.resize(sound.Frames() * static_cast<std::size_t>(channels));
    return sound;
}

std::vector<fs::path> SortedEntries(const fs::path& folder)
{
    if (!fs::is_directory(folder)) throw std::runtime_error("no folder " + folder.string());
    std::vector<fs::path> entries{fs::directory_iterator(folder), fs::directory_iterator()};
    std::sort(entries.begin(), entries.end());
    // Throws on an empty folder as well as a missing one.
    if (entries.empty()) throw std::runtime_error("empty folder " + folder.string());
    return entries;
}

}  // namespace

double RmsOf(const Sound& sound, std::size_t from, std::size_t count)
{
    const auto channels = static_cast<std::size_t>(sound.Channels);
    const std::size_t first = from * channels;
    // Counts past the end of the sound are clamped, so a range running off the end measures only
    // what exists.
    const std::size_t last = std::min(sound.Samples.size(), (from + count) * channels);
    if (last <= first) return 0;
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) sum += static_cast<double>(sound.Samples[i]) * sound.Samples[i];
    return std::sqrt(sum / static_cast<double>(last - first));
}

Sound CutToVoice(const Sound& clip)
{
    // An incomplete last 10 ms frame is never measured and never part of the cut.
    const std::size_t frames = clip.Frames() / FrameLength;
    std::vector<double> levels(frames);
    for (std::size_t f = 0; f < frames; ++f) levels[f] = RmsOf(clip, f * FrameLength, FrameLength);
    const double loudest = frames ? *std::max_element(levels.begin(), levels.end()) : 0;
    // The bar is the higher of -60 dBFS and 35 dB under the loudest frame: a loudest frame of 0.2
    // gives 0.00356.
    const double bar = std::max(SilenceFloor, loudest * VoicedRange);
    const auto voiced = [&](double level) { return level >= bar; };
    const auto first = std::find_if(levels.begin(), levels.end(), voiced);
    if (first == levels.end()) return {};
    // base() of the reverse iterator points one past the last voiced frame, making [first, last)
    // half-open.
    const auto last = std::find_if(levels.rbegin(), levels.rend(), voiced).base();
    double sum = 0;
    std::size_t count = 0;
    for (auto level = first; level != last; ++level)
        if (voiced(*level)) sum += *level * *level, ++count;
    // Each frame level is an RMS, so their mean square is the mean square of the voiced frames,
    // and its inverse root brings them to RMS 1.
    const auto scale = static_cast<float>(1 / std::sqrt(sum / static_cast<double>(count)));
    const auto begin = static_cast<std::size_t>(first - levels.begin()) * FrameLength;
    const auto end = static_cast<std::size_t>(last - levels.begin()) * FrameLength;
    Sound cut{1, {clip.Samples.begin() + static_cast<std::ptrdiff_t>(begin), clip.Samples.begin() + static_cast<std::ptrdiff_t>(end)}};
    for (float& sample : cut.Samples) sample *= scale;
    return cut;
}

SoundSources LoadSources(const fs::path& folder)
{
    SoundSources sources;
    for (const fs::path& person : SortedEntries(folder / "voices")) {
        Voice voice{person.filename().string(), {}};
        for (const fs::path& file : SortedEntries(person)) {
            // Voice clips are read as mono.
            Sound clip = CutToVoice(ReadRaw(file, 1));
            if (clip.Frames() > 0) voice.Clips.push_back(std::move(clip));
        }
        if (!voice.Clips.empty()) sources.Voices.push_back(std::move(voice));
    }
    for (const fs::path& file : SortedEntries(folder / "music")) sources.Music.push_back(ReadRaw(file, 2));
    return sources;
}

}  // namespace cuesmith::realistic
