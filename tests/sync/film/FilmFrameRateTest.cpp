// The video's frame rate from FFmpeg's two views of it: the rate its frames are shown at, and their
// average; standard rates exactly, a variable rate's average, and fractions the retiming can hold.
#include "sync/film/FilmFrameRate.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace cuesmith {
namespace {

// A view as FFmpeg's AVRational states it.
struct View {
    int Numerator = 0;
    int Denominator = 0;

    std::optional<PositiveFraction> Known() const { return KnownRate(Numerator, Denominator); }
};

constexpr View Unknown{0, 0};

struct RateCase {
    View Guessed;
    View Average;
    std::optional<PositiveFraction> Rate;  // none: no rate at all
    bool Variable = false;

    friend std::ostream& operator<<(std::ostream& out, const RateCase& c)
    {
        return out << c.Guessed.Numerator << "/" << c.Guessed.Denominator << " averaging " << c.Average.Numerator << "/"
                   << c.Average.Denominator;
    }
};

class FilmFrameRateOf : public testing::TestWithParam<RateCase> {};

TEST_P(FilmFrameRateOf, IsTheRateTheFramesAreShownAt)
{
    const RateCase& c = GetParam();
    const std::optional<FilmFrameRate> chosen = ChooseFilmFrameRate(c.Guessed.Known(), c.Average.Known());
    ASSERT_EQ(chosen.has_value(), c.Rate.has_value());
    if (!c.Rate) return;
    // Exactly the fraction, not only its value: the retiming's ratios are made of its sides.
    EXPECT_EQ(chosen->Rate.Numerator(), c.Rate->Numerator());
    EXPECT_EQ(chosen->Rate.Denominator(), c.Rate->Denominator());
    EXPECT_EQ(chosen->Variable, c.Variable);
}

INSTANTIATE_TEST_SUITE_P(
    Views, FilmFrameRateOf,
    testing::Values(
        // Constant rates, as containers state them.
        RateCase{{25, 1}, {25, 1}, PositiveFraction{25, 1}},
        RateCase{{24000, 1001}, {24000, 1001}, PositiveFraction{24000, 1001}},
        // An MP4 with a 90 kHz video time scale: the average is the standard rate only nearly.
        RateCase{{24000, 1001}, {49005000, 2043917}, PositiveFraction{24000, 1001}},
        // Decimal rates within 0.1 % of a standard one are that one; 24 and 24000/1001 are 0.1 % apart.
        RateCase{{2997, 125}, Unknown, PositiveFraction{24000, 1001}},
        RateCase{{24, 1}, Unknown, PositiveFraction{24, 1}},
        RateCase{{1251, 50}, Unknown, PositiveFraction{25, 1}},
        RateCase{{11988, 100}, {11988, 100}, PositiveFraction{120000, 1001}},
        // Other rates are kept, to fractions of sides up to 100000.
        RateCase{{2503, 100}, Unknown, PositiveFraction{2503, 100}},
        RateCase{{25, 2}, {25, 2}, PositiveFraction{25, 2}},
        RateCase{{15, 1}, Unknown, PositiveFraction{15, 1}},
        RateCase{{90000, 1}, Unknown, PositiveFraction{90000, 1}},
        RateCase{{1, 200001}, Unknown, PositiveFraction{1, MaximumRateSide}},
        RateCase{{1, 2000000}, Unknown, PositiveFraction{1, MaximumRateSide}},
        // One view alone.
        RateCase{Unknown, {30000, 1001}, PositiveFraction{30000, 1001}},
        RateCase{{0, 1}, {50, 1}, PositiveFraction{50, 1}},
        RateCase{Unknown, Unknown, std::nullopt},
        RateCase{{-25, 1}, {25, 0}, std::nullopt},
        // Frames of variable rate: their average, snapped like any other.
        RateCase{{25, 1}, {91, 2}, PositiveFraction{91, 2}, true},
        RateCase{{120, 1}, {29970, 1000}, PositiveFraction{30000, 1001}, true},
        RateCase{{60, 1}, {24, 1}, PositiveFraction{24, 1}, true}));

TEST(FilmFrameRate, KeepsAnOtherRateNearlyInSmallerSides)
{
    const PositiveFraction average{1234567, 50000};  // 24.69134, 3 % from 25
    const std::optional<FilmFrameRate> chosen = ChooseFilmFrameRate(std::nullopt, average);
    ASSERT_TRUE(chosen);
    EXPECT_LE(chosen->Rate.Numerator(), MaximumRateSide);
    EXPECT_LE(chosen->Rate.Denominator(), MaximumRateSide);
    EXPECT_NEAR(chosen->Rate.Value() / average.Value(), 1, 1e-8);
}

}  // namespace
}  // namespace cuesmith
