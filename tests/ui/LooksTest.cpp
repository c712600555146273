// How the window looks where the platform's fonts are larger than the original's: the file-type box
// shows its entries whole, and the group frames stand out from the window's colour.
#include "tests/ui/MainWindowFixture.h"

#include <QAbstractItemView>
#include <QImage>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

namespace cuesmith {
namespace {

using Looks = MainWindowFixture;

// The contrast ratio of two colours, as WCAG defines it.
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

TEST_F(Looks, TheFileTypeBoxShowsItsEntriesWhole)
{
    TFormCuesmith& form = OpenWindow();
    TFilterComboBox& box = *form.FilterComboBox1;
    QStyleOptionComboBox option;
    option.initFrom(&box);
    const int field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box).width();
    int longest = 0;
    for (int entry = 0; entry < box.count(); ++entry) {
        box.setCurrentIndex(entry);
        const QString description = box.itemText(entry);
        const QString shown = box.ShownDescription();
        SCOPED_TRACE(description.toStdString() + " shown as " + shown.toStdString());
        longest = std::max(longest, box.fontMetrics().horizontalAdvance(description));
        EXPECT_LE(box.fontMetrics().horizontalAdvance(shown), field);
        if (shown != description) {
            // Cut in the middle: the name's start and the mask's end stay in view.
            EXPECT_TRUE(shown.contains(QChar(0x2026)));
            EXPECT_EQ(shown.front(), description.front());
            EXPECT_TRUE(shown.endsWith(description.right(2)));
        }
    }
    QComboBox& shownBox = box;  // as Qt opens it
    shownBox.showPopup();
    EXPECT_GE(box.view()->width(), longest);
    shownBox.hidePopup();
}

TEST_F(Looks, TheGroupFramesStandOutFromTheWindow)
{
    TFormCuesmith& form = OpenWindow();
    for (TGroupBox* group : {form.GroupBox1, form.GroupBox2}) {
        const QImage shown = group->grab().toImage();
        const QColor background = group->palette().color(QPalette::Window);
        // The frame's right edge, in the middle of the box.
        double strongest = 1;
        for (int x = shown.width() - 6; x < shown.width(); ++x) {
            strongest = std::max(strongest, Contrast(shown.pixelColor(x, shown.height() / 2), background));
        }
        EXPECT_GE(strongest, 2.0) << group->objectName().toStdString();
    }
}

}  // namespace
}  // namespace cuesmith
