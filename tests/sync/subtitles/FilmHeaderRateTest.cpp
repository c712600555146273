// A film's video rate as the rate that subtitles are re-timed to: only one that a frame-rate header
// line can hold.
#include "sync/subtitles/FilmHeaderRate.h"

#include "sync/SyncErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace cuesmith {
namespace {

TEST(FilmHeaderRate, TakesTheRatesAHeaderLineHolds)
{
    EXPECT_EQ(FilmHeaderRate({24000, 1001}), (FrameRate{24000, 1001}));
    EXPECT_EQ(FilmHeaderRate({50, 2}), (FrameRate{25, 1}));
    EXPECT_EQ(FilmHeaderRate({1000, 1}), (FrameRate{1000, 1}));
    EXPECT_EQ(FilmHeaderRate({1, 100000}), (FrameRate{1, 100000}));
}

TEST(FilmHeaderRate, RefusesOthersNamingTheRate)
{
    const struct {
        PositiveFraction rate;
        std::string message;
    } cases[] = {
        {{90000, 1}, "has a video frame rate of 90000 frames a second, more than a frame-rate header line holds (1000)"},
        {{100001, 100}, "has a video frame rate of 100001/100 frames a second, more than a frame-rate header line holds (1000)"},
    };
    for (const auto& c : cases) {
        try {
            FilmHeaderRate(c.rate);
            ADD_FAILURE() << c.message;
        } catch (const EFilmError& refusal) {
            EXPECT_EQ(refusal.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace cuesmith
