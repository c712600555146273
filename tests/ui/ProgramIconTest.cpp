/*
 * Checks the program's window icon against icon themes the test itself controls. The fixture saves
 * Qt's theme search paths, fallback paths and theme name, and points Qt only at two themes it
 * writes in a temporary folder. Its destructor puts the saved settings back, so other tests see
 * the original ones. Under the plain theme the program's own drawing must be used; switching to
 * the red theme must make the theme's icon win.
 */
#include "ui/ProgramIcon.h"

#include "generated/CuesmithVersion.h"
#include "tests/qtsupport/TestFolder.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace cuesmith {
namespace {

// Two icon themes of the test's own, the only ones Qt searches: "plain" lacks the program's icon,
// "red" has a plain red one under its desktop id. The plain theme is in use.
class ProgramIconFixture : public testing::Test {
protected:
    // The saved members are set in the initializer list before the body changes Qt's settings, so
    // they hold the values from before the test.
    ProgramIconFixture()
        : searchPaths_(QIcon::themeSearchPaths()), fallbackPaths_(QIcon::fallbackSearchPaths()), theme_(QIcon::themeName())
    {
        for (const QString theme : {"plain", "red"}) {
            // Each theme declares a single fixed 48×48 apps directory, and only red gets an image
            // in it.
            icons.Write("icons/" + theme + "/index.theme", "[Icon Theme]\nName=" + theme.toUtf8() +
                                                           "\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
        }
        icons.MakeFolder("icons/plain/48x48/apps");
        icons.MakeFolder("icons/red/48x48/apps");
        QPixmap red(48, 48);
        red.fill(Qt::red);
        // Named after the desktop id by string-literal joining, so the file sits where a theme
        // lookup for that id searches.
        red.save(icons.PathOf("icons/red/48x48/apps/" CUESMITH_APP_ID ".png"));
        QIcon::setThemeSearchPaths({icons.PathOf("icons")});
        // Empty fallback paths stop Qt from finding an icon outside the two test themes.
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QStringLiteral("plain"));
    }

    ~ProgramIconFixture() override
    {
        QIcon::setThemeSearchPaths(searchPaths_);
        QIcon::setFallbackSearchPaths(fallbackPaths_);
        QIcon::setThemeName(theme_);
    }

    TestFolder icons;

private:
    const QStringList searchPaths_;
    const QStringList fallbackPaths_;
    const QString theme_;
};

using ProgramIcon = ProgramIconFixture;

TEST_F(ProgramIcon, IsTheBuiltInDrawingAtTheSizesDesktopsAskFor)
{
    // Qualified so that it reaches the cuesmith name rather than the fixture alias of the same
    // name in this unnamed namespace.
    const QIcon icon = cuesmith::ProgramIcon();
    for (const int size : {16, 32, 48, 128}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage drawn = icon.pixmap(size).toImage();
        // A transparent corner and an opaque centre tell the built-in drawing apart from a filled
        // square such as the red theme icon.
        EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0) << "the corner is transparent";
        EXPECT_EQ(drawn.pixelColor(size / 2, size / 2).alpha(), 255) << "the drawing is there";
    }
}

TEST_F(ProgramIcon, AnIconThemeReplacesIt)
{
    QIcon::setThemeName(QStringLiteral("red"));
    const QImage shown = cuesmith::ProgramIcon().pixmap(48).toImage();
    // A red corner shows the theme image replaced the drawing, whose corner is transparent.
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(24, 24), QColor(Qt::red));
}

}  // namespace
}  // namespace cuesmith
