/*
 * Exercises whole-file frame shifting on real files in a fresh temporary folder, where SetUp
 * writes Subtitles to in.sub and leaves out.sub absent. Most tests run ShiftFrames or a
 * FrameConverter, then compare the output text, its permissions and the set of names in the
 * folder, so that a leftover temporary file counts as a failure. ExpectFailureKeepsOutput is the
 * shared check that a failed conversion leaves the earlier output and the folder exactly as they
 * were. Some cases need root to mount a small tmpfs and skip otherwise. InjectedFault objects
 * switch on failures of folder sync, random reads or unnamed temporary files for as long as they
 * live. TearDown unmounts and restores permissions so the folder can be removed.
 */
#include "conversion/FrameConverter.h"
#include "conversion/posix/FileDescriptor.h"
#include "conversion/retiming/RetimePlan.h"
#include "conversion/retiming/ShiftRule.h"
#include "conversion/ShiftFrames.h"
#include "runtime/Exceptions.h"
#include "tests/conversion/FailedAllocation.h"
#include "tests/conversion/InOutFailures.h"
#include "tests/faults/InjectedFaults.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <filesystem>
#include <grp.h>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cuesmith {
namespace {

namespace fs = std::filesystem;
using testing::InjectedFault;

// Lists only the direct entries of folder, without recursing. A set makes the comparison
// independent of directory order, so a test can assert that no temporary file was left behind.
std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Many lines, so that a failure near the end comes after whole blocks have been written.
std::string ManyLines(std::size_t count, const std::string& frames, const std::string& last)
{
    std::string text;
    // Each line is the frames text followed by a body, and the last text is appended once with no
    // line end. For example, ManyLines(2, "{1}{1}", "{3}") gives two "{1}{1}Line with
    // {y:i}text\r\n" lines and then "{3}".
    for (std::size_t i = 0; i < count; ++i) text += frames + "Line with {y:i}text\r\n";
    return text + last;
}

const std::string Subtitles = "{1000}{1050}Hello\r\n{y:i}{1100}{1150}World\r\n";
// Subtitles shifted by "25": each numeric tag rises by 25 (1000 becomes 1025, 1150 becomes 1175),
// while {y:i} is not a number and stays as it is.
const std::string Shifted = "{1025}{1075}Hello\r\n{y:i}{1125}{1175}World\r\n";
// Longer than Shifted, so an output that was overwritten but not cut to the new length would keep
// a tail and fail the equality checks.
const std::string OldOutput = "old output, longer than the new one will be ..............................";

class ShiftFramesFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        input = folder / "in.sub";
        output = folder / "out.sub";
        WriteFile(input, Subtitles);
    }

    void TearDown() override
    {
        // The mount is undone before temporaryFolder is destroyed, so that the mount point is an
        // ordinary directory again when the folder is removed.
        if (!mountPoint.empty()) ::umount(mountPoint.c_str());
        // Gives write permission back to a folder that a test made read-only, so its contents can
        // be deleted with the temporary folder.
        if (!lockedFolder.empty()) fs::permissions(lockedFolder, fs::perms::owner_all, fs::perm_options::add);
    }

    // A small memory file system inside the test folder; only root may mount one.
    bool MountSmallFileSystem(const fs::path& at)
    {
        fs::create_directory(at);
        // The directory is created even when mounting fails. In that case mountPoint stays empty,
        // so TearDown does not unmount. The 64k size cap is what lets a large output fill the
        // disk.
        if (::geteuid() != 0 || ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=64k") != 0) return false;
        mountPoint = at;
        return true;
    }

    // Takes the folder's names and the output's content before the call, then requires the given
    // in/out error code and the same content and names afterwards, so neither a partial output nor
    // a temporary file may remain. The output must already exist, because it is read beforehand.
    void ExpectFailureKeepsOutput(const fs::path& in, const fs::path& out, const std::string& shift, int code)
    {
        const auto namesBefore = Names(out.parent_path());
        const std::string before = ReadFile(out);
        EXPECT_EQ(InOutErrorCodeOf([&] { ShiftFrames(in, out, shift); }), code);
        EXPECT_EQ(ReadFile(out), before);
        EXPECT_EQ(Names(out.parent_path()), namesBefore);
    }

    const TemporaryFolder temporaryFolder;
    // Depends on temporaryFolder being declared first, since members are initialized in
    // declaration order.
    const fs::path folder = temporaryFolder.Path();
    fs::path input;
    fs::path output;
    fs::path mountPoint;
    fs::path lockedFolder;
};

TEST_F(ShiftFramesFiles, WritesANewOutputAndReplacesAnExistingOneWhole)
{
    ShiftFrames(input, output, "25");
    EXPECT_EQ(ReadFile(output), Shifted);
    WriteFile(output, OldOutput);
    // The second run replaces the longer OldOutput completely. The folder check afterwards shows
    // that no temporary file remains.
    ShiftFrames(input, output, "25");
    EXPECT_EQ(ReadFile(output), Shifted);
    EXPECT_EQ(ReadFile(input), Subtitles);
    EXPECT_EQ(Names(folder), (std::set<std::string>{"in.sub", "out.sub"}));
}

TEST_F(ShiftFramesFiles, ConvertsAFileOfManyBlocks)
{
    WriteFile(input, ManyLines(100000, "{1}{1}{9000}", "{10000}"));
    ShiftFrames(input, output, "25");
    // Every tag in every line is shifted ({1} becomes {26}, {9000} becomes {9025}, the final
    // {10000} becomes {10025}). EXPECT_TRUE on == avoids printing two very large strings when the
    // check fails.
    EXPECT_TRUE(ReadFile(output) == ManyLines(100000, "{26}{26}{9025}", "{10025}"));
}

TEST_F(ShiftFramesFiles, OneConverterConvertsFileAfterFile)
{
    // A large file, a small one and an empty one in turn: nothing of one reaches the next.
    FrameConverter converter;
    // The first input ends with the unclosed tag "{3", which must pass through unchanged. The
    // empty input must give an empty output, and "{7}" must give "{32}". This shows that nothing
    // buffered from an earlier file leaks into a later one.
    const std::string inputs[] = {ManyLines(10000, "{1}{2}", "{3"), Subtitles, "", "{7}"};
    const std::string outputs[] = {ManyLines(10000, "{26}{27}", "{3"), Shifted, "", "{32}"};
    for (std::size_t i = 0; i < std::size(inputs); ++i) {
        SCOPED_TRACE(i);
        WriteFile(input, inputs[i]);
        converter.ShiftFrames(input, output, "25");
        EXPECT_TRUE(ReadFile(output) == outputs[i]);
    }
}

TEST_F(ShiftFramesFiles, NewOutputFollowsTheUmaskAndAReplacedOneKeepsItsPermissions)
{
    const mode_t previous = ::umask(022);
    ShiftFrames(input, output, "25");
    // With umask 022 a newly created output is expected to have mode 0644.
    EXPECT_EQ(fs::status(output).permissions(), fs::perms(0644));
    fs::permissions(output, fs::perms(0640));
    // After the output is changed to 0640, a replacing run keeps 0640 instead of applying the
    // umask again.
    ShiftFrames(input, output, "25");
    ::umask(previous);
    EXPECT_EQ(fs::status(output).permissions(), fs::perms(0640));
}

TEST_F(ShiftFramesFiles, OutputThroughASymlinkReplacesItsTargetAndKeepsTheLink)
{
    fs::create_directory(folder / "real");
    WriteFile(folder / "real" / "target.sub", OldOutput);
    fs::create_symlink("real/target.sub", folder / "hop");
    // The output is a chain of two links, output to hop to real/target.sub. The link is resolved
    // through both hops, and only the final target's content is replaced.
    fs::create_symlink("hop", output);
    ShiftFrames(input, output, "25");
    EXPECT_TRUE(fs::is_symlink(output));
    EXPECT_TRUE(fs::is_symlink(folder / "hop"));
    EXPECT_EQ(ReadFile(folder / "real" / "target.sub"), Shifted);
    // Only target.sub is left in real, so no temporary file remains beside the target.
    EXPECT_EQ(Names(folder / "real"), std::set<std::string>{"target.sub"});
}

TEST_F(ShiftFramesFiles, MissingInputIsFileNotFoundAndCreatesNoOutput)
{
    EXPECT_EQ(InOutErrorCodeOf([&] { ShiftFrames(folder / "missing.sub", output, "25"); }), InOutCode::FileNotFound);
    // The failure happens before anything is created, so only in.sub remains.
    EXPECT_EQ(Names(folder), std::set<std::string>{"in.sub"});
}

TEST_F(ShiftFramesFiles, OutputThatIsTheInputFails32AndLeavesTheInput)
{
    fs::create_symlink("in.sub", folder / "link.sub");
    fs::create_hard_link(input, folder / "hard.sub");
    // Four ways of naming the input: its path, a path through ".", a symlink and a hard link. The
    // hard link has a different path, so the check for the same file must compare the files
    // themselves and not their names.
    const fs::path sameFiles[] = {input, folder / "." / "in.sub", folder / "link.sub", folder / "hard.sub"};
    for (const auto& same : sameFiles) {
        SCOPED_TRACE(same.string());
        EXPECT_EQ(InOutErrorCodeOf([&] { ShiftFrames(input, same, "25"); }), InOutCode::SharingViolation);
        EXPECT_EQ(ReadFile(input), Subtitles);
        EXPECT_EQ(Names(folder), (std::set<std::string>{"in.sub", "link.sub", "hard.sub"}));
    }
}

TEST_F(ShiftFramesFiles, OutputThatIsAFolderOrNotARegularFileWritesNothing)
{
    fs::create_directory(folder / "sub");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    for (const auto& name : {"sub", "fifo"}) {
        SCOPED_TRACE(name);
        // Both a directory and a FIFO are refused with FileAccessDenied, and no file appears
        // beside them.
        EXPECT_EQ(InOutErrorCodeOf([&] { ShiftFrames(input, folder / name, "25"); }), InOutCode::FileAccessDenied);
        EXPECT_EQ(Names(folder), (std::set<std::string>{"in.sub", "sub", "fifo"}));
    }
    EXPECT_TRUE(fs::is_empty(folder / "sub"));
}

TEST_F(ShiftFramesFiles, ReadFailureLeavesTheOutputAsItWas)
{
    WriteFile(output, OldOutput);
    fs::create_directory(folder / "folder.sub");
    // A directory cannot be read as an input, so the conversion fails with FileAccessDenied and
    // the existing output must stay as it was.
    ExpectFailureKeepsOutput(folder / "folder.sub", output, "25", InOutCode::FileAccessDenied);
}

TEST_F(ShiftFramesFiles, UnwritableFolderIsAccessDenied)
{
    const fs::path locked = folder / "locked";
    // Root ignores permission bits, so as root the folder is made unwritable by remounting the
    // tmpfs read-only, after out.sub has been written to it. Any other user gets a 0555 folder
    // instead, and lockedFolder records it so TearDown makes it writable again.
    if (MountSmallFileSystem(locked)) {
        WriteFile(locked / "out.sub", OldOutput);
        ASSERT_EQ(::mount("tmpfs", locked.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
    } else if (::geteuid() == 0) {
        GTEST_SKIP() << "root passes any permission and no read-only file system can be mounted here";
    } else {
        WriteFile(locked / "out.sub", OldOutput);
        fs::permissions(locked, fs::perms(0555));
        lockedFolder = locked;
    }
    ExpectFailureKeepsOutput(input, locked / "out.sub", "25", InOutCode::FileAccessDenied);
}

TEST_F(ShiftFramesFiles, FullDiskLeavesTheOutputAsItWas)
{
    const fs::path small = folder / "small";
    if (!MountSmallFileSystem(small)) GTEST_SKIP() << "a full disk is made with a small tmpfs, which needs root and permission to mount";
    // Each line is about 30 bytes, so 40000 lines come to roughly 1.2 MB, far more than the 64k
    // tmpfs holds. The small OldOutput written to the tmpfs fits.
    WriteFile(input, ManyLines(40000, "{100}{150}", "{1}"));
    WriteFile(small / "out.sub", OldOutput);
    ExpectFailureKeepsOutput(input, small / "out.sub", "25", InOutCode::DiskFull);
}

TEST_F(ShiftFramesFiles, PercentageOverflowMidFileLeavesTheOutputAsItWas)
{
    WriteFile(output, OldOutput);
    const auto namesBefore = Names(folder);
    // Frame 10000 is the first whose product leaves the 64-bit range.
    WriteFile(input, ManyLines(100000, "{1}{1}{9000}", "{10000}"));
    // The failure comes only after many lines have been converted, yet the output must show none
    // of them. Percentage overflow is reported as EInvalidOp here and as EOverflow in the second
    // case.
    EXPECT_THROW(ShiftFrames(input, output, "1e17%"), EInvalidOp);
    // Zero times any factor stays zero; the last frame's product leaves the extended range.
    WriteFile(input, ManyLines(100000, "{0}{0}", "{100000}"));
    EXPECT_THROW(ShiftFrames(input, output, "1e4930%"), EOverflow);
    EXPECT_EQ(ReadFile(output), OldOutput);
    EXPECT_EQ(Names(folder), namesBefore);
}

TEST_F(ShiftFramesFiles, ConvertsBetweenOpenDescriptors)
{
    FileDescriptor in(::open(input.c_str(), O_RDONLY));
    FileDescriptor out(::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    ASSERT_TRUE(in.IsOpen());
    ASSERT_TRUE(out.IsOpen());
    const TagCounts counts =
        FrameConverter().Retime(InputStream{in.Get()}, OutputStream{out.Get()}, RetimePlan(ShiftRule("25"))).Counts;
    // Subtitles holds four numeric tags, each rewritten, and one {y:i} tag that is left unchanged.
    EXPECT_EQ(counts.Rewritten, 4u);
    EXPECT_EQ(counts.Unchanged, 1u);
    EXPECT_EQ(ReadFile(output), Shifted);
    // The descriptors belong to the caller and stay open.
    EXPECT_NO_THROW(in.Close());
    EXPECT_NO_THROW(out.Close());
}

TEST_F(ShiftFramesFiles, OutputDescriptorOnTheInputFails32)
{
    const FileDescriptor in(::open(input.c_str(), O_RDONLY));
    // A second descriptor opened on the input for appending. The converter must recognize the
    // shared file from the descriptors alone, since no paths are given.
    const FileDescriptor out(::open(input.c_str(), O_WRONLY | O_APPEND));
    ASSERT_TRUE(in.IsOpen());
    ASSERT_TRUE(out.IsOpen());
    EXPECT_EQ(InOutErrorCodeOf([&] { FrameConverter().Retime(InputStream{in.Get()}, OutputStream{out.Get()}, RetimePlan(ShiftRule("25"))); }),
              InOutCode::SharingViolation);
    EXPECT_EQ(ReadFile(input), Subtitles);
}

TEST_F(ShiftFramesFiles, FailedFolderSyncAfterThePutInPlaceIsNoFailure)
{
    WriteFile(output, OldOutput);
    const InjectedFault fault(testing::FolderSyncFails);
    const FileDescriptor folderDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    // Confirms that the injected fault makes fsync on a directory fail, so the conversion below
    // really meets a failing folder sync and must still succeed.
    ASSERT_NE(::fsync(folderDescriptor.Get()), 0) << "the fault is in effect";
    ShiftFrames(input, output, "25");
    EXPECT_EQ(ReadFile(output), Shifted);
    EXPECT_EQ(Names(folder), (std::set<std::string>{"in.sub", "out.sub"}));
}

// The rules hold for the unnamed temporary file and for the named one of file systems without them.
TEST_F(ShiftFramesFiles, BothKindsOfTemporaryFileKeepTheRules)
{
    const fs::path other = folder / "other.sub";
    // The empty kind injects no fault, so the unnamed temporary file is used. NoUnnamedFiles
    // forces the named temporary file instead.
    for (const std::string kind : {"", testing::NoUnnamedFiles}) {
        SCOPED_TRACE(kind);
        const InjectedFault fault(kind);
        // Removes the other.sub that the previous round created, so that Refuse starts with no
        // file at that path.
        fs::remove(other);
        WriteFile(output, OldOutput);
        fs::permissions(output, fs::perms(0640));
        ShiftFrames(input, output, "25");
        EXPECT_EQ(ReadFile(output), Shifted);
        EXPECT_EQ(fs::status(output).permissions(), fs::perms(0640));

        WriteFile(input, ManyLines(1000, "{0}{0}", "{100000}"));
        // The failed conversion must keep both the previous Shifted content and the 0640 mode.
        EXPECT_THROW(ShiftFrames(input, output, "1e4930%"), EOverflow);
        EXPECT_EQ(ReadFile(output), Shifted);
        WriteFile(input, Subtitles);

        // Refused at the start, and at the end when the file appeared meanwhile.
        const OutputFile refusing{other.string(), ExistingOutput::Refuse};
        FrameConverter converter;
        // Prepare succeeds because other.sub does not exist yet. The file written next appears
        // before Commit, so Commit must fail with EEXIST and not overwrite it.
        PreparedOutput prepared = converter.Prepare(InputFile{input.string()}, refusing, RetimePlan(ShiftRule("25")));
        WriteFile(other, "theirs");
        EXPECT_EQ(InOutErrorCodeOf([&] { prepared.File->Commit(); }), EEXIST);
        // Drops the prepared output without committing it. The later check on the folder's names
        // shows that this leaves no temporary file.
        prepared.File.reset();
        EXPECT_EQ(InOutErrorCodeOf([&] { converter.Prepare(InputFile{input.string()}, refusing, RetimePlan(ShiftRule("25"))); }), EEXIST);
        EXPECT_EQ(ReadFile(other), "theirs");
        fs::remove(other);
        // With other.sub gone, a Refuse output is created normally.
        converter.Retime(InputFile{input.string()}, refusing, RetimePlan(ShiftRule("25")));
        EXPECT_EQ(ReadFile(other), Shifted);
        EXPECT_EQ(Names(folder), (std::set<std::string>{"in.sub", "out.sub", "other.sub"}));
    }
}

// The system's random source may give fewer bytes than asked: a temporary name still gets them
// all. One that gives none fails as an input/output error, and the output stays as it was.
TEST_F(ShiftFramesFiles, ShortReadOfTheRandomSourceIsReadOnAndAnEmptyOneFails)
{
    for (const std::string kind : {"", testing::NoUnnamedFiles}) {
        SCOPED_TRACE(kind);
        WriteFile(output, OldOutput);
        {
            // Faults are given as a comma-separated list. When the random source gives no bytes,
            // no temporary name can be made, so the conversion fails with EIO in both modes.
            const InjectedFault fault(kind + "," + testing::EmptyRandomReads);
            ExpectFailureKeepsOutput(input, output, "25", EIO);
        }
        const InjectedFault fault(kind + "," + testing::ShortRandomReads);
        unsigned char bytes[12];
        // Asking for 12 bytes returns only 1, which confirms that the short-read fault is active.
        ASSERT_EQ(::getrandom(bytes, sizeof bytes, 0), 1) << "the fault is in effect";
        ShiftFrames(input, output, "25");
        EXPECT_EQ(ReadFile(output), Shifted);
        EXPECT_EQ(Names(folder), (std::set<std::string>{"in.sub", "out.sub"}));
    }
}

// The system's judgement for the user: nobody may not write the file. Root, whom the system lets
// write any file, may not either: the file has no write permission bit. One bit is enough for root.
TEST_F(ShiftFramesFiles, WriteProtectedOutputIsAccessDeniedForAUserWithoutPrivilegesAndForRoot)
{
    constexpr uid_t NormalUser = 65534;
    constexpr int NoNormalUser = 126;
    // Lets other users search and read the folder, so that the switched user can reach the input
    // while still being unable to create files in it.
    fs::permissions(folder, fs::perms(0755));
    WriteFile(output, OldOutput);
    if (::geteuid() == 0) {
        // As root, the output is handed to the switched user, so that user is refused by the 0444
        // mode as its owner.
        ASSERT_EQ(::chown(output.c_str(), NormalUser, NormalUser), 0);
    }
    fs::permissions(output, fs::perms(0444));

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Supplementary groups and the group are dropped before the user, because after setuid the
        // process may no longer change them. A failed switch exits with NoNormalUser so the parent
        // skips the test.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(NormalUser) != 0 || ::setuid(NormalUser) != 0)) {
            _exit(NoNormalUser);
        }
        // The child reports its outcome only through _exit: 0 for success, the in/out error code,
        // or NoNormalUser + 1 for any other exception. _exit also keeps it from running the rest
        // of the test program.
        try {
            ShiftFrames(input, output, "25");
            _exit(0);
        } catch (const EInOutError& failure) {
            _exit(failure.ErrorCode);
        } catch (...) {
            _exit(NoNormalUser + 1);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == NoNormalUser) GTEST_SKIP() << "cannot switch to the user " << NormalUser;
    EXPECT_EQ(WEXITSTATUS(status), InOutCode::FileAccessDenied);
    EXPECT_EQ(ReadFile(output), OldOutput);
    EXPECT_EQ(Names(folder), (std::set<std::string>{"in.sub", "out.sub"}));

    if (::geteuid() != 0) return;
    // Root writes any file with at least one write bit, but with mode 0444 there is none, so it is
    // refused too.
    ExpectFailureKeepsOutput(input, output, "25", InOutCode::FileAccessDenied);
    // Mode 0244 has only the owner write bit, which is enough for root. The replaced output keeps
    // 0244.
    fs::permissions(output, fs::perms(0244));
    ShiftFrames(input, output, "25");
    EXPECT_EQ(ReadFile(output), Shifted);
    EXPECT_EQ(fs::status(output).permissions(), fs::perms(0244));
}

TEST_F(ShiftFramesFiles, FailedAllocationIsOutOfMemoryAndLeavesTheOutput)
{
    WriteFile(output, OldOutput);
    // The path strings are built before the failure is armed, so that building them is not the
    // allocation that fails.
    const std::string in = input.string();
    const std::string out = output.string();
    try {
        testing::FailNextAllocation();
        ShiftFrames(in, out, "25");
        ADD_FAILURE() << "no failure";
    } catch (const EOutOfMemory& failure) {
        EXPECT_STREQ(failure.what(), "Out of memory");
    }
    EXPECT_EQ(ReadFile(output), OldOutput);
    EXPECT_EQ(Names(folder), (std::set<std::string>{"in.sub", "out.sub"}));
}

}  // namespace
}  // namespace cuesmith
