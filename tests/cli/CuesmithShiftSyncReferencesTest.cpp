// cuesmith-shift --sync-to end to end on references that are not what they should be, as a careless
// user or an attacker gives them, and cuesmith-shift-sync run by itself: each answered with a
// message that names its cause and the exit status, the output never written, the input untouched.
#include "tests/cli/CuesmithShiftFixture.h"

#include <cstdio>
#include <filesystem>
#include <utility>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cuesmith::testing {
namespace {

namespace fs = std::filesystem;

// Runs cuesmith-shift --sync-to against references that are malformed or unusual, and runs the
// cuesmith-shift-sync helper on its own. Each bad reference must give exit status 1 and a message
// that starts with the reference's name and its cause, with out.sub never written and in.sub left
// byte for byte as Input. Good references must still align: SubRip in UTF-16, a FIFO fed by
// another process, and standard input copied to a temporary file under TMPDIR. The helper answers
// every invocation with exit status 2 and a pointer to cuesmith-shift.
const std::string Input = "{1}{1}25\r\n{100}{150}Hello\r\n{200}{250}World\r\n";

std::string Blocks(std::size_t count, const std::string& times = "00:00:04,000 --> 00:00:06,000")
{
    std::string text;
    for (std::size_t i = 1; i <= count; ++i) text += std::to_string(i) + "\n" + times + "\nHello\n\n";
    return text;
}

// Line i spans frames 2i to 2i+1, so no two lines overlap. (1 << 20) + 1 lines is one more than
// the 1048576 named in the refusal.
std::string MicroDvdLines(std::size_t count)
{
    std::string text = "{1}{1}25\n";
    for (std::size_t i = 0; i < count; ++i) text += "{" + std::to_string(i * 2) + "}{" + std::to_string(i * 2 + 1) + "}a\n";
    return text;
}

TEST_F(CuesmithShift, SyncToRefusesEveryBadReferenceByItsCause)
{
    const struct {
        std::string what;
        std::function<void(const fs::path& folder)> make;  // makes "ref" or "ref.srt" in folder
        std::string reference;
        std::string message;  // after "cuesmith-shift: "
    } cases[] = {
        {"missing", [](const fs::path&) {}, "ref.mkv", "ref.mkv: cannot be opened: File not found\n"},
        {"a folder named .srt", [](const fs::path& f) { fs::create_directory(f / "ref.srt"); }, "ref.srt", "ref.srt: is a folder\n"},
        {"a link to /dev/zero named .srt", [](const fs::path& f) { fs::create_symlink("/dev/zero", f / "ref.srt"); }, "ref.srt",
         "ref.srt: is a device, not a file\n"},
        {"an empty file", [](const fs::path& f) { WriteFile(f / "ref.mkv", ""); }, "ref.mkv", "ref.mkv: is empty\n"},
        {"an empty SubRip", [](const fs::path& f) { WriteFile(f / "ref.srt", ""); }, "ref.srt", "ref.srt: has no SubRip subtitle block\n"},
        {"a SubRip without blocks", [](const fs::path& f) { WriteFile(f / "ref.srt", "Hello --> world\n\n12\n"); }, "ref.srt",
         "ref.srt: has no SubRip subtitle block\n"},
        {"a SubRip of zeros", [](const fs::path& f) { WriteFile(f / "ref.srt", std::string(std::size_t{1} << 20, '\0')); }, "ref.srt",
         "ref.srt: has no SubRip subtitle block in its first 64 KiB\n"},
        {"a broken times line", [](const fs::path& f) { WriteFile(f / "ref.srt", Blocks(2) + "3\n00:00:0x,000 --> 1\n"); }, "ref.srt",
         "ref.srt: line 10: not a cue time\n"},
        {"huge hours", [](const fs::path& f) { WriteFile(f / "ref.srt", Blocks(1, "99999999999:00:00,000 --> 99999999999:00:01,000")); },
         "ref.srt", "ref.srt: a cue ends after 24 hours\n"},
        {"too many SubRip blocks", [](const fs::path& f) { WriteFile(f / "ref.srt", Blocks((std::size_t{1} << 20) + 1)); }, "ref.srt",
         "ref.srt: has more than 1048576 subtitle blocks\n"},
        {"text that is no subtitle file", [](const fs::path& f) { WriteFile(f / "ref", "#EXTM3U\n#EXTINF:10,\nfile:///etc/passwd\n"); },
         "ref", "ref: is neither a film nor a subtitle file (SubRip or MicroDVD)\n"},
        {"zero bytes", [](const fs::path& f) { WriteFile(f / "ref", std::string(8192, '\0')); }, "ref",
         "ref: is neither a film nor a subtitle file (SubRip or MicroDVD)\n"},
        {"a MicroDVD without cues", [](const fs::path& f) { WriteFile(f / "ref", "{1}{1}25\nno lines\n"); }, "ref",
         "ref: has no subtitle line to align with\n"},
        {"too many MicroDVD lines", [](const fs::path& f) { WriteFile(f / "ref", MicroDvdLines((std::size_t{1} << 20) + 1)); }, "ref",
         "ref: has more than 1048576 subtitle lines, more than a sync reads\n"},
        {"binary that is no film", [](const fs::path& f) { WriteFile(f / "ref", std::string("\x01\x02\x03garbage\x00\x7f", 13)); }, "ref",
         "ref: cannot be opened: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Empty();
        Write("in.sub", Input);
        c.make(folder_);
        const ProgramResult result = Run({"--sync-to", c.reference, "in.sub", "out.sub"});
        EXPECT_EQ(result.ExitStatus, 1);
        // Only a prefix is compared, since "cannot be opened: " is followed by a cause that the
        // test does not fix.
        EXPECT_EQ(result.Err.substr(0, std::string("cuesmith-shift: " + c.message).size()), "cuesmith-shift: " + c.message);
        EXPECT_FALSE(Exists("out.sub"));
        // The input must be unchanged as well as the output absent, so a refused reference leaves
        // both files as they were.
        EXPECT_EQ(Read("in.sub"), Input);
    }
}

TEST_F(CuesmithShift, SyncToReadsAPipedReferenceOnceAndSubRipInUtf16)
{
    // Sixty lines of speech at irregular times over four minutes, which the input shows 1 s (25
    // frames) late: a short reference's scores spread widely at other offsets, so it takes some
    // lines for the match to stand out. One holds "-->" in its text.
    std::vector<std::pair<int, int>> frames;
    // A linear congruential step on an unsigned seed, so it wraps without overflow and gives the
    // same sixty spans on every run. Lengths are 25 to 124 frames and gaps 5 to 154 frames.
    for (unsigned at = 100, seed = 7; frames.size() < 60;) {
        seed = seed * 1103515245 + 12345;
        const int length = 25 + static_cast<int>(seed >> 16) % 100;
        frames.emplace_back(at, at + length);
        at += static_cast<unsigned>(length) + 5 + (seed >> 8) % 150;
    }
    const auto clock = [](int frame) {
        char text[32];
        // Frames at 25 a second become SubRip clock times. For example, frame 1530 is 61 s with 5
        // frames left, giving "00:01:01,200". Hours are always 00, since the spans stay under an
        // hour.
        std::snprintf(text, sizeof text, "00:%02d:%02d,%03d", frame / 25 / 60, frame / 25 % 60, frame % 25 * 40);
        return std::string(text);
    };
    std::string times, input = "{1}{1}25\r\n", expected = "{1}{1}25\r\n";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto [start, end] = frames[i];
        // The second cue's text "B --> C" checks that a text line holding the arrow is not read as
        // a times line. The input is 25 frames late, and expected holds the reference's own
        // frames.
        times += std::to_string(i + 1) + "\r\n" + clock(start) + " --> " + clock(end) + "\r\n" + (i == 1 ? "B --> C" : "Words") + "\r\n\r\n";
        input += "{" + std::to_string(start + 25) + "}{" + std::to_string(end + 25) + "}Line\r\n";
        expected += "{" + std::to_string(start) + "}{" + std::to_string(end) + "}Line\r\n";
    }
    // The FF FE byte order mark makes it UTF-16LE. Appending a zero byte after each char is right
    // only because times is all ASCII.
    std::string utf16 = "\xFF\xFE";
    for (const char c : times) utf16 += std::string{c, '\0'};
    Write("in.sub", input);
    Write("utf16.srt", utf16);
    ProgramResult result = Run({"--sync-to", "utf16.srt", "in.sub", "out.sub"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(Read("out.sub"), expected);

    // A FIFO, written once by another process: read as it comes, nothing lost.
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    Write("times.srt", times);
    // The child copies times.srt into the FIFO. cp's open blocks until cuesmith-shift opens the
    // FIFO to read it, and _exit(127) ends the child if execl fails.
    StartedProgram writer({}, folder_, ProgramSetup{"", {}, [this] {
                                                       ::execl("/bin/cp", "cp", (folder_ / "times.srt").c_str(),
                                                               (folder_ / "fifo").c_str(), nullptr);
                                                       ::_exit(127);
                                                   }, {}});
    result = Run({"--sync-to", "fifo", "-f", "in.sub", "out.sub"});
    // The writer is reaped only after Run returns, because the copy cannot finish until the reader
    // has drained the FIFO.
    writer.Wait();
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(Read("out.sub"), expected);

    // Standard input copied aside where TMPDIR says, and a TMPDIR that is not there named.
    result = Run({"--sync-to", "times.srt", "-", "-"}, input, {"TMPDIR=" + folder_.string()});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Out, expected);
    result = Run({"--sync-to", "times.srt", "-", "-"}, input, {"TMPDIR=/nonexistent"});
    EXPECT_EQ(result.ExitStatus, 1);
    // The message names the folder, its error and TMPDIR as the source of the path. Nothing goes
    // to standard output.
    EXPECT_EQ(result.Err, "cuesmith-shift: standard input: cannot make a temporary file in /nonexistent: File not found (TMPDIR)\n");
    EXPECT_EQ(result.Out, "");
}

TEST_F(CuesmithShift, SyncProgramRunByItselfSaysWhoRunsIt)
{
    ProgramSetup setup;
    // The helper is looked for in the same folder as the built cuesmith-shift.
    setup.Program = BuiltProgram().Program.parent_path() / "cuesmith-shift-sync";
    Write("in.sub", Input);
    // The list covers no arguments, help, version, a plain shift, a sync request and an unknown
    // option. Every one must give the same refusal, exit status 2 and no signal, with nothing
    // written.
    for (const Arguments& arguments : std::vector<Arguments>{{}, {"--help"}, {"--version"}, {"25", "in.sub", "out.sub"},
                                                             {"--sync-to", "in.sub", "in.sub", "out.sub"}, {"--bogus"}}) {
        SCOPED_TRACE(arguments.empty() ? "no arguments" : arguments[0]);
        StartedProgram program(arguments, folder_, setup);
        const ProgramResult result = program.Wait();
        EXPECT_EQ(result.Signal, 0);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Err, "cuesmith-shift-sync: is run by cuesmith-shift: use cuesmith-shift --sync-to FILM INPUT OUTPUT "
                              "(see cuesmith-shift --help)\n");
        EXPECT_FALSE(Exists("out.sub"));
    }
}

}  // namespace
}  // namespace cuesmith::testing
