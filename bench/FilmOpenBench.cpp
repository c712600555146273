// What opening a film costs: FilmSound's probing of its streams, its picture's included. Prints,
// for the film given, the median time of a few openings and the process's peak resident memory
// after them; run by film_open.sh, never as a test.
#include "sync/film/FilmSound.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: film_open_bench FILM\n");
        return 2;
    }
    try {
        std::vector<double> seconds;
        for (int round = 0; round < 5; ++round) {
            const auto start = std::chrono::steady_clock::now();
            const cuesmith::FilmSound sound(argv[1]);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(seconds.begin(), seconds.end());
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("open %.3f s (median of %zu), peak %.1f MiB\n", seconds[seconds.size() / 2], seconds.size(),
                    static_cast<double>(usage.ru_maxrss) / 1024);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", argv[1], failure.what());
        return 1;
    }
    return 0;
}
