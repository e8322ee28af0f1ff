// Which keys move the keyboard focus among the window's buttons.
#pragma once

#include <cstdint>
#include <optional>

#include "core/widgets/focus_order.h"

namespace orvane {

// Tab and Shift+Tab step through the menu and the transport; the arrow keys
// (down and right on, up and left back) within the menu alone. With Ctrl or
// Alt a key is another key, for the window's key handler; so is any other key.
std::optional<FocusKeyMove> FocusKeyMoveFor(int16_t keyCode, int16_t shift);

}  // namespace orvane
