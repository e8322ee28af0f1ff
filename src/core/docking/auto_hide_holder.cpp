#include "core/docking/auto_hide_holder.h"

namespace orvane {

std::optional<WindowHandle> AutoHideHolderAfter(WindowHandle holder, WindowHandle window,
                                                bool claim) {
  if (claim) {
    if (holder != 0 && holder != window) return std::nullopt;
    return window;
  }
  if (holder != window) return std::nullopt;
  return WindowHandle{0};
}

}  // namespace orvane
