// How a film's sound tracks are named in reports, and its tags made safe to show on a terminal.
#include "sync/film/SoundTrack.h"

#include <gtest/gtest.h>

#include <string>

namespace cuesmith {
namespace {

TEST(SoundTrack, IsNamedByNumberAndLanguage)
{
    EXPECT_EQ(TrackName({2, "pol", "Lektor", false}), "track 2 (pol)");
    EXPECT_EQ(TrackName({1, "", "Commentary", true}), "track 1");
}

TEST(SoundTrack, TagsShowNoControlCharactersAndStayShort)
{
    const struct {
        const char* tag;
        std::string shown;
    } cases[] = {
        {nullptr, ""},
        {"pol", "pol"},
        {"Kommentar \xC3\xBC", "Kommentar \xC3\xBC"},
        // Escapes that would command a terminal: ESC, BEL, DEL and the C1 CSI (U+009B).
        {"e\x1b[2Jn\x07g\x7f", "e[2Jng"},
        {"a\xC2\x9B" "1mb", "a1mb"},
        // Bytes that start no character, or a character cut short.
        {"x\x80y\xFFz\xE2\x82", "xyz"},
        {"\xE2\x82" "ab", "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownTag(c.tag), c.shown) << (c.tag ? c.tag : "(none)");

    // A long tag is cut before the character that would not fit whole.
    const std::string euros = [] {
        std::string text;
        for (int i = 0; i < 40; ++i) text += "\xE2\x82\xAC";
        return text;
    }();
    const std::string shown = ShownTag(euros.c_str());
    EXPECT_EQ(shown.size(), MaximumTagBytes / 3 * 3);
    EXPECT_EQ(shown, euros.substr(0, shown.size()));
}

}  // namespace
}  // namespace cuesmith
