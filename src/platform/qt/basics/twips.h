// The screen's twips per pixel, as Qt reports its dots per inch; the
// conversions themselves are the core's (core/basics/twips.h).
#pragma once

#include "core/basics/twips.h"

namespace orvane::qt {

// The primary screen's, from its logical dots per inch: per pixel of Qt's
// coordinates, in which widgets are placed.
double ScreenTwipsPerPixel();
// The primary screen's per pixel of the screen itself, which X's geometry
// counts in: Qt's coordinates are those pixels over the device pixel ratio.
double DeviceTwipsPerPixelX();
double DeviceTwipsPerPixelY();

}  // namespace orvane::qt
