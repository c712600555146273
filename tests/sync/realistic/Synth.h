#pragma once

#include "tests/sync/realistic/Random.h"
#include "tests/sync/realistic/Sound.h"

namespace cuesmith::realistic {

// The effects of action and everyday scenes, mono, peak about 1.
enum class Effect { Thump, Crash, Burst, Rumble };
Sound MakeEffect(Effect effect, Random& random);

// A room's tone: noise falling off towards the treble as pink noise does, with a faint mains hum;
// one sample at a time, so that a film's tone runs on without seams.
class RoomTone {
public:
    explicit RoomTone(std::uint32_t seed) : random_(seed) {}
    float Next();

private:
    Random random_;
    float b0_ = 0, b1_ = 0, b2_ = 0, lowPass_ = 0;
    double phase_ = 0;
};

// Far chatter of a crowd: noise in the speech band whose loudness swells and falls every second or
// two.
class Murmur {
public:
    explicit Murmur(std::uint32_t seed) : random_(seed) {}
    float Next();

private:
    Random random_;
    float highPass_ = 0, lowPass_ = 0, lastInput_ = 0;
    double swell_ = 0, swellRate_ = 0.6, swellPhase_ = 0;
};

}  // namespace cuesmith::realistic
