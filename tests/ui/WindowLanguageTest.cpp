// The window in the user's language: its captions, hints and message boxes from the built
// translations together with Qt's own, English when English comes first, and every translated
// caption within its control. Each test installs translations for its whole process, which is why
// these tests are a program of their own.
#include "tests/ui/MainWindowFixture.h"
#include "ui/Unit2.h"
#include "ui/WindowTranslations.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTranslator>

#include <clocale>

namespace cuesmith {
namespace {

const QString WindowFolder = QStringLiteral(CUESMITH_WINDOW_FOLDER);

using WindowLanguage = MainWindowFixture;

TEST_F(WindowLanguage, PolishCaptionsHintsAndMessageBoxes)
{
    InstallTranslations({QStringLiteral("pl-PL"), QStringLiteral("en-US")}, WindowFolder);
    TFormCuesmith& form = OpenWindow();
    EXPECT_EQ(form.GroupBox1->title(), QStringLiteral("Plik wejściowy"));
    EXPECT_EQ(form.GroupBox2->title(), QStringLiteral("Plik wyjściowy"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Wejściowa liczba kl./s"));
    EXPECT_EQ(form.BitBtn1->text(), QStringLiteral("Utwórz plik wyjściowy"));
    EXPECT_EQ(form.btnAbout->text(), QStringLiteral("O programie"));
    EXPECT_TRUE(form.EditAdd->toolTip().startsWith(QStringLiteral("Liczba klatek, którą chcesz dodać")));
    // What the form must not translate: its title, masks, first texts.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cuesmith 2.3"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("Output.txt"));
    EXPECT_EQ(form.FileListBoxInput->Mask(), QStringLiteral("*.txt"));

    form.BitBtn1->click();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Nie znaleziono pliku wejściowego"));
    EXPECT_EQ(boxes.Boxes()[0].Caption, QStringLiteral("Nie znaleziono pliku"));
    // Qt's own buttons in the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Tak"));

    TFormAbout about(&form);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("O programie Cuesmith 2.3"));
    EXPECT_TRUE(about.Memo1->toPlainText().startsWith(QStringLiteral("Cuesmith 2.3 obsługuje tylko pliki napisów MicroDVD.")));
}

TEST_F(WindowLanguage, EnglishFirstLoadsNoTranslation)
{
    InstallTranslations({QStringLiteral("en-GB"), QStringLiteral("pl-PL")}, WindowFolder);
    TFormCuesmith& form = OpenWindow();
    EXPECT_EQ(form.GroupBox1->title(), QStringLiteral("Input-file"));
    form.BitBtn1->click();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Input-file not found"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

// The first language with a translation wins; LANGUAGE's other names for a language are read too.
TEST_F(WindowLanguage, FirstLanguageWithATranslation)
{
    InstallTranslations({QStringLiteral("fr-FR"), QStringLiteral("cs"), QStringLiteral("pl")}, WindowFolder);
    EXPECT_EQ(OpenWindow().GroupBox1->title(), QStringLiteral("Vstupní soubor"));
}

TEST(UserUiLanguages, NoneUnderTheCLocale)
{
    const std::string previous = std::setlocale(LC_MESSAGES, nullptr);
    std::setlocale(LC_MESSAGES, "C");
    EXPECT_TRUE(UserUiLanguages().isEmpty());
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    EXPECT_FALSE(UserUiLanguages().isEmpty());
    std::setlocale(LC_MESSAGES, previous.c_str());
}

// A text fits when the control shows all of it: on one line, or a word-wrapped label on its lines,
// each word within a line.
void ExpectFits(const QWidget& control, const QString& text, int room, const char* language)
{
    const QString shown = QString(text).remove(QLatin1Char('&'));
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label && label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << language << ": " << shown.toStdString();
        // A word longer than a line is not wrapped but cut.
        for (const QString& word : shown.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            EXPECT_LE(control.fontMetrics().horizontalAdvance(word), room) << language << ": " << word.toStdString();
        }
        return;
    }
    EXPECT_LE(control.fontMetrics().horizontalAdvance(shown), room) << language << ": " << shown.toStdString();
}

TEST_F(WindowLanguage, EveryTranslatedCaptionFitsItsControl)
{
    for (const char* language : {"cs", "de", "hu", "pl"}) {
        QTranslator translation;
        ASSERT_TRUE(translation.load(QLocale(QString::fromLatin1(language)), QStringLiteral("cuesmith"), QStringLiteral("_"),
                                     WindowFolder + QStringLiteral("/../share/cuesmith/translations")));
        QCoreApplication::installTranslator(&translation);
        TFormCuesmith form;
        for (const QLabel* label : form.findChildren<QLabel*>()) ExpectFits(*label, label->text(), label->contentsRect().width(), language);
        // A push button keeps a margin of its style's frame on each side.
        for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            ExpectFits(*button, button->text(), button->width() - 8, language);
        }
        for (const QGroupBox* group : form.findChildren<QGroupBox*>()) ExpectFits(*group, group->title(), group->width() - 16, language);
        // The file types in the selector's field, beside its arrow.
        QStyleOptionComboBox selector;
        selector.initFrom(form.FilterComboBox1);
        const int field =
            form.FilterComboBox1->style()->subControlRect(QStyle::CC_ComboBox, &selector, QStyle::SC_ComboBoxEditField, form.FilterComboBox1).width();
        for (int entry = 0; entry < form.FilterComboBox1->count(); ++entry) {
            ExpectFits(*form.FilterComboBox1, form.FilterComboBox1->itemText(entry), field, language);
        }
        QCoreApplication::removeTranslator(&translation);
    }
}

}  // namespace
}  // namespace cuesmith
