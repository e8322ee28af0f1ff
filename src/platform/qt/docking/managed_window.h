// Hiding and showing a Qt window in step with the window manager: a window
// hidden and shown again before the manager has let go of it, or hidden
// before the manager has taken it up, stays unmapped under some managers
// (openbox). Each returns once the manager has done its part (ICCCM 4.1.4),
// or after a second without that.
#pragma once

#include "platform/qt/docking/x11_connection.h"

class QWidget;

namespace orvane::qt {

void HideManagedWindow(QWidget& window, X11Connection& x);
void ShowManagedWindow(QWidget& window, X11Connection& x);

}  // namespace orvane::qt
