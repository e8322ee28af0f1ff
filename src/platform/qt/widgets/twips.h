// The window's controls are placed in twips; Qt places them in pixels.
#pragma once

namespace orvane::qt {

// 1440 twips an inch over the primary screen's logical dots per inch: 15 at 96.
int ScreenTwipsPerPixel();

// Rounded halves to even.
int PixelsFromTwips(double twips, int twipsPerPixel);
inline double TwipsFromPixels(double pixels, int twipsPerPixel) { return pixels * twipsPerPixel; }

}  // namespace orvane::qt
