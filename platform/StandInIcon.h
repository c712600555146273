#pragma once

#include <QIcon>

class QWidget;

namespace cuesmith {

// A transparent icon of the style's small icon size for control, which loads no image. The drive and
// folder controls show it until they have been drawn once: the style's own icons load every
// image-format plug-in (some 20 ms) the first time, which a window's start need not wait for.
QIcon StandInIcon(const QWidget& control);

}  // namespace cuesmith
