#include "core/docking/program_auto_hide_slots.h"

#include <cstddef>

namespace orvane {

WindowHandle ProgramAutoHideSlots::Holder(AppBarPlace edge) {
  return holders[static_cast<size_t>(edge)];
}

bool ProgramAutoHideSlots::Give(AppBarPlace edge, WindowHandle window) {
  holders[static_cast<size_t>(edge)] = window;
  return true;
}

}  // namespace orvane
