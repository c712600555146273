// cuesmith-shift in the user's language: its messages, warnings, usage errors and usage from the
// built catalogues, with each language's plural forms; English under C, and the conversion's
// bytes the same in every language.
#include "tests/cli/CuesmithShiftFixture.h"

#include <sstream>

namespace cuesmith::testing {
namespace {

// LANGUAGE is read only under a locale other than C; C.UTF-8 is always there.
std::vector<std::string> InLanguage(const std::string& language)
{
    return {"LC_ALL=C.UTF-8", "LANGUAGE=" + language};
}

const std::string Czech = "cuesmith-shift: standardní vstup: ";

using Language = CuesmithShift;

TEST_F(Language, CzechUsageErrorsAndWarnings)
{
    const struct {
        Arguments arguments;
        std::string input;
        std::string err;
    } cases[] = {
        {{}, "", "cuesmith-shift: chybí POSUN\nVíce informací získáte příkazem „cuesmith-shift --help“.\n"},
        {{"--bogus"}, "", "cuesmith-shift: neznámá volba --bogus\nVíce informací získáte příkazem „cuesmith-shift --help“.\n"},
        {{"--fps"}, "", "cuesmith-shift: volba --fps vyžaduje SNÍMKOVÁNÍ\nVíce informací získáte příkazem „cuesmith-shift --help“.\n"},
        {{"12a", "-", "-"}, "",
         "cuesmith-shift: „12a“ není platný posun: zadejte celý počet snímků (25, -12) nebo procento (-4.096%)\n"
         "Více informací získáte příkazem „cuesmith-shift --help“.\n"},
        {{"--sync-to", "a.mkv", "--audio-track=0", "-", "-"}, "",
         "cuesmith-shift: --audio-track: „0“ není číslo stopy (první má číslo 1)\nVíce informací získáte příkazem „cuesmith-shift --help“.\n"},
        {{"--audio-track=2", "25", "-", "-"}, "",
         "cuesmith-shift: --audio-track vybírá zvukovou stopu filmu z --sync-to: zadejte --sync-to FILM\n"
         "Více informací získáte příkazem „cuesmith-shift --help“.\n"},
        {{"25", "-", "-"}, "Hello\n", Czech + "žádná čísla snímků ve složených závorkách; zkopírováno beze změny (je to soubor MicroDVD?)\n"},
        // The three plural forms: 1, 2 to 4, and 5 and more.
        {{"-250", "-", "-"}, "{100}{200}A\n{300}{400}B\n", Czech + "1 titulek nyní začíná před snímkem 0 (na řádku 1)\n"},
        {{"-350", "-", "-"}, "{100}{200}A\n{300}{400}B\n", Czech + "2 titulky nyní začínají před snímkem 0 (první na řádku 1)\n"},
        {{"-600", "-", "-"}, "{1}{2}A\n{1}{2}B\n{1}{2}C\n{1}{2}D\n{1}{2}E\n", Czech + "5 titulků nyní začíná před snímkem 0 (první na řádku 1)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        EXPECT_EQ(Run(c.arguments, c.input, InLanguage("cs")).Err, c.err);
    }
}

// The first language that has a catalogue; English where none has, or where English comes first.
TEST_F(Language, LanguageListAndLocaleChooseTheCatalogue)
{
    const std::string englishError = "cuesmith-shift: missing SHIFT\n" + TryHelp;
    EXPECT_EQ(Run({}, "", {"LANGUAGE=cs"}).Err, englishError) << "the C locale reads no LANGUAGE";
    EXPECT_EQ(Run({}, "", InLanguage("en:cs")).Err, englishError);
    EXPECT_EQ(Run({}, "", InLanguage("xx:pl")).Err, "cuesmith-shift: brak PRZESUNIĘCIA\nWięcej informacji: „cuesmith-shift --help”.\n");
    EXPECT_EQ(Run({}, "", InLanguage("de_AT")).Err, "cuesmith-shift: VERSCHIEBUNG fehlt\n»cuesmith-shift --help« liefert weitere Informationen.\n");
    // A language name that is a path reads no catalogue from elsewhere.
    EXPECT_EQ(Run({}, "", InLanguage("../../../../../../tmp/cs")).Err, englishError);
}

// Every output byte of a conversion, and every machine-read text, is the same in every language.
TEST_F(Language, ConversionBytesDoNotDependOnTheLanguage)
{
    const std::string film = "{1}{1}25\r\n{1000}{1050}Hello\r\n";
    for (const std::string language : {"cs", "de", "hu", "pl"}) {
        SCOPED_TRACE(language);
        const ProgramResult converted = Run({"--rates", "25", "23.976", "-", "-"}, film, InLanguage(language));
        EXPECT_EQ(converted.ExitStatus, 0);
        EXPECT_EQ(converted.Out, "{1}{1}23.976\r\n{959}{1007}Hello\r\n");
        EXPECT_EQ(Run({"--rate-percent", "25", "23.976"}, "", InLanguage(language)).Out, "-4.096%\n");
    }
}

// Each language's usage keeps within 79 columns, with every option named as it is.
TEST_F(Language, UsageInEveryLanguageFitsTheTerminal)
{
    const ProgramResult english = Run({"--help"});
    for (const std::string language : {"cs", "de", "hu", "pl"}) {
        SCOPED_TRACE(language);
        const ProgramResult usage = Run({"--help"}, "", InLanguage(language));
        EXPECT_EQ(usage.ExitStatus, 0);
        EXPECT_NE(usage.Out, english.Out);
        std::istringstream lines(usage.Out);
        for (std::string line; std::getline(lines, line);) {
            std::size_t columns = 0;
            for (const unsigned char byte : line) columns += (byte & 0xC0) != 0x80;
            EXPECT_LE(columns, 79u) << line;
        }
        for (const char* option : {"--target-directory=", "--force", "--verbose", "--dry-run", "--rates", "--sync=",
                                   "--sync-to=", "--rate-percent", "--fps=", "--from=", "--until=", "--help", "--version"}) {
            EXPECT_NE(usage.Out.find(option), std::string::npos) << option;
        }
    }
}

}  // namespace
}  // namespace cuesmith::testing
