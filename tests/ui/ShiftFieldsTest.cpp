/*
 * Checks the shift field, the two frame-rate fields and the make-output button. Each step types
 * into one of the three fields. After the steps the test compares the shift text, whether the
 * button is enabled, and any error reports. The table shows that two rates fill the shift with a
 * percentage and that clearing a rate disables the button. It also shows that retyping the shift
 * enables the button again and that a zero input rate is reported while the button stays on. A
 * second test swaps the decimal separator for a comma, and a third checks that clicking a field
 * selects all of its text.
 */
#include "tests/ui/MainWindowFixture.h"

#include "runtime/FormatSettings.h"

#include <QTest>

#include <vector>

namespace cuesmith {
namespace {

using ShiftFields = MainWindowFixture;

enum class Field { Shift, InRate, OutRate };

// One typed entry: the field it goes into and the full text that replaces that field's contents.
struct Step {
    Field Into;
    const char* Text;
};

TEST_F(ShiftFields, TheButtonFollowsTheShiftTextAndTheFrameRates)
{
    const struct {
        const char* Name;
        std::vector<Step> Steps;
        const char* Shift;
        bool Enabled;
        QStringList Reports;
    } cases[] = {
        {"a shift text that is no number", {{Field::Shift, "12a"}}, "12a", false, {}},
        {"corrected to a number", {{Field::Shift, "12a"}, {Field::Shift, "12"}}, "12", true, {}},
        {"a percentage", {{Field::Shift, "12%"}}, "12%", true, {}},
        {"a negative decimal percentage", {{Field::Shift, "-3.5%"}}, "-3.5%", true, {}},
        {"a percent sign alone", {{Field::Shift, "%"}}, "%", false, {}},
        {"an empty shift field", {{Field::Shift, ""}}, "", false, {}},
        {"an input rate without an output rate", {{Field::InRate, "25"}}, "0", false, {}},
        {"both rates", {{Field::InRate, "25"}, {Field::OutRate, "23.976"}}, "-4.096%", true, {}},
        {"both rates, the output rate first", {{Field::OutRate, "25"}, {Field::InRate, "24"}}, "4.16666666666667%", true, {}},
        {"an input rate cleared afterwards",
         {{Field::InRate, "25"}, {Field::OutRate, "23.976"}, {Field::InRate, ""}}, "-4.096%", false, {}},
        {"an output rate cleared afterwards",
         {{Field::InRate, "25"}, {Field::OutRate, "23.976"}, {Field::OutRate, ""}}, "-4.096%", false, {}},
        {"the shift field edited after the rates",
         {{Field::InRate, "25"}, {Field::OutRate, "23.976"}, {Field::InRate, ""}, {Field::Shift, "5"}}, "5", true, {}},
        {"a rate that is no number", {{Field::OutRate, "25"}, {Field::InRate, "fast"}}, "0", false, {}},
        {"an input rate of zero", {{Field::OutRate, "25"}, {Field::InRate, "0"}}, "0", true,
         {"Floating point division by zero."}},
        {"both rates zero", {{Field::InRate, "0"}, {Field::OutRate, "0"}}, "0", true,
         {"Invalid floating point operation."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh window for each case, so no case starts with the fields left by the one before.
        TFormCuesmith& form = OpenWindow();
        // Boxes stay recorded across cases, so only the reports added by this case are gathered.
        const std::size_t reportsBefore = boxes.Boxes().size();
        for (const Step& step : c.Steps) {
            TEdit* field = step.Into == Field::Shift ? form.EditAdd
                           : step.Into == Field::InRate ? form.EditInFrame
                                                        : form.EditOutFrame;
            Type(*field, step.Text);
        }
        EXPECT_EQ(form.EditAdd->text(), c.Shift);
        EXPECT_EQ(form.BitBtn1->isEnabled(), c.Enabled);
        QStringList reports;
        for (std::size_t i = reportsBefore; i < boxes.Boxes().size(); ++i) {
            reports.append(boxes.Boxes()[i].Text);
            EXPECT_EQ(boxes.Boxes()[i].Caption, "Cuesmith 2.0");
        }
        EXPECT_EQ(reports, c.Reports);
    }
}

TEST_F(ShiftFields, WithACommaAsDecimalSeparatorRatesAndPercentagesUseIt)
{
    struct CommaSeparator {
        CommaSeparator() { FormatSettings.DecimalSeparator = ','; }
        ~CommaSeparator() { FormatSettings.DecimalSeparator = found; }
        // Initialised before the constructor body runs, so it keeps the separator that was in use
        // before the comma is set, and the destructor restores it.
        const char found = FormatSettings.DecimalSeparator;
    } comma;
    TFormCuesmith& form = OpenWindow();
    Type(*form.EditInFrame, "25");
    Type(*form.EditOutFrame, "23,976");
    // The computed percentage is written with the comma as well.
    EXPECT_EQ(form.EditAdd->text(), "-4,096%");
    EXPECT_TRUE(form.BitBtn1->isEnabled());

    Type(*form.EditOutFrame, "23.976");
    EXPECT_FALSE(form.BitBtn1->isEnabled()) << "a full stop is not accepted";
}

TEST_F(ShiftFields, AClickSelectsTheWholeTextSoThatTypingReplacesIt)
{
    TFormCuesmith& form = OpenWindow();
    Type(*form.EditAdd, "250");
    for (TEdit* field : {form.EditAdd, form.Edit1}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QString text = field->text();
        // A second click must not clear the selection the first one made.
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
            EXPECT_EQ(field->selectedText(), text) << "click " << click + 1;
        }
        QTest::mouseClick(field, Qt::RightButton, {}, QPoint(5, field->height() / 2));
        EXPECT_EQ(field->selectedText(), text) << "any button";
        QTest::keyClicks(field, "7");
        EXPECT_EQ(field->text(), "7");
    }
}

}  // namespace
}  // namespace cuesmith
