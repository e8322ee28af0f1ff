// The shell's rule of one auto-hide bar per screen edge, shared by every
// shell that keeps the holders.
#pragma once

#include <optional>

#include "core/docking/app_bar_types.h"

namespace orvane {

// Who holds an edge once window claims it (claim) or releases it, given its
// holder now (0: none). nullopt when the shell refuses: another bar holds the
// edge, or window releases an edge it does not hold.
std::optional<WindowHandle> AutoHideHolderAfter(WindowHandle holder, WindowHandle window,
                                                bool claim);

}  // namespace orvane
