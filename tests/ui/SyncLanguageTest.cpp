// "Sync to film..." in the user's language: the window's own words from its translation, and the
// sync program's messages from the gettext catalogues of the environment that the window hands
// it. The English under C is what SyncAnswerTextTest and SyncToFilmTest hold.
#include "platform/MessageBoxFlags.h"
#include "sync/ActivitySeries.h"
#include "sync/plan/FilmClock.h"
#include "sync/StepOffset.h"
#include "tests/qtsupport/DroppedFiles.h"
#include "tests/sync/SyncMedia.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/SyncAnswerText.h"
#include "ui/WindowTranslations.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace cuesmith {
namespace {

const QString WindowFolder = QStringLiteral(CUESMITH_WINDOW_FOLDER);

constexpr FrameRate Ntsc{24000, 1001};
constexpr FrameRate Pal{25, 1};

// The input's frame f at f + offset frames of the film, at the same rate unless ratio says.
SyncProgramFinding Found(std::int64_t offset, FrameRate film, FrameRate input, PositiveFraction ratio = {}, bool framesOnly = false)
{
    // A whole number of quarter steps at the rates here.
    const auto num = static_cast<std::int64_t>(film.Numerator()), den = static_cast<std::int64_t>(film.Denominator());
    const StepOffset steps{offset * StepOffset::QuartersPerStep * StepsPerSecond * den / num};
    return SyncProgramFinding{SyncFinding{ratio, steps, 0.88, 0.1, 7.14, FilmClock{film, framesOnly}, Pal}, input, true, {}};
}

TEST(SyncAnswerLanguage, PolishAnswersWithTheirPluralFormsRefusalAndFailure)
{
    InstallTranslations({QStringLiteral("pl-PL")}, WindowFolder);
    EXPECT_EQ(SyncFindingText(Found(-60, Ntsc, Pal, {960, 1001}), "film.mkv", ','),
              "Napisy pojawiają się o 2,50 s za późno (60 klatek) i zrobiono je dla 25 kl./s; film ma 23,976 kl./s.\r\n"
              "Pewność 7,1 (wynik 0,88 wobec 0,10 przy następnym najlepszym przesunięciu).");
    // Polish counts 1, 2 to 4 (but not 12 to 14), and the rest.
    const struct {
        std::int64_t offset;
        QString said;
    } cases[] = {
        {1, "Napisy pojawiają się o 0,04 s za wcześnie (1 klatka) i zrobiono je dla 25 kl./s, jak film."},
        {-3, "Napisy pojawiają się o 0,12 s za późno (3 klatki) i zrobiono je dla 25 kl./s, jak film."},
        {-12, "Napisy pojawiają się o 0,48 s za późno (12 klatek) i zrobiono je dla 25 kl./s, jak film."},
        {-22, "Napisy pojawiają się o 0,88 s za późno (22 klatki) i zrobiono je dla 25 kl./s, jak film."},
        {0, "Napisy są już zgrane z filmem, który ma 25 kl./s."},
    };
    for (const auto& c : cases) EXPECT_TRUE(SyncFindingText(Found(c.offset, Pal, Pal), "film.mkv", ',').startsWith(c.said + "\r\n")) << c.offset;
    EXPECT_TRUE(SyncFindingText(Found(-5, FramesOnlyRate, FramesOnlyRate, {25, 24}, true), "film.mkv", ',')
                    .startsWith("Opóźnienie napisów względem klatek wzorca: 5 klatek. Ich klatki są liczone w tempie 25/24 względem wzorca.\r\n"));

    SyncProgramFinding unsure = Found(-885, Pal, Pal);
    unsure.Found.Confidence = 0.52;
    EXPECT_EQ(SyncRefusalText(unsure, "film.mkv", ','),
              "Nie znaleziono pewnego dopasowania napisów do film.mkv (pewność 0,5).\r\nNiczego nie zapisano.");
    EXPECT_EQ(SyncFailureText("film.mkv", "nie ma ścieżki dźwiękowej"), "film.mkv: nie ma ścieżki dźwiękowej.\r\nNiczego nie zapisano.");
}

class SyncWindowLanguage : public MainWindowFixture {
protected:
    void SetUp() override
    {
        QByteArray subtitles = "{1}{1}25\r\n";
        for (const Cue& cue : CuesAt(SpokenSpans(), {25, 1}, 2.5)) {
            subtitles += "{" + QByteArray::number(cue.Start) + "}{" + QByteArray::number(cue.End) + "}Words\r\n";
        }
        home.Write("Documents/films/Movie.sub", subtitles);
        for (const char* film : {"film-ntsc.mp4", "not-media.mkv"}) {
            ASSERT_TRUE(QFile::link(QString::fromStdString(SyncMedia(film).string()), Films(film)));
        }
        OpenWindow();
        DoubleClickEntry(*window->DirectoryListBoxInput, "films");
        ASSERT_TRUE(window->FilterComboBox1->PickEntryFor("Movie.sub"));
        ClickEntry(*window->FileListBoxInput, "Movie.sub");
    }

    QString Films(const QString& name) const { return home.PathOf("Documents/films/" + name); }

    // The film dropped onto the window with Movie.sub selected, the question answered No: the box shown.
    ScriptedMessageBoxes::Shown SyncTo(const QString& film)
    {
        boxes.Answer(IDNO);
        const std::size_t before = boxes.Boxes().size();
        EXPECT_TRUE(Drop(*window, *Files({Films(film)})));
        EXPECT_EQ(boxes.Boxes().size(), before + 1);
        return boxes.Boxes().empty() ? ScriptedMessageBoxes::Shown{} : boxes.Boxes().back();
    }
};

// The sync program runs in the window's environment: under LANGUAGE=pl it answers in Polish too.
TEST_F(SyncWindowLanguage, TheAnswerAndTheSyncProgramsFailureInPolish)
{
    InstallTranslations({QStringLiteral("pl-PL")}, WindowFolder);
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANGUAGE", "pl");
    const ScriptedMessageBoxes::Shown answer = SyncTo("film-ntsc.mp4");
    EXPECT_TRUE(answer.Text.startsWith("Napisy pojawiają się o 2.50 s za późno (60 klatek) i zrobiono je dla 25 kl./s; film ma 23.976 kl./s.\r\n"
                                       "Pewność "))
        << answer.Text.toStdString();
    EXPECT_TRUE(answer.Text.endsWith(").\r\n\r\nUtworzyć plik wyjściowy z tymi ustawieniami?")) << answer.Text.toStdString();
    EXPECT_EQ(answer.Caption, "Synchronizacja z filmem");

    EXPECT_EQ(SyncTo("not-media.mkv").Text, "not-media.mkv: nie jest ani filmem, ani plikiem napisów (SubRip lub MicroDVD).\r\nNiczego nie zapisano.");
    EXPECT_FALSE(QFile::exists(Films("Output.txt")));
}

// Under the user's own Polish locale, whose numbers take a decimal comma, the sync program's
// answer still reads as numbers. The locale is compiled into the test's folder, as the machine may
// have none installed.
TEST_F(SyncWindowLanguage, TheAnswerUnderAPolishLocale)
{
    const QString locales = home.PathOf("locales");
    ASSERT_TRUE(QDir().mkpath(locales));
    const QString compile = "localedef -i pl_PL -f UTF-8 '" + locales + "/pl_PL.UTF-8' >/dev/null 2>&1";
    if (std::system(compile.toLocal8Bit().constData()) != 0) GTEST_SKIP() << "localedef cannot compile pl_PL.UTF-8 here";
    InstallTranslations({QStringLiteral("pl-PL")}, WindowFolder);
    qputenv("LOCPATH", QFile::encodeName(locales));
    qputenv("LC_ALL", "pl_PL.UTF-8");
    qunsetenv("LANGUAGE");
    const ScriptedMessageBoxes::Shown answer = SyncTo("film-ntsc.mp4");
    EXPECT_TRUE(answer.Text.startsWith("Napisy pojawiają się o 2.50 s za późno (60 klatek)")) << answer.Text.toStdString();
    EXPECT_EQ(SyncTo("not-media.mkv").Text, "not-media.mkv: nie jest ani filmem, ani plikiem napisów (SubRip lub MicroDVD).\r\nNiczego nie zapisano.");
}

}  // namespace
}  // namespace cuesmith
