#pragma once

// What the end-to-end tests of cuesmith-shift share: the built program run on fixture files in a
// fresh folder, the fixture files, and the setups of runs with injected faults or as a normal user.
#include "tests/cli/ProgramRun.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <sys/types.h>
#include <vector>

namespace cuesmith::testing {

using Arguments = std::vector<std::string>;

inline const std::string Subtitles = "{1000}{1050}Hello\r\n{1100}{1150}{y:i}World\n";
inline const std::string SubtitlesPlus25 = "{1025}{1075}Hello\r\n{1125}{1175}{y:i}World\n";
inline const std::string Short = "{1}{2}B\n";
inline const std::string ShortPlus25 = "{26}{27}B\n";
inline const std::string TryHelp = "Try 'cuesmith-shift --help' for more information.\n";

// The environment that preloads the injected fault into the program: the faults library of program,
// which must be one that the run's user can read.
std::vector<std::string> WithFault(const std::string& fault, const ProgramFiles& program = BuiltProgram());

// A user without the privileges of root: nobody, when the tests run as root.
inline constexpr uid_t NormalUser = 65534;

class CuesmithShift : public ::testing::Test {
protected:
    // The runs as a normal user must be able to enter the folder.
    void SetUp() override;
    void TearDown() override;

    ProgramResult Run(const Arguments& arguments, const std::string& input = {},
                      const std::vector<std::string>& environment = {}) const;

    void Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // The names in the folder name (of the test folder; "" or "." for the test folder itself).
    std::set<std::string> Entries(const std::string& name) const;

    // Everything under the test folder by its path from there: a file's content, or "/" for a folder.
    std::map<std::string, std::string> Tree() const;
    // Removes everything in the test folder, leaving it empty.
    void Empty() const;

    // Why the runs of AsNormalUser cannot start the program in the test folder here; empty when they
    // can. When the tests run as root, it tries one such run of the copies of CopiesForEveryUser.
    std::string WhyTheNormalUserCannotRun() const;
    // The setup of a run as the normal user. When the tests run as root, the run switches to the user
    // NormalUser and starts the copy of CopiesForEveryUser, as that user may not reach the build
    // folder; environment should preload the copy's library: WithFault(fault, CopiesForEveryUser()).
    ProgramSetup AsNormalUser(std::vector<std::string> environment = {}) const;
    // Gives the file to the normal user, so that it may write it.
    void HandToNormalUser(const std::filesystem::path& path) const;

    const TemporaryFolder temporaryFolder_;
    const std::filesystem::path folder_ = temporaryFolder_.Path();
    std::filesystem::path mountPoint_;  // a file system mounted in the test, unmounted after it
};

}  // namespace cuesmith::testing
