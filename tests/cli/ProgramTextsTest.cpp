/*
 * Checks the two fixed texts of the command line program: the usage text must stay within 79
 * columns, hold no tab, run past 40 lines and list the target folder option, and the version text
 * must match byte for byte.
 */
#include "cli/ProgramTexts.h"

#include "generated/CuesmithVersion.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace cuesmith {
namespace {

TEST(ProgramTexts, HelpFitsAnEightyColumnTerminal)
{
    std::istringstream help(UsageText());
    int lines = 0;
    for (std::string line; std::getline(help, line); ++lines) {
        // The limit is 79, one column short of the terminal's 80.
        EXPECT_LE(line.size(), 79u) << line;
        EXPECT_EQ(line.find('\t'), std::string::npos) << line;
    }
    EXPECT_GT(lines, 40);
    EXPECT_NE(UsageText().find("  -d, --target-directory=FOLDER\n"), std::string::npos);
}

TEST(ProgramTexts, VersionNamesTheCopyrightAndTheLicense)
{
    EXPECT_EQ(VersionText(), "cuesmith-shift (Cuesmith) " CUESMITH_VERSION "\n"
                             "Copyright (C) 2026 Cuesmith developers\n"
                             "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                             "This is free software: you are free to change and redistribute it.\n"
                             "There is NO WARRANTY, to the extent permitted by law.\n");
}

}  // namespace
}  // namespace cuesmith
