// Auto-hide slots kept in this program, for desktops that let programs share
// none (the layer shell) and for tests.
#pragma once

#include <array>

#include "core/docking/auto_hide_slots.h"

namespace orvane {

struct ProgramAutoHideSlots : AutoHideSlots {
  WindowHandle Holder(AppBarPlace edge) override;
  bool Give(AppBarPlace edge, WindowHandle window) override;

  // By edge number.
  std::array<WindowHandle, 4> holders{};
};

}  // namespace orvane
