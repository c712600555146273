/*
 * Builds the block splits that the rewrite tests feed, so that results can be checked at every cut
 * point.
 */
#include "tests/conversion/rewrite/RewriteTestSupport.h"

namespace cuesmith::testing {

std::vector<std::vector<std::string>> Splits(const std::string& input, int cuts)
{
    std::vector<std::vector<std::string>> splits;
    const std::size_t n = input.size();
    for (std::size_t i = 0; i <= n; ++i) {
        if (cuts == 1) {
            splits.push_back({input.substr(0, i), input.substr(i)});
            continue;
        }
        // With j ≥ i the middle block may be empty; an input of 2 bytes gives 6 splits here plus
        // the byte-wise one.
        for (std::size_t j = i; j <= n; ++j) splits.push_back({input.substr(0, i), input.substr(i, j - i), input.substr(j)});
    }
    std::vector<std::string> bytes;
    for (const char c : input) bytes.emplace_back(1, c);
    splits.push_back(bytes);
    return splits;
}

}  // namespace cuesmith::testing
