/*
 * Checks that an exception escaping a handler is shown in an error box and the program carries on.
 * The handler may be connected with ConnectHandler, be a QObject's event handler, or be an
 * OnCreate slot. ScriptedMessageBoxes records each box shown while it lives, with its text,
 * caption and flags. The caption is expected to be "Cuesmith 2.0".
 */
#include "platform/EventHandler.h"
#include "platform/MessageBoxFlags.h"
#include "platform/TApplication.h"
#include "platform/TForm.h"
#include "tests/qtsupport/ScriptedMessageBoxes.h"

#include "runtime/Exceptions.h"

#include <QPushButton>
#include <QTest>

#include "tests/qtsupport/QtPrinting.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace cuesmith {
namespace {

// A form whose button's handler fails with the message it is given.
class FailingHandler : public TForm {
public:
    // The handler is connected before Loaded, so that a click goes through the form's reporting of
    // failures.
    FailingHandler() : Button(new QPushButton(this))
    {
        ConnectHandler(Button, &QPushButton::clicked, this, &FailingHandler::ButtonClick);
        Loaded();
    }

    void ButtonClick()
    {
        ++Clicks;
        throw std::runtime_error(Message);
    }

    QPushButton* Button;
    const char* Message = "";
    int Clicks = 0;
};

TEST(ErrorReport, AFailureLeavingAHandlerIsReportedAndTheProgramGoesOn)
{
    const struct {
        const char* Message;
        const char* Shown;
    } cases[] = {
        {"Floating point division by zero", "Floating point division by zero."},
        {"I/O error 32", "I/O error 32."},
        {"Already ends.", "Already ends."},
        {"Really?", "Really?."},
        {"Stop!", "Stop!"},
        {"(closed)", "(closed)"},
        {"", ""},
    };
    ScriptedMessageBoxes boxes;
    FailingHandler form;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        form.Message = c.Message;
        QTest::mouseClick(form.Button, Qt::LeftButton);
        // Each click adds a box, and the loop goes on after each failure. The final counts show
        // that the form kept handling clicks.
        ASSERT_FALSE(boxes.Boxes().empty());
        EXPECT_EQ(boxes.Boxes().back().Text, c.Shown);
        EXPECT_EQ(boxes.Boxes().back().Caption, "Cuesmith 2.0");
        EXPECT_EQ(boxes.Boxes().back().Flags, MB_OK | MB_ICONERROR);
    }
    EXPECT_EQ(form.Clicks, static_cast<int>(std::size(cases)));
    EXPECT_EQ(boxes.Boxes().size(), std::size(cases));
}

// An object whose handling of any event fails.
class FailingObject : public QObject {
public:
    bool event(QEvent*) override { throw EInOutError(InOutCode::FileAccessDenied); }
};

TEST(ErrorReport, TheEventLoopReportsAFailureThatNoHandlerCaught)
{
    ScriptedMessageBoxes boxes;
    FailingObject failing;
    QEvent event(QEvent::User);
    // sendEvent reports false when the event handler threw.
    EXPECT_FALSE(QCoreApplication::sendEvent(&failing, &event));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "File access denied.");
    EXPECT_EQ(boxes.Boxes()[0].Caption, "Cuesmith 2.0");
}

class FailingCreation : public TForm {
public:
    FailingCreation()
    {
        connect(this, &TForm::OnCreate, this, [] { throw EInOutError(InOutCode::InvalidFilename); });
        // Connected after the failing slot. The test expects it not to run, because the failure
        // ends the rest of OnCreate.
        connect(this, &TForm::OnCreate, this, [this] { afterFailure = true; });
        Loaded();
    }
    bool afterFailure = false;
};

TEST(ErrorReport, AFailureInTheCreationHandlerIsReportedAndTheFormStillOpens)
{
    ScriptedMessageBoxes boxes;
    FailingCreation form;
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "Invalid filename.");
    EXPECT_EQ(boxes.Boxes()[0].Caption, "Cuesmith 2.0");
    EXPECT_FALSE(form.afterFailure) << "the rest of the creation handler is skipped";
    form.show();
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace cuesmith
