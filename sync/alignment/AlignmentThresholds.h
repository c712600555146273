#pragma once

#include <cstdint>

namespace cuesmith {

// The top of a peak: the offsets around it whose scores are within this share of its score; its
// flanks are followed from there to twice as far down (SpanScores), where they are straight: met
// with the peak's level, they give the plateau that the cues' leads and lingers make, without the
// width that the flanks' slope adds. Calibrated with the detector's ends held (VoiceDecisions) on
// the realistic test films (subtitles that appear 0-300 ms before their speech and stay after it)
// and the espeak films (subtitles that are the sentences' own spans): in sync, three quarters of the
// plateau put the realistic films' cues -10 to +22 ms from their truth at 0.15 (89 of 89 good
// inputs within a frame, 0 of 14 wrong accepted), -65 to +12 ms at 0.05 (76 of 89), -17 to +12 ms
// at 0.1; three quarters of the top itself at 0.05, -27 to +25 ms (86 of 89), but 33-43 ms late on
// the espeak films, whose plateau's middle at 0.15 is within 5 ms of theirs (the 5.1 film's, -10).
inline constexpr double PeakTopShare = 0.15;

// The widest plateau (in 10 ms steps) that the detector's blur of the speech's ends makes for cues
// that are the speech's own spans: 5-7 steps on the espeak films (16 on the 5.1 film's centre),
// against 45-61 for the realistic films' subtitles. Up to this the cues belong in its middle,
// beyond twice this three quarters across it.
inline constexpr std::int64_t BlurredPlateauSteps = 10;

// Offsets nearer a ratio's best one than this lie on the slope of its peak (a cue still overlaps the
// same sentence), so the next best match of the ratio is sought farther away.
inline constexpr double PeakWidthSeconds = 2;

// Scores within this of the best one are a tie that the caller's order of preference breaks: on the
// tests' 90-second films, ratios a thousandth apart score within 0.006 of each other.
inline constexpr double PreferenceTolerance = 0.01;

// A ratio other than 1 is chosen only when its score beats ratio 1's by more than this many of
// ratio 1's Spreads, so that subtitles made for the film's rate are never stretched by the noise of
// the detection. Calibrated on made-up films of 22, 40 and 120 minutes heard as real ones are
// (43-59 % of the speech missed, 5-24 % of music and action called speech; 12 seeds each, whole
// and half films): made for the film's rate, the best other ratio beat 1 by at most 0.08 Spreads
// (whole films: never); made for 24 on a film of 24000/1001, the right ratio beat 1 by 0.98-2.32
// on 22 minutes, 4.2-6.5 on 40 and 21-28 on 120, and 25 against 24000/1001 by 9 and more. On the
// films of real voices (22 minutes to 2 hours), 24, 25 and 24000/1001 against each other were all
// found, and every input made for the film's rate kept ratio 1.
inline constexpr double StretchSignificance = 0.5;

}  // namespace cuesmith
