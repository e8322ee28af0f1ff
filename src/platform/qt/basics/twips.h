// The screen's twips per pixel, as Qt reports its dots per inch; the
// conversions themselves are the core's (core/basics/twips.h).
#pragma once

#include "core/basics/twips.h"

namespace orvane::qt {

// The primary screen's, from its logical dots per inch.
double ScreenTwipsPerPixel();

}  // namespace orvane::qt
