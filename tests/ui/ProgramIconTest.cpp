#include "ui/ProgramIcon.h"

#include <QImage>

#include <gtest/gtest.h>

namespace cuesmith {
namespace {

TEST(ProgramIcon, IsTheBuiltInDrawingAtTheSizesDesktopsAskFor)
{
    const QIcon icon = ProgramIcon();
    for (const int size : {16, 32, 48, 128}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage drawn = icon.pixmap(size).toImage();
        EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0) << "the corner is transparent";
        EXPECT_EQ(drawn.pixelColor(size / 2, size / 2).alpha(), 255) << "the drawing is there";
    }
}

}  // namespace
}  // namespace cuesmith
