// The form that a bar docks: its window, its caption and its placement in twips.
#pragma once

#include <string>

#include "core/basics/twip_rect.h"
#include "core/docking/app_bar_types.h"

namespace orvane {

class AppBarForm {
 public:
  virtual ~AppBarForm() = default;
  virtual WindowHandle Handle() = 0;
  virtual std::string Caption() = 0;
  // The form's outer rectangle, as its own Left, Top, Width and Height.
  virtual TwipRect Placement() = 0;
  // Moves and sizes the window at once.
  virtual void SetPlacement(const TwipRect& placement) = 0;
};

}  // namespace orvane
