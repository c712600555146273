/*
 * Gives each test its own home: the constructor saves HOME and XDG_CONFIG_HOME and points them
 * into the test folder before any window exists. The destructor frees the window first and then
 * restores both variables. OpenWindowOnFilms lays out a Documents tree before it opens the window.
 */
#include "tests/ui/MainWindowFixture.h"

#include <QTest>

namespace cuesmith {

MainWindowFixture::MainWindowFixture()
    : previousHome_(qgetenv("HOME")), previousConfig_(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("HOME", home.Path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.MakeFolder(".config").toLocal8Bit());
}

MainWindowFixture::~MainWindowFixture()
{
    // The window is freed while the variables still point into the test folder.
    window.reset();
    qputenv("HOME", previousHome_);
    // isNull tells an unset variable from an empty one, so an unset XDG_CONFIG_HOME is unset
    // again.
    if (previousConfig_.isNull()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", previousConfig_);
}

TFormCuesmith& MainWindowFixture::OpenWindowOnFilms()
{
    home.Write("Documents/start.txt");
    home.Write("Documents/films/one.txt");
    home.Write("Documents/films/film.sub");
    home.MakeFolder("Documents/films/season1");
    return OpenWindow();
}

TFormCuesmith& MainWindowFixture::OpenWindow()
{
    window = std::make_unique<TFormCuesmith>();
    window->show();
    return *window;
}

void MainWindowFixture::Type(QLineEdit& field, const QString& text)
{
    field.selectAll();
    // keyClicks with empty text would type nothing, so Backspace deletes the selected old text
    // instead.
    if (text.isEmpty()) QTest::keyClick(&field, Qt::Key_Backspace);
    else QTest::keyClicks(&field, text);
}

}  // namespace cuesmith
