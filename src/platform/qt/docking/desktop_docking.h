// The docking ports of the desktop the guide runs on, whichever adapters
// serve them, and the one place that picks those adapters.
#pragma once

#include <memory>

#include "core/docking/app_bar.h"
#include "core/startup/display_session.h"

class QWidget;

namespace orvane::qt {

// Keep it until the docked window is gone: the window's events may still reach it.
class DesktopDocking {
 public:
  virtual ~DesktopDocking() = default;
  virtual AppBarPorts Ports(MessageBoxes& boxes) = 0;
  virtual WindowApi& Windows() = 0;
  // Readies window, before it is first shown, to be docked by these adapters.
  virtual void Adopt(QWidget& window) = 0;
};

// The adapters for the platform the running QGuiApplication is on, as
// DockingAdapterFor chooses them; null, with CannotDockText on the error
// output, where none can dock the guide.
std::unique_ptr<DesktopDocking> MakeDesktopDocking(const DisplaySession& session);

}  // namespace orvane::qt
