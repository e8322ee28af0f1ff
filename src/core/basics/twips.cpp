#include "core/basics/twips.h"

#include "core/basics/rounding.h"

namespace orvane {

double TwipsPerPixelAt(double dotsPerInch) { return 1440.0 / dotsPerInch; }

int32_t PixelsFromTwips(double twips, double twipsPerPixel) {
  return RoundHalfEven(twips / twipsPerPixel);
}

double TwipsFromPixels(double pixels, double twipsPerPixel) { return pixels * twipsPerPixel; }

int32_t WholeTwipsFromPixels(double pixels, double twipsPerPixel) {
  return RoundHalfEven(TwipsFromPixels(pixels, twipsPerPixel));
}

}  // namespace orvane
