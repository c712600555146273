#include "sync/plan/CandidateRatios.h"

#include "conversion/retiming/ExactQuotient.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace cuesmith {

std::vector<Fraction> CandidateRatios(const FrameRate& film, const std::optional<FrameRate>& header)
{
    std::vector<Fraction> ratios;
    const auto add = [&ratios](const UInt128 numerator, const UInt128 denominator) {
        if (numerator > INT64_MAX || denominator > INT64_MAX) return;
        const Fraction ratio = Fraction{static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator)}.Reduced();
        if (std::find(ratios.begin(), ratios.end(), ratio) == ratios.end()) ratios.push_back(ratio);
    };
    if (header) add(UInt128{film.Numerator()} * header->Denominator(), UInt128{film.Denominator()} * header->Numerator());
    add(1, 1);
    const FrameRate pal{25, 1}, cinema{24, 1}, ntscFilm{24000, 1001}, ntscVideo{30000, 1001};
    const std::pair<FrameRate, FrameRate> wrongRates[] = {{pal, ntscFilm}, {cinema, ntscFilm}, {ntscVideo, ntscFilm},
                                                         {pal, cinema}, {pal, ntscVideo}, {cinema, ntscVideo}};
    for (const auto& [a, b] : wrongRates) {
        add(UInt128{a.Numerator()} * b.Denominator(), UInt128{a.Denominator()} * b.Numerator());
        add(UInt128{b.Numerator()} * a.Denominator(), UInt128{b.Denominator()} * a.Numerator());
    }
    return ratios;
}

}  // namespace cuesmith
