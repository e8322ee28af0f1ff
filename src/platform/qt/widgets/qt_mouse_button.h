// The core's name for a pointer button that Qt reports.
#pragma once

#include <Qt>

#include "core/widgets/mouse_button.h"

namespace orvane::qt {

// Buttons other than left and right read as the middle one.
inline MouseButton MouseButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MouseButton::Left;
  if (button == Qt::RightButton) return MouseButton::Right;
  return MouseButton::Middle;
}

}  // namespace orvane::qt
