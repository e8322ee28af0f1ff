// The docked form's placement between the screen's pixels and its own twips.
#pragma once

#include <cstdint>

#include "core/basics/twip_rect.h"
#include "core/docking/app_bar_types.h"

namespace orvane {

// A window rectangle as the form's twips: single-precision products, as the
// form's own twip properties hold them.
TwipRect FormTwips(const PixelRect& rect, double twipsPerPixelX, double twipsPerPixelY);

// A placement in the form's twips as whole pixels (halves to even), each of
// left, top, width and height on its own, over the same single-precision factors.
struct FormPixels {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const FormPixels&) const = default;
};
FormPixels FormPixelsOf(const TwipRect& placement, double twipsPerPixelX, double twipsPerPixelY);

}  // namespace orvane
