/*
 * Runs every test inside one initialized application object, titled as the tests expect, and
 * finalizes it afterwards.
 */
#include "platform/TApplication.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test discovery runs this binary without the tests' environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Google Test takes its own flags out of argc and argv first, so the application sees only the
    // rest.
    testing::InitGoogleTest(&argc, argv);
    cuesmith::Application.Initialize(argc, argv);
    cuesmith::Application.SetTitle(QStringLiteral("Cuesmith 2.0"));
    const int result = RUN_ALL_TESTS();
    cuesmith::Application.Finalize();
    return result;
}
