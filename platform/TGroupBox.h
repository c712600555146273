#pragma once

#include <QGroupBox>

namespace cuesmith {

// A group box whose caption starts a little inside its left edge, as a native group box's does,
// whatever the style draws; the frame keeps the box's geometry.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    // The caption's distance from the box's left edge, in pixels.
    static constexpr int CaptionInset = 8;

    explicit TGroupBox(QWidget* parent = nullptr);
};

}  // namespace cuesmith
