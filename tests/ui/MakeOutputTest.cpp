/*
 * Drives the main window's make-output button from start to finish. Each test puts files in the
 * fixture's home folder, picks an input, and types a shift or a pair of frame rates. It then
 * presses BitBtn1 and checks the bytes on disk, the boxes recorded by boxes, and the cursor. SetUp
 * writes film.txt before OpenWindow so that the first listing holds it. It then enters subs on the
 * input side, which the output side follows, so the default name Output.txt lands in subs. Files
 * written later show in the input list only after FileListBoxInput->Update(), and boxes.Answer is
 * set before any Press that meets an existing output.
 */
#include "tests/ui/MainWindowFixture.h"

#include "platform/MessageBoxFlags.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>
#include <unistd.h>

namespace cuesmith {
namespace {

// Two lines of {start}{end}text. The second starts with a brace group that is not a frame number,
// and the expected outputs keep it while still re-timing the two frame numbers after it.
const QByteArray Film = "{1000}{1050}Hello\r\n{y:i}{2000}{2100}World\r\n";
const QByteArray FilmAt23976 = "{959}{1007}Hello\r\n{y:i}{1918}{2014}World\r\n";

class MakeOutput : public MainWindowFixture {
protected:
    void SetUp() override
    {
        home.Write("Documents/subs/film.txt", Film);
        home.MakeFolder("Documents/other");
        OpenWindow();
        DoubleClickEntry(*window->DirectoryListBoxInput, "subs");
    }

    QString Subs(const QString& name = {}) const { return home.PathOf("Documents/subs/" + name); }

    void Press() { QTest::mouseClick(window->BitBtn1, Qt::LeftButton); }

    // Texts of every box shown since the window opened, in the order they came, so a count or a
    // full list also checks that nothing extra was shown.
    QStringList Reports() const
    {
        QStringList texts;
        for (const auto& box : boxes.Boxes()) texts.append(box.Text);
        return texts;
    }

    // The last box is the error report with that text, and nothing followed the failure.
    void ExpectErrorReportLast(const QString& text) const
    {
        // Stops the test before back() is read on an empty list.
        ASSERT_FALSE(boxes.Boxes().empty());
        EXPECT_EQ(boxes.Boxes().back().Text, text);
        EXPECT_EQ(boxes.Boxes().back().Caption, "Cuesmith 2.0");
        EXPECT_EQ(boxes.Boxes().back().Flags, MB_OK | MB_ICONERROR);
        EXPECT_FALSE(Reports().contains("Output-file successfully created."));
        // The busy cursor has to be taken down on the failure path too, not only after success.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor is gone";
    }
};

TEST_F(MakeOutput, TheRoadOfOneConversion)
{
    TFormCuesmith& form = *window;
    // SetUp entered subs only on the input side; this checks that the output side followed it.
    EXPECT_EQ(form.DirectoryListBoxOutput->Directory(), Subs().chopped(1));
    ClickEntry(*form.FileListBoxInput, "film.txt");
    Type(*form.EditInFrame, "25");
    Type(*form.EditOutFrame, "23.976");
    // Two rates fill the shift field on their own: 23.976 / 25 − 1 = −0.04096, shown as −4.096%.
    EXPECT_EQ(form.EditAdd->text(), "-4.096%");
    EXPECT_TRUE(form.BitBtn1->isEnabled());

    Press();

    // No output existed yet, so no overwrite question comes and the file is written under the
    // default name from Edit1.
    EXPECT_EQ(home.Read("Documents/subs/Output.txt"), FilmAt23976);
    EXPECT_EQ(home.Read("Documents/subs/film.txt"), Film);
    // After success the output list is read again and now shows the new file beside the input.
    EXPECT_EQ(Shown(*form.FileListBoxOutput), (QStringList{"film.txt", "Output.txt"}));
    // Exactly one box: the success report, with no question before it.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "Output-file successfully created.");
    EXPECT_EQ(boxes.Boxes()[0].Caption, "Done");
    EXPECT_EQ(boxes.Boxes()[0].Flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A header line that tells players the file's frame rate follows the window's own rate conversion,
// and keeps its rate under a shift typed by hand.
TEST_F(MakeOutput, TheHeaderLineTakesTheOutputRateOfARateConversionOnly)
{
    // The {1}{1}25 first line states the rate. It is not re-timed like a subtitle line; only its
    // rate text may change.
    home.Write("Documents/subs/header.txt", "{1}{1}25\r\n" + Film);
    // An existing output makes each of the three presses ask before overwriting, so each press is
    // preceded by boxes.Answer(IDYES).
    home.Write("Documents/subs/Output.txt", "old");
    window->FileListBoxInput->Update();
    ClickEntry(*window->FileListBoxInput, "header.txt");
    Type(*window->EditInFrame, "25");
    Type(*window->EditOutFrame, "23.976");
    ASSERT_EQ(window->EditAdd->text(), "-4.096%");
    boxes.Answer(IDYES);
    Press();
    // A rate conversion rewrites the header to the output rate and re-times the body exactly as in
    // Film.
    EXPECT_EQ(home.Read("Documents/subs/Output.txt"), "{1}{1}23.976\r\n" + FilmAt23976);

    // The same percentage typed over by hand, and a typed offset: the file stays timed for 25.
    const std::pair<QString, QByteArray> typed[] = {
        {"-4.1%", "{1}{1}25\r\n{959}{1007}Hello\r\n{y:i}{1918}{2014}World\r\n"},
        {"25", "{1}{1}25\r\n{1025}{1075}Hello\r\n{y:i}{2025}{2125}World\r\n"},
    };
    // −4.1% gives the same rounded frames as the computed −4.096% (2100 × 0.959 = 2013.9, so
    // 2014). Only the header tells them apart, and it keeps 25 because the shift was typed. The
    // plain 25 adds 25 frames to each number.
    for (const auto& [shift, expected] : typed) {
        SCOPED_TRACE(shift.toStdString());
        // A click selects the whole field, as ShiftFieldsTest checks, so the typed text replaces
        // the computed percentage rather than being added to it.
        QTest::mouseClick(window->EditAdd, Qt::LeftButton);
        Type(*window->EditAdd, shift);
        // Confirms that the rates still in their fields did not recompute the shift over the typed
        // text.
        ASSERT_EQ(window->EditAdd->text(), shift);
        boxes.Answer(IDYES);
        Press();
        EXPECT_EQ(home.Read("Documents/subs/Output.txt"), expected);
    }
    // One success from the rate conversion plus one for each typed shift; the other reports are
    // the overwrite questions.
    EXPECT_EQ(Reports().count("Output-file successfully created."), 3);
}

// A UTF-16 file, as Notepad writes "Unicode", is re-timed with its header line like any other.
TEST_F(MakeOutput, AUtf16FileIsRetimedWithItsHeaderLine)
{
    // Builds UTF-16 little-endian bytes: the FF FE byte-order mark, then each code unit's low byte
    // before its high byte.
    const auto utf16 = [](const QString& text) {
        QByteArray bytes("\xFF\xFE");
        for (const QChar unit : text) {
            bytes += static_cast<char>(unit.unicode() & 0xFF);
            bytes += static_cast<char>(unit.unicode() >> 8);
        }
        return bytes;
    };
    home.Write("Documents/subs/unicode.txt", utf16(QString::fromUtf8("{1}{1}25\r\n{1000}{1050}H\xC3\xA9llo\r\n")));
    window->FileListBoxInput->Update();
    ClickEntry(*window->FileListBoxInput, "unicode.txt");
    Type(*window->EditInFrame, "25");
    Type(*window->EditOutFrame, "23.976");
    Press();
    // Same header rewrite and frame rounding as Film, and the output stays UTF-16 with its
    // byte-order mark.
    EXPECT_EQ(home.Read("Documents/subs/Output.txt"), utf16(QString::fromUtf8("{1}{1}23.976\r\n{959}{1007}H\xC3\xA9llo\r\n")));
    EXPECT_EQ(Reports(), QStringList{"Output-file successfully created."});
}

// Both cases run in the same window one after the other, so the box count is taken afresh in each
// pass.
TEST_F(MakeOutput, WithoutAnInputFileNothingIsMade)
{
    const struct {
        const char* Name;
        bool Select;
        bool Delete;
    } cases[] = {
        {"no file selected", false, false},
        {"the selected file deleted after it was listed", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Re-reads the input list, so the second case can select film.txt and only then delete it
        // from disk.
        window->FileListBoxInput->Update();
        if (c.Select) ClickEntry(*window->FileListBoxInput, "film.txt");
        if (c.Delete) QFile::remove(Subs("film.txt"));
        // Boxes from the earlier case stay recorded, so only the growth is checked.
        const std::size_t before = boxes.Boxes().size();
        Press();
        // A missing input gives one warning and no overwrite question, even though none was
        // answered.
        ASSERT_EQ(boxes.Boxes().size(), before + 1);
        EXPECT_EQ(boxes.Boxes().back().Text, "Input-file not found");
        EXPECT_EQ(boxes.Boxes().back().Caption, "File not found");
        EXPECT_EQ(boxes.Boxes().back().Flags, MB_OK | MB_ICONWARNING);
        // Nothing is created under the output name in either case.
        EXPECT_FALSE(QFile::exists(Subs("Output.txt")));
    }
}

TEST_F(MakeOutput, AnExistingOutputIsReplacedOnlyWhenTheUserSaysYes)
{
    home.Write("Documents/subs/Output.txt", "old");
    ClickEntry(*window->FileListBoxInput, "film.txt");
    Type(*window->EditAdd, "-1000");

    boxes.Answer(IDNO);
    Press();
    // No leaves the old file alone and shows nothing after the question.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "Output-file already exists.\r\nOverwrite?");
    EXPECT_EQ(boxes.Boxes()[0].Caption, "File exists");
    EXPECT_EQ(boxes.Boxes()[0].Flags, MB_YESNO | MB_ICONWARNING);
    EXPECT_EQ(home.Read("Documents/subs/Output.txt"), "old");

    boxes.Answer(IDYES);
    Press();
    // The second press asks again before writing, so the question is listed twice ahead of the
    // single success.
    EXPECT_EQ(Reports(), (QStringList{"Output-file already exists.\r\nOverwrite?", "Output-file already exists.\r\nOverwrite?",
                                      "Output-file successfully created."}));
    EXPECT_EQ(home.Read("Documents/subs/Output.txt"), "{0}{50}Hello\r\n{y:i}{1000}{1100}World\r\n");
}

// While it lives, the system's permission checks of the real user see a normal user, so that a
// test run as root meets a write-protected file as the program's users do.
class AsNormalRealUser {
public:
    // Acts only when the effective user is root. setreuid with −1 for the effective id changes
    // just the real id, so the process keeps root's effective id and can switch back later.
    AsNormalRealUser()
    {
        constexpr uid_t NormalUser = 65534;
        switched_ = ::geteuid() == 0 && ::setreuid(NormalUser, static_cast<uid_t>(-1)) == 0;
    }
    // Restores the real id to root only when the constructor switched it. The effective id stayed
    // root, which is what lets this call succeed.
    ~AsNormalRealUser()
    {
        if (switched_) {
            EXPECT_EQ(::setreuid(0, static_cast<uid_t>(-1)), 0);
        }
    }
    // Not copyable, so the real id is switched back exactly once.
    AsNormalRealUser(const AsNormalRealUser&) = delete;
    AsNormalRealUser& operator=(const AsNormalRealUser&) = delete;

private:
    // Whether the constructor changed the real id; it stays false for a non-root tester, and the
    // destructor then does nothing.
    bool switched_ = false;
};

// Refused by the user's permissions, and for root, whom the system lets write any file, by the
// file's mode bits.
TEST_F(MakeOutput, AWriteProtectedOutputIsNotReplacedEvenAfterYes)
{
    home.Write("Documents/subs/Output.txt", "old");
    // Output.txt becomes readable and no longer writable for anyone, including its owner.
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(Subs("Output.txt"), readable));
    // Keeps read and search rights on the home folder for group and others, so a user other than
    // the owner can still reach subs.
    ASSERT_TRUE(QFile::setPermissions(home.Path(), readable | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    ClickEntry(*window->FileListBoxInput, "film.txt");
    Type(*window->EditAdd, "25");
    // The same refusal is checked twice: once through the real user's permissions, and once as the
    // tester, where only the mode bits stand in the way.
    for (const bool asNormalUser : {true, false}) {
        SCOPED_TRACE(asNormalUser ? "as the normal user" : "as the tester, root in CI");
        boxes.Answer(IDYES);
        const std::size_t before = boxes.Boxes().size();
        {
            std::optional<AsNormalRealUser> user;
            if (asNormalUser) user.emplace();
            Press();
        }
        // Two boxes per pass: the overwrite question, answered yes, then the error.
        EXPECT_EQ(boxes.Boxes().size(), before + 2);
        ExpectErrorReportLast("File access denied.");
        EXPECT_EQ(home.Read("Documents/subs/Output.txt"), "old");
        // No leftover or hidden file is left in subs after the refused write.
        EXPECT_EQ(QDir(Subs()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), (QStringList{"film.txt", "Output.txt"}));
    }
}

TEST_F(MakeOutput, TheInputChosenAsOutputFailsAndStaysUntouched)
{
    ClickEntry(*window->FileListBoxInput, "film.txt");
    // Choosing a file in the output list copies its name into Edit1, so input and output now name
    // the same file.
    ClickEntry(*window->FileListBoxOutput, "film.txt");
    EXPECT_EQ(window->Edit1->text(), "film.txt");
    Type(*window->EditAdd, "250");
    boxes.Answer(IDYES);
    Press();
    // The existing film.txt prompts the overwrite question, then the error follows it.
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    ExpectErrorReportLast("I/O error 32.");
    // The failure leaves the input's bytes exactly as they were.
    EXPECT_EQ(home.Read("Documents/subs/film.txt"), Film);
}

TEST_F(MakeOutput, AnEmptyOutputNameFailsAndMakesNothing)
{
    ClickEntry(*window->FileListBoxInput, "film.txt");
    Type(*window->Edit1, "");
    Press();
    // An empty name asks no overwrite question and goes straight to the error.
    EXPECT_EQ(boxes.Boxes().size(), 1u) << "no question";
    ExpectErrorReportLast("File access denied.");
    // Nothing is written in subs, nor in its parent Documents folder.
    EXPECT_EQ(QDir(Subs()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"film.txt"});
    EXPECT_EQ(QDir(home.PathOf("Documents")).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST_F(MakeOutput, AShiftThatOverflowsMidFileLeavesTheExistingOutputAsItWas)
{
    // The subtitle texts mark the line that is still small enough after scaling and the one that
    // is too large, so the failure comes after the first line has been re-timed.
    home.Write("Documents/subs/big.txt", "{1}{5}small enough\r\n{100}{200}too large\r\n");
    home.Write("Documents/subs/Output.txt", "old output");
    window->FileListBoxInput->Update();
    ClickEntry(*window->FileListBoxInput, "big.txt");
    // 1e20% multiplies each frame by 1 + 1e18. The button still accepts it, because only the
    // scaled frames fail.
    Type(*window->EditAdd, "1e20%");
    EXPECT_TRUE(window->BitBtn1->isEnabled());
    boxes.Answer(IDYES);
    Press();

    EXPECT_EQ(boxes.Boxes().size(), 2u);
    ExpectErrorReportLast("Invalid floating point operation.");
    EXPECT_EQ(Shown(*window->FileListBoxOutput), QStringList{"film.txt"}) << "the output list is not re-read";
    EXPECT_EQ(home.Read("Documents/subs/Output.txt"), "old output");
    EXPECT_EQ(QDir(Subs()).entryList(QDir::Files | QDir::Hidden), (QStringList{"big.txt", "film.txt", "Output.txt"}));
}

}  // namespace
}  // namespace cuesmith
