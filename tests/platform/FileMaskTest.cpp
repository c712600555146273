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
        // A star grows past a first partial match, and stands for nothing too.
        {"film.txt.txt", "*.txt", true},
        {"film.tx.txt", "*.txt", true},
        {"abab", "*ab", true},
        {"film.txt", "film*.txt", true},
        {"film.txt", "f*l*m*.*t", true},
        {"film.txtx", "*.txt", false},
        // Other characters, also those that mean more in regular expressions, are themselves.
        {"a+b (1).sub", "a+b (1).sub", true},
        {"1.sub", "[1].sub", false},
        {"[1].sub", "[1].sub", true},
        {"film^$.sub", "*^$.sub", true},
        // Letters beyond ASCII in either case, and a character beyond 16 bits as one.
        {"\xc3\x89T\xc3\x89.TXT", "\xc3\xa9t\xc3\xa9.txt", true},
        {"part\xf0\x9f\x8e\xac.sub", "part?.sub", true},
        {"part\xf0\x9f\x8e\xac.sub", "part??.sub", false},
        {"film\xf0\x9f\x8e\xac.TXT", "*\xf0\x9f\x8e\xac.txt", true},
        {"film.txt", "*\xf0\x9f\x8e\xac.txt", false},
        {".txt", "*.txt", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " with " + c.Mask);
        EXPECT_EQ(FileMask(c.Mask).Matches(c.Name), c.Matches);
    }
}

}  // namespace
}  // namespace cuesmith
