// The window's controls are placed in twips; Qt places them in pixels.
#pragma once

namespace orvane::qt {

// 1440 twips an inch over the given dots per inch: 15 at 96.
double TwipsPerPixelAt(double dotsPerInch);
// The primary screen's, rounded to a whole number as the controls use it.
int ScreenTwipsPerPixel();

// Rounded halves to even.
int PixelsFromTwips(double twips, double twipsPerPixel);
inline double TwipsFromPixels(double pixels, int twipsPerPixel) { return pixels * twipsPerPixel; }

}  // namespace orvane::qt
