/*
 * Reads the texts of a list's entries and clicks entries by their text, using QTest on the list's
 * viewport, where the items are painted. A missing entry records a failure and clicks the origin
 * instead of ending the test.
 */
#include "tests/qtsupport/ListEntries.h"

#include <QTest>

#include <gtest/gtest.h>

namespace cuesmith {

namespace {

QPoint CentreOf(const QListWidget& list, const QString& text)
{
    // Only an exact match counts, and with several equal texts the first one is used.
    const auto found = list.findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) {
        ADD_FAILURE() << "no entry " << text.toStdString();
        // The test goes on after the failure, and the click lands at the viewport's origin.
        return {};
    }
    return list.visualItemRect(found.front()).center();
}

}  // namespace

QStringList Shown(const QListWidget& list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i) names.append(list.item(i)->text());
    return names;
}

void ClickEntry(QListWidget& list, const QString& text)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CentreOf(list, text));
}

void DoubleClickEntry(QListWidget& list, const QString& text)
{
    const QPoint centre = CentreOf(list, text);
    // The first click gives a press and a release, and the double click and a final release
    // follow, making up the sequence the header describes.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, centre);
}

}  // namespace cuesmith
