// Twips, the unit the guide's windows and controls are placed in, and the
// screen's pixels: the one conversion every part of the guide uses. A factor
// of twips per pixel is always a double: 15 at 96 dots an inch, 10 at 144 and
// 7.5 at 192, which no whole number can hold.
#pragma once

#include <cstdint>

namespace orvane {

// 1440 twips an inch over the screen's dots per inch.
double TwipsPerPixelAt(double dotsPerInch);

// Whole pixels, rounded halves to even.
int32_t PixelsFromTwips(double twips, double twipsPerPixel);
double TwipsFromPixels(double pixels, double twipsPerPixel);
// Whole twips, rounded halves to even, for the places that keep whole twips.
int32_t WholeTwipsFromPixels(double pixels, double twipsPerPixel);

}  // namespace orvane
