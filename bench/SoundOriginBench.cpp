// Where a film's sound is heard against where it was put: decodes the film with FilmSound and prints
// how many milliseconds later than in the reference (raw mono s16le at the speech rate, timed from
// the film's start) its sound comes, the lag within 100 ms either way that matches best, to a
// sixteenth of a millisecond; run by sound_origin.sh, never as a test.
//   sound_origin_bench REFERENCE FILM
//   sound_origin_bench rate          the speech rate, in samples a second, for making the reference
#include "sync/film/FilmSound.h"
#include "sync/film/SpeechSound.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

using namespace cuesmith;

std::vector<std::int16_t> ReadRaw(const char* file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(std::string("cannot read ") + file);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), {}};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
}

double Correlation(const std::vector<std::int16_t>& reference, const std::vector<std::int16_t>& heard, std::int64_t lag)
{
    double sum = 0;
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const auto j = static_cast<std::int64_t>(i) + lag;
        if (j >= 0 && j < static_cast<std::int64_t>(heard.size()))
            sum += static_cast<double>(reference[i]) * heard[static_cast<std::size_t>(j)];
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "rate") {
        std::printf("%d\n", SpeechSampleRate);
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound_origin_bench REFERENCE FILM | sound_origin_bench rate\n");
        return 2;
    }
    try {
        const std::vector<std::int16_t> reference = ReadRaw(argv[1]);
        FilmSound sound(argv[2]);
        std::vector<std::int16_t> heard;
        sound.Decode([&](std::span<const std::int16_t> chunk) { heard.insert(heard.end(), chunk.begin(), chunk.end()); }, {});
        constexpr std::int64_t Reach = SpeechSampleRate / 10;
        std::vector<double> scores;
        for (std::int64_t lag = -Reach; lag <= Reach; ++lag) scores.push_back(Correlation(reference, heard, lag));
        const auto best = static_cast<std::size_t>(std::max_element(scores.begin(), scores.end()) - scores.begin());
        // The top of a parabola through the best lag and its neighbours.
        double fraction = 0;
        if (best > 0 && best + 1 < scores.size()) {
            const double left = scores[best - 1], middle = scores[best], right = scores[best + 1];
            fraction = 0.5 * (left - right) / (left - 2 * middle + right);
        }
        const double lag = static_cast<double>(static_cast<std::int64_t>(best) - Reach) + fraction;
        std::printf("%+.2f ms\n", 1000 * lag / SpeechSampleRate);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "sound_origin_bench: %s\n", failure.what());
        return 1;
    }
}
