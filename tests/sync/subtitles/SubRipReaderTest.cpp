// SubRip cue times as a reference.
#include "sync/subtitles/SubRipReader.h"
#include "sync/SyncErrors.h"

#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace cuesmith {
namespace {

void ExpectSpans(const std::vector<TimeSpan>& read, const std::vector<TimeSpan>& expected)
{
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_DOUBLE_EQ(read[i].Start, expected[i].Start) << "cue " << i;
        EXPECT_DOUBLE_EQ(read[i].End, expected[i].End) << "cue " << i;
    }
}

TEST(SubRipTimes, ReadsEachCuesTimesInTheFilesOrder)
{
    ExpectSpans(ParseSubRipTimes("1\n00:01:02,500 --> 00:01:04,000\nHello\n\n"
                                 "2\n01:00:00,001 --> 01:00:02,999\nTwo lines,\nof text\n\n"
                                 "3\n00:00:05,000 --> 00:00:06,250\nOut of order\n"),
                {{62.5, 64}, {3600.001, 3602.999}, {5, 6.25}});
}

TEST(SubRipTimes, TakesAByteOrderMarkCrLfADotAndAPositionAfterTheTimes)
{
    ExpectSpans(ParseSubRipTimes("\xEF\xBB\xBF" "1\r\n00:00:01.5 --> 00:00:02.25  X1:100 X2:600 Y1:10 Y2:50\r\nHi\r\n\r\n"
                                 "2\r\n0:00:03,000-->0:00:04,000\r\nThere\r\n"),
                {{1.5, 2.25}, {3, 4}});
}

TEST(SubRipTimes, NamesTheLineOfATimeItCannotRead)
{
    for (const char* line : {"00:01:02,500 --> 00:01", "00:61:02,500 --> 00:01:04,000", "00:01:02,5000 --> 00:01:04,000",
                             "00:01:02,500 -->", "-1:01:02,500 --> 00:01:04,000"}) {
        try {
            ParseSubRipTimes(std::string("1\n00:00:00,000 --> 00:00:01,000\nfine\n\n2\n") + line + "\ntext\n");
            ADD_FAILURE() << line << " was read";
        } catch (const ESubRipError& failure) {
            EXPECT_STREQ(failure.what(), "line 6: not a cue time") << line;
        }
    }
}

TEST(SubRipTimes, ReadsAFileAndFailsForAMissingOne)
{
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "film.srt", "1\n00:00:01,000 --> 00:00:02,000\nHi\n");
    ExpectSpans(ReadSubRipTimes(folder.Path() / "film.srt"), {{1, 2}});
    try {
        ReadSubRipTimes(folder.Path() / "missing.srt");
        ADD_FAILURE() << "a missing file was read";
    } catch (const EInOutError& failure) {
        EXPECT_EQ(failure.ErrorCode, InOutCode::FileNotFound);
    }
}

}  // namespace
}  // namespace cuesmith
