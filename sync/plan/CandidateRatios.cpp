/*
 * Builds the frame-rate ratios to try, deduplicated in first-seen order so that earlier ones win
 * ties.
 */
#include "sync/plan/CandidateRatios.h"

#include <algorithm>
#include <utility>

namespace cuesmith {

std::vector<PositiveFraction> CandidateRatios(const FrameRate& film, const std::optional<FrameRate>& header)
{
    std::vector<PositiveFraction> ratios;
    // An empty ratio from Over, one too large to hold, is skipped. A repeat is dropped, so a ratio
    // first added from the header keeps its place.
    const auto add = [&ratios](const std::optional<PositiveFraction>& ratio) {
        if (ratio && std::find(ratios.begin(), ratios.end(), *ratio) == ratios.end()) ratios.push_back(*ratio);
    };
    if (header) add(film.Over(*header));
    add(PositiveFraction{});
    const FrameRate pal{25, 1}, cinema{24, 1}, ntscFilm{24000, 1001}, ntscVideo{30000, 1001};
    const std::pair<FrameRate, FrameRate> wrongRates[] = {{pal, ntscFilm}, {cinema, ntscFilm}, {ntscVideo, ntscFilm},
                                                         {pal, cinema}, {pal, ntscVideo}, {cinema, ntscVideo}};
    // Each pair adds both directions, such as 25 over 24000/1001 and its inverse.
    for (const auto& [a, b] : wrongRates) {
        add(a.Over(b));
        add(b.Over(a));
    }
    return ratios;
}

}  // namespace cuesmith
