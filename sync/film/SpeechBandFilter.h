#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace cuesmith {

// What the speech detector hears of a film's sound: the low end cut away and the level lowered.
// WebRTC's detector was made for telephone speech; a film's music, rumble and effects carry most of
// their energy below the voice, and at a film's level the detector calls much of them speech.
// Measured on the realistic test films (five films of 22-36 min and one of 2 h, with the truth of
// their speech; recall of the spoken steps, false speech of the steps without a voice, and the phi
// coefficient with the subtitles shown at the right offset, which is what the alignment sees), with
// VoiceDecisions' pause bridging:
//   untouched                      recall 0.76, false speech 0.150, phi 0.325
//   high-pass at 250 Hz            recall 0.77, false speech 0.056, phi 0.354
//   and the level 10 dB lower      recall 0.75, false speech 0.033, phi 0.372 (music-only film 0.01)
// Twice as loud gave false speech 0.135; 16 dB lower lost recall (0.65). Those at 16 kHz, with the
// detector as it then was; as it is now, the means of the films with speech were at 16 kHz recall
// 0.78, false speech 0.053, phi 0.419 (music-only 0.01), and are at 8 kHz recall 0.78, false speech
// 0.056, phi 0.418 (music-only 0.00). At 8 kHz the filter costs 4.1 ns a sample, 3 % of one core's
// sync.
class SpeechBandFilter {
public:
    SpeechBandFilter();

    // Filters samples into out, which is as long; keeps its state from one call to the next.
    void Filter(std::span<const std::int16_t> samples, std::span<std::int16_t> out);

private:
    // The state of a second-order high-pass section in direct form I: its last two inputs and
    // outputs.
    struct Section {
        double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    };
    // Two Butterworth sections of the same poles: a fourth-order high-pass, 24 dB an octave below
    // the cut. A high-pass section's numerator is a gain times 1 - 2/z + 1/z^2; the first's gain
    // carries the level too.
    std::array<Section, 2> sections_;
    double firstGain_ = 1, secondGain_ = 1, a1_ = 0, a2_ = 0;
};

}  // namespace cuesmith
