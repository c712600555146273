// cuesmith-shift end to end: faults, kills, races and failures of the system: a conversion killed
// or raced while it reads a slow input, folders that cannot be read or synced, outputs over the
// file-size limit or on a full disk.
#include "tests/cli/CuesmithShiftFixture.h"

#include "tests/faults/InjectedFaults.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace cuesmith::testing {
namespace {

namespace fs = std::filesystem;

// The writing end of a FIFO that a started program reads as its input, fed in parts, so that the
// test can act while the conversion is under way.
class SlowInput {
public:
    // Waits until the program has opened the FIFO.
    explicit SlowInput(const fs::path& fifo)
    {
        // With SIGPIPE ignored, writing after the program has closed its end of the FIFO fails
        // with an error that Feed returns as false, rather than killing the test.
        std::signal(SIGPIPE, SIG_IGN);
        // A non-blocking open for writing fails with ENXIO while no reader has the FIFO open. It
        // is retried every 5 ms for up to 20 seconds. Any other error, or the deadline, leaves
        // descriptor_ at -1, which IsOpen reports.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while ((descriptor_ = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) == -1 &&
               errno == ENXIO && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Clearing the status flags makes the descriptor blocking again. Feed's writes then wait
        // for the program to read instead of failing with EAGAIN when the pipe is full.
        if (descriptor_ != -1) ::fcntl(descriptor_, F_SETFL, 0);
    }
    // Closing the writing end gives the program end of file on its input.
    ~SlowInput() { End(); }
    SlowInput(const SlowInput&) = delete;
    SlowInput& operator=(const SlowInput&) = delete;

    bool IsOpen() const { return descriptor_ != -1; }

    // Writes one part; false when the program no longer reads.
    bool Feed(const std::string& part)
    {
        for (std::size_t done = 0; done < part.size();) {
            const ssize_t put = ::write(descriptor_, part.data() + done, part.size() - done);
            // A write that fails, for instance once the reader has gone, returns -1. The loop also
            // resumes after a partial write.
            if (put <= 0) return false;
            done += static_cast<std::size_t>(put);
        }
        return true;
    }

    void End()
    {
        if (descriptor_ != -1) ::close(descriptor_);
        // Reset so that a second End, or the destructor after End, closes nothing again.
        descriptor_ = -1;
    }

private:
    int descriptor_ = -1;
};

// Whether the program has written part of its output: into a temporary file beside the output
// (a name starting ".out.sub."), or into a file without a name that it holds open.
bool HasPartialOutput(pid_t program, const fs::path& folder, bool* named)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The named case is a non-empty file in the folder whose name begins with ".out.sub.".
        if (entry.path().filename().string().rfind(".out.sub.", 0) == 0 && fs::file_size(entry.path()) > 0) {
            *named = true;
            return true;
        }
    }
    std::error_code ignored;
    // The unnamed case is found through the program's /proc fd links. A regular file with a link
    // count of 0 and a non-zero size is an open file with no name. Errors are ignored, so a
    // process that has already exited yields no entries.
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(program) + "/fd", ignored)) {
        struct stat status {};
        if (::stat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 0 &&
            status.st_size > 0) {
            *named = false;
            return true;
        }
    }
    return false;
}

// Feeds subtitles until the program has written part of its output; whether it did.
bool FeedUntilPartialOutput(SlowInput& input, pid_t program, const fs::path& folder, bool* named)
{
    std::string part;
    while (part.size() < 64 * 1024) part += "{1000}{1050}Hello\r\n";
    // At most 1024 parts are fed, about 64 MiB. Feeding stops as soon as partial output appears or
    // the program stops reading.
    for (int fed = 0; fed < 1024; ++fed) {
        if (HasPartialOutput(program, folder, named) || !input.Feed(part)) break;
    }
    // Checked once more, since the last part fed may be the one that produced output.
    return HasPartialOutput(program, folder, named);
}

TEST_F(CuesmithShift, KilledMidConversionLeavesNothingButTheOldOutput)
{
    const struct {
        int signal;
        std::string fault;
    } cases[] = {
        {SIGKILL, ""},
        {SIGTERM, ""},
        {SIGTERM, NoUnnamedFiles},
        {SIGINT, NoUnnamedFiles},
        {SIGHUP, NoUnnamedFiles},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.fault.empty() ? "" : ", " + c.fault));
        // The FIFO from the previous case is removed first, because mkfifo fails on an existing
        // name.
        fs::remove(folder_ / "in.fifo");
        ASSERT_EQ(::mkfifo((folder_ / "in.fifo").c_str(), 0600), 0);
        Write("out.sub", "old");
        ProgramSetup setup;
        setup.Environment = WithFault(c.fault);
        StartedProgram program({"-f", "25", "in.fifo", "out.sub"}, folder_, setup);
        SlowInput input(folder_ / "in.fifo");
        ASSERT_TRUE(input.IsOpen());
        bool named = false;
        ASSERT_TRUE(FeedUntilPartialOutput(input, program.Pid(), folder_, &named));
        // Without a fault the partial output is in an unnamed file. Under NoUnnamedFiles it is in
        // a named temporary file.
        EXPECT_EQ(named, !c.fault.empty());
        ASSERT_EQ(::kill(program.Pid(), c.signal), 0);
        // The program must end by the signal itself, not with an exit status.
        EXPECT_EQ(program.Wait().Signal, c.signal);
        // No temporary file is left behind, and the old output is untouched even under -f.
        EXPECT_EQ(Entries("."), std::set<std::string>({"in.fifo", "out.sub"}));
        EXPECT_EQ(Read("out.sub"), "old");
    }
}

TEST_F(CuesmithShift, OutputThatAppearsDuringTheConversionIsKept)
{
    for (const std::string fault : {"", NoUnnamedFiles}) {
        SCOPED_TRACE(fault);
        fs::remove(folder_ / "in.fifo");
        fs::remove(folder_ / "out.sub");
        ASSERT_EQ(::mkfifo((folder_ / "in.fifo").c_str(), 0600), 0);
        ProgramSetup setup;
        setup.Environment = WithFault(fault);
        StartedProgram program({"25", "in.fifo", "out.sub"}, folder_, setup);
        SlowInput input(folder_ / "in.fifo");
        ASSERT_TRUE(input.IsOpen());
        bool named = false;
        ASSERT_TRUE(FeedUntilPartialOutput(input, program.Pid(), folder_, &named));
        // The file appears only after part of the output exists, so it arrives during the
        // conversion. Without -f it must not be replaced.
        Write("out.sub", "theirs");
        // End of file lets the program finish and try to put its output in place.
        input.End();
        const ProgramResult result = program.Wait();
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err, "cuesmith-shift: out.sub: exists; use -f to replace it\n");
        EXPECT_EQ(Read("out.sub"), "theirs");
        EXPECT_EQ(Entries("."), std::set<std::string>({"in.fifo", "out.sub"}));
    }
}

// -f replaces only a regular file that may be written, judged again just before it is replaced: an
// output that became write-protected, or was swapped for something else, during the conversion is
// kept as it is then.
TEST_F(CuesmithShift, OutputThatBecomesUnreplaceableDuringTheConversionIsKept)
{
    const struct {
        std::string what;
        // Applied to the output mid-conversion. type is what must be found at out.sub afterwards.
        std::function<void(const fs::path&)> change;
        fs::file_type type;
    } changes[] = {
        {"made mode 0444", [](const fs::path& output) { fs::permissions(output, fs::perms(0444)); }, fs::file_type::regular},
        {"swapped for a FIFO",
         [](const fs::path& output) {
             fs::remove(output);
             // A failing ASSERT here returns only from the lambda, but the failure is still
             // recorded.
             ASSERT_EQ(::mkfifo(output.c_str(), 0644), 0);
         },
         fs::file_type::fifo},
        {"swapped for a folder",
         [](const fs::path& output) {
             fs::remove(output);
             fs::create_directory(output);
         },
         fs::file_type::directory},
        {"swapped for a symbolic link",
         [](const fs::path& output) {
             fs::remove(output);
             fs::create_symlink("elsewhere.sub", output);
         },
         fs::file_type::symlink},
    };
    for (const auto& change : changes) {
        for (const std::string fault : {"", NoUnnamedFiles}) {
            SCOPED_TRACE(change.what + (fault.empty() ? "" : ", " + fault));
            // Each run starts from an empty folder, since an earlier change may have left a
            // folder, a FIFO, a link or a read-only file.
            Empty();
            ASSERT_EQ(::mkfifo((folder_ / "in.fifo").c_str(), 0600), 0);
            Write("out.sub", "old");
            ProgramSetup setup;
            setup.Environment = WithFault(fault);
            StartedProgram program({"-f", "25", "in.fifo", "out.sub"}, folder_, setup);
            SlowInput input(folder_ / "in.fifo");
            ASSERT_TRUE(input.IsOpen());
            bool named = false;
            ASSERT_TRUE(FeedUntilPartialOutput(input, program.Pid(), folder_, &named));
            change.change(folder_ / "out.sub");
            input.End();
            const ProgramResult result = program.Wait();
            EXPECT_EQ(result.ExitStatus, 1);
            EXPECT_EQ(result.Err, "cuesmith-shift: out.sub: File access denied\n");
            EXPECT_EQ(Entries("."), std::set<std::string>({"in.fifo", "out.sub"}));
            // symlink_status inspects the link itself; its target elsewhere.sub does not exist.
            const fs::file_status status = fs::symlink_status(folder_ / "out.sub");
            EXPECT_EQ(status.type(), change.type);
            if (change.type == fs::file_type::regular) {
                // The protected file keeps its mode and its old contents.
                EXPECT_EQ(status.permissions(), fs::perms(0444));
                EXPECT_EQ(Read("out.sub"), "old");
            }
        }
    }
}

TEST_F(CuesmithShift, UnreadableFolderIsNotSyncedAndTheConversionSucceeds)
{
    // Skipped when the run cannot be made as a normal user.
    if (const std::string why = WhyTheNormalUserCannotRun(); !why.empty()) GTEST_SKIP() << why;
    Write("in.sub", Subtitles);
    Write("drop/out.sub", "old");
    // out.sub is handed to the normal user, so that -f may replace it.
    HandToNormalUser(folder_ / "drop/out.sub");
    // With mode 0733 the normal user may create and open files in drop but may not list it. Both
    // conversions must still succeed silently.
    fs::permissions(folder_ / "drop", fs::perms(0733));
    for (const Arguments& arguments : {Arguments{"-f", "25", "in.sub", "drop/out.sub"}, Arguments{"25", "in.sub", "drop/new.sub"}}) {
        SCOPED_TRACE(arguments.back());
        const ProgramResult result = StartedProgram(arguments, folder_, AsNormalUser()).Wait();
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Err, "");
        EXPECT_EQ(Read(arguments.back()), SubtitlesPlus25);
    }
    // Both outputs are present and no temporary file remains.
    EXPECT_EQ(Entries("drop"), std::set<std::string>({"out.sub", "new.sub"}));
}

TEST_F(CuesmithShift, FailedFolderSyncIsAWarningOnACompleteOutput)
{
    Write("in.sub", Subtitles);
    Write("out.sub", "old");
    // The output is complete, so a failed folder sync is only a warning and the exit status stays
    // 0.
    ProgramResult result = Run({"-f", "25", "in.sub", "out.sub"}, {}, WithFault(FolderSyncFails));
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "cuesmith-shift: out.sub: written, but its folder could not be synced: I/O error 5 (Input/output error)\n");
    EXPECT_EQ(Read("out.sub"), SubtitlesPlus25);

    Write("b.sub", Short);
    fs::create_directories(folder_ / "out");
    result = Run({"25", "-d", "out", "in.sub", "b.sub"}, {}, WithFault(FolderSyncFails));
    EXPECT_EQ(result.ExitStatus, 0);
    // In a batch, each output is warned about on its own line, in input order.
    EXPECT_EQ(result.Err, "cuesmith-shift: out/in.sub: written, but its folder could not be synced: I/O error 5 (Input/output error)\n"
                          "cuesmith-shift: out/b.sub: written, but its folder could not be synced: I/O error 5 (Input/output error)\n");
    EXPECT_EQ(Read("out/in.sub"), SubtitlesPlus25);
    EXPECT_EQ(Read("out/b.sub"), ShortPlus25);
}

TEST_F(CuesmithShift, FileSizeLimitNamesTheOutput)
{
    // 200 bytes of padding put the output over the 100-byte limit set below.
    Write("long.sub", std::string(200, 'x') + Subtitles);
    ProgramSetup smallFiles;
    smallFiles.InChild = [] {
        const struct rlimit limit {100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // program.
        std::signal(SIGXFSZ, SIG_IGN);
    };
    const ProgramResult result = StartedProgram({"25", "long.sub", "out.sub"}, folder_, smallFiles).Wait();
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: out.sub: I/O error 27 (File too large)\n");
    // No out.sub and no partial file remain.
    EXPECT_EQ(Entries("."), std::set<std::string>({"long.sub"}));
}

TEST_F(CuesmithShift, FullDiskNamesTheOutput)
{
    const fs::path small = folder_ / "small";
    fs::create_directories(small);
    // The full disk is a 64 KiB tmpfs. Without root or permission to mount, the test is skipped.
    if (::geteuid() != 0 || ::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "a full disk is made with a small tmpfs, which needs root and permission to mount";
    }
    mountPoint_ = small;
    std::string many;
    while (many.size() < 256 * 1024) many += Subtitles;
    Write("in.sub", many);
    const ProgramResult result = Run({"25", "in.sub", "small/out.sub"});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "cuesmith-shift: small/out.sub: Disk full\n");
    // Nothing is left on the full disk, not even a partial or temporary file.
    EXPECT_TRUE(Entries("small").empty());
}

}  // namespace
}  // namespace cuesmith::testing
