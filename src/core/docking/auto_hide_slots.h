// Where the desktop keeps the one auto-hide bar of each screen edge.
#pragma once

#include "core/docking/app_bar_types.h"

namespace orvane {

class AutoHideSlots {
 public:
  virtual ~AutoHideSlots() = default;

  // The window that holds the slot of edge (one of the four), or 0.
  virtual WindowHandle Holder(AppBarPlace edge) = 0;
  // Gives the slot of edge to window (0: to nobody); false when the desktop
  // did not take it.
  virtual bool Give(AppBarPlace edge, WindowHandle window) = 0;
};

}  // namespace orvane
