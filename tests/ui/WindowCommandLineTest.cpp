/*
 * Reads the window program's argument bytes: at most one file or folder, Qt's own options skipped,
 * help and version ending the program with status 0, and usage errors with status 2. Each case
 * goes through Read, which adds the program's name ahead of the arguments.
 */
#include "ui/WindowCommandLine.h"

#include "generated/CuesmithVersion.h"

#include <QByteArrayList>

#include <gtest/gtest.h>

namespace cuesmith {
namespace {

WindowCommandLine Read(const QByteArrayList& arguments)
{
    // The program's name comes first, as it does in argv, and is not read as a FILE.
    return ReadWindowCommandLine(QByteArrayList{"cuesmith"} + arguments);
}

TEST(WindowCommandLine, OneFileOrFolderOrNone)
{
    // "--" ends the options, so "-film.sub" is a file. Latin-1 and UTF-8 bytes come back
    // unchanged, and Qt options such as -platform take their value with them.
    const std::pair<QByteArrayList, QByteArray> cases[] = {
        {{"film.sub"}, "film.sub"},
        {{"/home/me/Videos/"}, "/home/me/Videos/"},
        {{"--", "-film.sub"}, "-film.sub"},
        {{"Am\xe9lie.sub"}, "Am\xe9lie.sub"},
        {{"\xc3\xa9t\xc3\xa9.sub"}, "\xc3\xa9t\xc3\xa9.sub"},
        // Qt's own options and their values are Qt's, read before Qt itself reads them.
        {{"-platform", "xcb", "film.sub", "-style", "Fusion"}, "film.sub"},
        {{"--display", ":1", "-style=Fusion", "-reverse", "film.sub", "-qwindowtitle", "T"}, "film.sub"},
    };
    for (const auto& [arguments, file] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const WindowCommandLine line = Read(arguments);
        EXPECT_FALSE(line.ExitStatus);
        EXPECT_EQ(line.File, file);
    }
    const WindowCommandLine none = Read({});
    EXPECT_FALSE(none.ExitStatus);
    EXPECT_FALSE(none.File);
}

TEST(WindowCommandLine, HelpAndVersionEndTheProgram)
{
    for (const char* option : {"-h", "--help"}) {
        // A file given after the option does not stop help from ending the program.
        const WindowCommandLine help = Read({option, "film.sub"});
        EXPECT_EQ(help.ExitStatus, 0);
        EXPECT_TRUE(help.Text.startsWith("Usage: ")) << help.Text.toStdString();
        for (const char* part : {"[options] [FILE]", "--help-all", "--version", "FILE  "}) {
            EXPECT_TRUE(help.Text.contains(part)) << part;
        }
    }
    for (const char* option : {"-v", "--version"}) {
        const WindowCommandLine version = Read({option});
        EXPECT_EQ(version.ExitStatus, 0);
        EXPECT_EQ(version.Text, "cuesmith (Cuesmith) " CUESMITH_VERSION "\n"
                                "Copyright (C) 2026 Cuesmith developers\n"
                                "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                                "This is free software: you are free to change and redistribute it.\n"
                                "There is NO WARRANTY, to the extent permitted by law.\n");
    }
}

TEST(WindowCommandLine, UsageErrors)
{
    // Each error exits with status 2 and gives no file. Two files are refused even with Qt options
    // and their values between them, and Qt's option written with '=' counts as an unknown option.
    const std::pair<QByteArrayList, QByteArray> cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"film.sub", "-x"}, "Unknown option 'x'."},
        {{"--caf\xe9"}, "Unknown option 'caf\xe9'."},
        {{"a.sub", "b.sub"}, "more than one FILE: b.sub"},
        {{"-geometry", "10x10", "a.sub", "-name", "n", "b.sub"}, "more than one FILE: b.sub"},
        {{"--platform=xcb"}, "Unknown option 'platform'."},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const WindowCommandLine line = Read(arguments);
        EXPECT_EQ(line.ExitStatus, 2);
        // The message is followed by the hint to run help, on a line of its own.
        EXPECT_EQ(line.Text, "cuesmith: " + message + "\nTry 'cuesmith --help' for more information.\n");
        EXPECT_FALSE(line.File);
    }
}

}  // namespace
}  // namespace cuesmith
