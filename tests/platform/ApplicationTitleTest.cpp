#include "platform/TApplication.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace cuesmith {
namespace {

TEST(ApplicationTitle, IsTheIconTextOfTheMainFormWhichTaskBarsShow)
{
    // An application object of the test's own, so that the program's keeps its forms.
    TApplication application;
    application.SetTitle(QStringLiteral("Cuesmith 2.0"));
    QWidget* main = nullptr;
    QWidget* other = nullptr;
    application.CreateForm(main);
    application.CreateForm(other);
    main->setWindowTitle(QStringLiteral("Cuesmith 2.3"));
    EXPECT_EQ(main->windowIconText(), "Cuesmith 2.0");
    EXPECT_EQ(other->windowIconText(), "") << "only the main form stands in the task bar";

    application.SetTitle(QStringLiteral("Renamed"));
    EXPECT_EQ(main->windowIconText(), "Renamed");
    EXPECT_EQ(main->windowTitle(), "Cuesmith 2.3") << "the caption stays the form's own";
}

}  // namespace
}  // namespace cuesmith
