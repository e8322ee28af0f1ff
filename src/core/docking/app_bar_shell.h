// The desktop shell as a bar sees it: registration, the free space on each
// edge, the reserved space and the one auto-hide bar of each edge.
#pragma once

#include <cstdint>

#include "core/docking/app_bar_data.h"

namespace orvane {

class AppBarShell {
 public:
  virtual ~AppBarShell() = default;

  // Sends one request about data.hWnd. New registers the window as a bar that
  // will receive data.uCallbackMessage; Remove forgets it and frees its space.
  // QueryPos cuts data.rc down to the space still free against data.uEdge;
  // SetPos reserves data.rc on data.uEdge (an all-zero rc reserves nothing)
  // and may cut it too. GetAutoHideBar returns the window that holds the
  // auto-hide slot of data.uEdge, or 0; SetAutoHideBar claims (lParam
  // kAppBarClaim) or releases it and returns nonzero when that was granted.
  // Other results mean nothing. Notifications come later, on the user
  // interface thread, as window messages to the bar's window.
  virtual uint64_t Send(AppBarMessageCode message, AppBarData& data) = 0;
};

}  // namespace orvane
