#include "platform/FileMask.h"

#include <gtest/gtest.h>

namespace cuesmith {
namespace {

TEST(FileMask, MatchesAsWindowsMasksDo)
{
    const struct {
        const char* Name;
        const char* Mask;
        bool Matches;
    } cases[] = {
        {"film.txt", "*.txt", true},
        {"FILM.TXT", "*.txt", true},
        {"Film.Txt", "*.TXT", true},
        {"film.txt.bak", "*.txt", false},
        {"film.sub", "*.txt", false},
        {"txt", "*.txt", false},
        {"README", "*.*", true},
        {"README", "*", true},
        {"a.b.c", "*.*", true},
        {"part1.sub", "part?.sub", true},
        {"part12.sub", "part?.sub", false},
        {"film.sub", "*.txt;*.sub", true},
        {"film.srt", "*.txt;*.sub", false},
        {"film.srt", "*.txt; *.*", true},
        {"film.srt", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " with " + c.Mask);
        EXPECT_EQ(FileMask(c.Mask).Matches(c.Name), c.Matches);
    }
}

}  // namespace
}  // namespace cuesmith
