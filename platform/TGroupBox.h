#pragma once

#include <QGroupBox>

namespace cuesmith {

// A group box whose caption starts a little inside its left edge, as a native group box's does,
// whatever the style draws; the frame keeps the box's geometry and is etched, a dark line over a
// light one, as desktop styles draw a group box, where a flat style's pale line would all but
// vanish on the window's colour.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    // The caption's distance from the box's left edge, in pixels.
    static constexpr int CaptionInset = 8;

    explicit TGroupBox(QWidget* parent = nullptr);
};

}  // namespace cuesmith
