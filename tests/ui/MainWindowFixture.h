#pragma once

#include "tests/qtsupport/ListEntries.h"
#include "tests/qtsupport/QtPrinting.h"
#include "tests/qtsupport/ScriptedMessageBoxes.h"
#include "tests/qtsupport/TestFolder.h"
#include "ui/Unit1.h"

#include <QByteArray>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <memory>

namespace cuesmith {

// A home folder of the test's own (HOME and XDG_CONFIG_HOME point into it), message boxes that
// answer from a script, and the main window opened on demand, once the test has made the folders.
class MainWindowFixture : public testing::Test {
protected:
    MainWindowFixture();
    ~MainWindowFixture() override;

    TFormCuesmith& OpenWindow();

    // The window opened on a documents folder that holds start.txt and films/ with one.txt,
    // film.sub and the folder season1: what is picked by drops and by the command line.
    TFormCuesmith& OpenWindowOnFilms();

    // Replaces the field's text by typing it, as a user who selected the old text would.
    static void Type(QLineEdit& field, const QString& text);

    TestFolder home;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<TFormCuesmith> window;

private:
    QByteArray previousHome_;
    QByteArray previousConfig_;
};

}  // namespace cuesmith
