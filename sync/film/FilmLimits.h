#pragma once

namespace cuesmith {

// The longest film that is read: its declared length, its sound's timestamps and so what its sound
// may cost are bounded by it; past it, timestamps are taken for damage or a hostile file.
inline constexpr int LongestFilmHours = 12;
// Sound beyond these is no film's: the highest rate in use is 384 kHz, the most channels 24 (22.2).
inline constexpr int MaximumSoundRate = 768000;
inline constexpr int MaximumSoundChannels = 64;

}  // namespace cuesmith
