// SubRip cue times as a reference.
#include "sync/subtitles/SubRipReader.h"
#include "sync/SyncErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace cuesmith {
namespace {

// Compares the spans cue by cue, tagging each failure with the cue's index; EXPECT_DOUBLE_EQ
// allows a few units in the last place, so 3600.001 read from text still matches the literal.
void ExpectSpans(const std::vector<TimeSpan>& read, const std::vector<TimeSpan>& expected)
{
    // ASSERT_EQ returns from this function on a size mismatch, so the loop below never indexes
    // past the shorter vector.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_DOUBLE_EQ(read[i].Start, expected[i].Start) << "cue " << i;
        EXPECT_DOUBLE_EQ(read[i].End, expected[i].End) << "cue " << i;
    }
}

// Cues come back in the file's order, not sorted: the third cue at 5 s stays after the one at
// 3600.001 s. The first start, 00:01:02,500, is 60 + 2 + 0.5 = 62.5 s.
TEST(SubRipTimes, ReadsEachCuesTimesInTheFilesOrder)
{
    ExpectSpans(ParseSubRipTimes("1\n00:01:02,500 --> 00:01:04,000\nHello\n\n"
                                 "2\n01:00:00,001 --> 01:00:02,999\nTwo lines,\nof text\n\n"
                                 "3\n00:00:05,000 --> 00:00:06,250\nOut of order\n"),
                {{62.5, 64}, {3600.001, 3602.999}, {5, 6.25}});
}

// Besides the byte order mark and CRLF ends, the fraction may use a dot and fewer than three
// digits (".5" is 0.5 s, ".25" is 0.25 s), hours may have one digit, the arrow needs no spaces,
// and text after the end time is skipped.
TEST(SubRipTimes, TakesAByteOrderMarkCrLfADotAndAPositionAfterTheTimes)
{
    ExpectSpans(ParseSubRipTimes("\xEF\xBB\xBF" "1\r\n00:00:01.5 --> 00:00:02.25  X1:100 X2:600 Y1:10 Y2:50\r\nHi\r\n\r\n"
                                 "2\r\n0:00:03,000-->0:00:04,000\r\nThere\r\n"),
                {{1.5, 2.25}, {3, 4}});
}

// The bad times sit in the second block, so the reported line is 6, counted from 1: "1", the good
// times, "fine", the blank, "2", then the bad line. The hours 99999999999999999999 are past the
// int64 maximum and are refused, while the maximum itself is read in a later test.
TEST(SubRipTimes, NamesTheLineOfATimeItCannotRead)
{
    for (const char* line : {"00:01:02,500 --> 00:01", "00:61:02,500 --> 00:01:04,000", "00:01:02,5000 --> 00:01:04,000",
                             "00:01:02,500 -->", "--00:01:02,500 --> 00:01:04,000", "99999999999999999999:00:00,000 --> 00:00:01,000"}) {
        try {
            // A good block first shows that the error names the line where the bad times are, not
            // a fixed place.
            ParseSubRipTimes(std::string("1\n00:00:00,000 --> 00:00:01,000\nfine\n\n2\n") + line + "\ntext\n");
            ADD_FAILURE() << line << " was read";
        } catch (const ESubRipError& failure) {
            EXPECT_STREQ(failure.what(), "line 6: not a cue time") << line;
        }
    }
}

// Only a number line followed by a times line starts a cue, so the stray times line, the "42" with
// text after it and "-->" in text add no cue and are not refused.
TEST(SubRipTimes, ReadsBlocksSoThatDialogueWithAnArrowIsText)
{
    // "-->" in a subtitle's text, a number alone as text with "-->" after it, a times line without
    // its number, and a block that follows text without a blank line.
    ExpectSpans(ParseSubRipTimes("1\n00:00:01,000 --> 00:00:02,000\n--> this way\n00:00:09,000 --> 00:00:10,000\n"
                                 "42\nis the answer --> really\n\n"
                                 "2\n00:00:03,000 --> 00:00:04,000\nI said\n3\n00:00:05,000 --> 00:00:06,000\nno\n"),
                {{1, 2}, {3, 4}, {5, 6}});
}

// The minus sign covers the whole time: "-1:01:02,500" is -(3600 + 60 + 2.5) = -3662.5 s, and
// "-0:00:00,5" is -0.5 s. Hours at the int64 maximum are still read, as a double times 3600.
TEST(SubRipTimes, ReadsTimesBeforeTheStartAndHoursOfAnySize)
{
    ExpectSpans(ParseSubRipTimes("1\n-00:00:02,500 --> 00:00:01,000\nx\n\n2\n-1:01:02,500 --> -0:00:00,5\ny\n\n"
                                 "3\n9223372036854775807:00:00,000 --> 9223372036854775807:00:01,000\nz\n"),
                {{-2.5, 1}, {-3662.5, -0.5}, {9223372036854775807.0 * 3600, 9223372036854775807.0 * 3600 + 1}});
}

// Each byte of the text becomes one 16-bit code unit with a zero high byte, so the ASCII times
// come through exactly. The second cue has no text line and the input ends right after its times,
// yet it is still read.
TEST(SubRipTimes, ReadsUtf16TextInEitherByteOrder)
{
    const std::string text = "1\r\n00:00:01,000 --> 00:00:02,000\r\nCaf\xC3\xA9\r\n\r\n2\r\n00:00:03,500 --> 00:00:04,000\r\n";
    for (const bool littleEndian : {true, false}) {
        std::string wide = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
        for (const char c : text) {
            // Little-endian puts the low byte first: '1' becomes the bytes '1', 0.
            const std::string unit{c, '\0'};
            wide += littleEndian ? unit : std::string{'\0', c};
        }
        ExpectSpans(ParseSubRipTimes(wide), {{1, 2}, {3.5, 4}});
    }
}

// ReadSubRipTimes pulls bytes through a callback that fills the buffer and returns how many it
// wrote, with 0 meaning the end. Returning one byte per call splits the mark, every code unit and
// every line across calls.
TEST(SubRipTimes, ReadsAStreamInPiecesOfAnySize)
{
    using namespace std::string_literals;
    // Lines, marks and code units split between pieces: one byte at a time.
    const std::string text = "\xFF\xFE" "1\0\n\0"s "0\0:\0" "0\0:\0" "0\0" "1\0 \0-\0-\0>\0 \0" "0\0:\0" "0\0:\0" "0\0" "2\0\n\0"s;
    std::size_t at = 0;
    ExpectSpans(ReadSubRipTimes([&](char* data, std::size_t) {
                    if (at == text.size()) return std::size_t{0};
                    *data = text[at++];
                    return std::size_t{1};
                }),
                {{1, 2}});
}

// Checks three refusals: a stream with no block, one that never starts a block, and one with a
// block more than the limit.
TEST(SubRipTimes, RefusesATextWithoutBlocksEarlyAndTooManyBlocks)
{
    const auto refused = [](const ByteSource& read, const std::string& message) {
        try {
            ReadSubRipTimes(read);
            ADD_FAILURE() << message << ": read";
        } catch (const ESubRipError& failure) {
            EXPECT_EQ(failure.what(), message);
        }
    };
    // An empty stream ends on the first call.
    refused([](char*, std::size_t) { return std::size_t{0}; }, "has no SubRip subtitle block");
    // The arrow line has no number line before it, and "12" has no times after it, so neither
    // starts a block.
    refused([text = std::string_view("Hello --> there\n\n12\n\n")](char* data, std::size_t size) mutable {
        const std::size_t count = std::min(size, text.size());
        std::copy_n(text.data(), count, data);
        text.remove_prefix(count);
        return count;
    }, "has no SubRip subtitle block");
    // An endless stream of zeros, as /dev/zero gives, is given up after 64 KiB.
    std::size_t zeros = 0;
    // Fills every buffer it is given with zeros and counts the bytes handed out.
    refused([&zeros](char* data, std::size_t size) {
        std::fill_n(data, size, '\0');
        zeros += size;
        return size;
    }, "has no SubRip subtitle block in its first 64 KiB");
    // The reader may overrun FirstBlockWithin by at most one buffer of up to 64 KiB before it
    // stops.
    EXPECT_LE(zeros, FirstBlockWithin + (std::size_t{1} << 16));
    // One block more than a sync reads, made as the reader asks for it.
    std::size_t block = 0;
    std::string pending;
    // Makes each numbered block only when the previous one has been fully handed out. The stream
    // ends when block MaxReferenceCues + 2 would start, so exactly MaxReferenceCues + 1 blocks are
    // delivered, one more than the limit the message names.
    refused([&](char* data, std::size_t size) {
        if (pending.empty()) pending = std::to_string(++block) + "\n00:00:01,000 --> 00:00:02,000\n\n";
        const std::size_t count = std::min(size, pending.size());
        std::copy_n(pending.data(), count, data);
        pending.erase(0, count);
        return block > MaxReferenceCues + 1 ? std::size_t{0} : count;
    }, "has more than 1048576 subtitle blocks");
}

}  // namespace
}  // namespace cuesmith
