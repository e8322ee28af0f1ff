#include "core/docking/form_twips.h"

#include "core/basics/rounding.h"

namespace orvane {

TwipRect FormTwips(const PixelRect& rect, double twipsPerPixelX, double twipsPerPixelY) {
  const auto x = static_cast<float>(twipsPerPixelX);
  const auto y = static_cast<float>(twipsPerPixelY);
  return {static_cast<float>(rect.Left) * x, static_cast<float>(rect.Top) * y,
          static_cast<float>(rect.Width()) * x, static_cast<float>(rect.Height()) * y};
}

FormPixels FormPixelsOf(const TwipRect& placement, double twipsPerPixelX, double twipsPerPixelY) {
  const auto x = static_cast<float>(twipsPerPixelX);
  const auto y = static_cast<float>(twipsPerPixelY);
  return {RoundHalfEven(placement.Left / x), RoundHalfEven(placement.Top / y),
          RoundHalfEven(placement.Width / x), RoundHalfEven(placement.Height / y)};
}

}  // namespace orvane
