/*
 * Checks that the UTF-16 route through TagRewriter gives, byte for byte, what rewriting the same
 * text in UTF-8 and then encoding it as UTF-16 gives. Rewritten8Bit is the reference: one Feed of
 * the whole text, then Finish. Rewritten16Bit is the route under test. Utf16Text narrows each
 * incoming block, the rewriter works on the narrowed bytes, and Utf16Sink widens its output again
 * behind a byte order mark. The sink is finished only after the rewriter, and is handed the odd
 * byte that Utf16Text still holds.
 */
#include "conversion/retiming/FrameMapping.h"
#include "conversion/retiming/ShiftRule.h"
#include "conversion/rewrite/TagRewriter.h"
#include "conversion/rewrite/Utf16Text.h"
#include "tests/conversion/rewrite/RewriteTestSupport.h"
#include "tests/support/Utf16Encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cuesmith {
namespace {

using testing::StringSink;
using testing::Utf16Of;

// Output of a rewrite that applies the given shift to 8-bit text, used as the expected result of
// the UTF-16 route.
std::string Rewritten8Bit(const std::string& text, const std::string& shift)
{
    StringSink sink;
    TagRewriter rewriter(FrameMapping(ShiftRule(shift)), sink);
    rewriter.Feed(text.data(), text.size());
    rewriter.Finish();
    return sink.text;
}

// The UTF-16 bytes fed in the given blocks, narrowed and widened as a conversion does, into output
// blocks just large enough for the longest tag.
std::string Rewritten16Bit(const std::vector<std::string>& blocks, bool bigEndian, const std::string& shift)
{
    Utf16Text text(bigEndian ? Utf16Text::ByteOrder::BigEndian : Utf16Text::ByteOrder::LittleEndian);
    StringSink wide(2 * ByteSink::MinBlockSize + 4);
    Utf16Sink sink(wide, text, bigEndian ? Utf16Text::BigEndianMark : Utf16Text::LittleEndianMark);
    TagRewriter rewriter(FrameMapping(ShiftRule(shift)), sink);
    // Each block is taken by value, so whatever Narrow writes into the buffer leaves the caller's
    // blocks as they were. Only the first narrow bytes of it are passed on.
    for (std::string block : blocks) {
        const std::size_t narrow = text.Narrow(block.data(), block.size());
        rewriter.Feed(block.data(), narrow);
    }
    rewriter.Finish();
    // A byte left over from an odd-length input is passed on only while the rewriter has not
    // reported that it ended; ALoneLastByteIsKept depends on this.
    sink.Finish(rewriter.Ended() ? std::nullopt : text.LoneByte());
    return wide.text;
}

// Only the exact pairs FF FE and FE FF select an order. A single byte, doubled bytes and other
// two-byte prefixes give nullopt.
TEST(Utf16Text, OnlyAUtf16ByteOrderMarkSelectsIt)
{
    EXPECT_EQ(Utf16Text::OrderOfMark("\xFF\xFE"), Utf16Text::ByteOrder::LittleEndian);
    EXPECT_EQ(Utf16Text::OrderOfMark("\xFE\xFF"), Utf16Text::ByteOrder::BigEndian);
    for (const std::string other : {"\xEF\xBB", "{1", "\xFF\xFF", "\xFE\xFE", "\xFF"}) {
        EXPECT_EQ(Utf16Text::OrderOfMark(other), std::nullopt) << other;
    }
}

// Tags among characters of every width: Latin, CJK, a pair of surrogates, U+0080 and the code units
// whose one byte looks like "{", "}" or a digit.
TEST(Utf16Text, RewritesAsTheSameTextInUtf8DoesInBlocksCutAnywhere)
{
    // The third text ends inside an unclosed tag, so the rewriter's Finish must handle a tag cut
    // off at the end.
    const std::string texts[] = {
        "{1000}{1050}H\xC3\xA9llo\r\n{y:i}\xE4\xB8\xAD{12\xC3\xA9}{ 5}\n",
        "{2147483647}\xF0\x9F\x98\x80{$1F}\xC2\x80{}\xE1\xB0\xBB\xE7\x81\xBB\xE3\xB1\xBB{7}",
        "{12",
        "{99}\x1A{5}",
    };
    for (const std::string& utf8 : texts) {
        // One whole-number shift and one negative percentage shift, so both kinds of rule go
        // through either route.
        for (const std::string shift : {"25", "-4.096%"}) {
            for (const bool bigEndian : {false, true}) {
                SCOPED_TRACE(utf8 + " shift " + shift + (bigEndian ? " BE" : " LE"));
                const std::string mark(bigEndian ? Utf16Text::BigEndianMark : Utf16Text::LittleEndianMark);
                const std::string expected = mark + Utf16Of(Rewritten8Bit(utf8, shift), bigEndian);
                // The UTF-16 bytes are cut into two blocks, and the failure message prints both
                // block sizes. A cut may fall between the two bytes of one code unit, which
                // Utf16Text must carry across.
                for (const auto& blocks : testing::Splits(Utf16Of(utf8, bigEndian), 2)) {
                    ASSERT_EQ(Rewritten16Bit(blocks, bigEndian, shift), expected)
                        << "blocks of " << blocks[0].size() << ", " << blocks[1].size();
                }
            }
        }
    }
}

TEST(Utf16Text, ALoneLastByteIsKept)
{
    // Seven little-endian bytes: {1} shifted by 1 becomes {2}, and the trailing x has no partner
    // byte. The output is the 2-byte mark, the 6 bytes of {2}, then x, 9 bytes in all.
    EXPECT_EQ(Rewritten16Bit({std::string("{\0" "1\0" "}\0" "x", 7)}, false, "1"), std::string("\xFF\xFE{\0" "2\0" "}\0" "x", 9));
    // Big-endian, with the odd byte arriving as its own one-byte block. It still comes out last,
    // after the mark and the 6 bytes of {2}.
    EXPECT_EQ(Rewritten16Bit({std::string("\0{\0" "1\0}", 6), std::string(1, '\0')}, true, "1"), std::string("\xFE\xFF\0{\0" "2\0}\0", 9));
}

}  // namespace
}  // namespace cuesmith
