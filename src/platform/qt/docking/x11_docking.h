// The docking ports of a program on the application's X11 connection, wired
// together: the window calls, the shell that posts its notifications through
// them, the slide's clock and the window-procedure hook.
#pragma once

#include "core/docking/app_bar.h"
#include "core/docking/cb_app_bar.h"
#include "platform/qt/basics/elapsed_timer_clock.h"
#include "platform/qt/docking/desktop_docking.h"
#include "platform/qt/docking/x11_app_bar_shell.h"
#include "platform/qt/docking/x11_window_api.h"

namespace orvane::qt {

// connection must be the running QGuiApplication's own (X11Connection::OfApplication).
struct X11Docking : DesktopDocking {
  explicit X11Docking(const X11Connection& connection);
  X11Docking(const X11Docking&) = delete;
  X11Docking& operator=(const X11Docking&) = delete;

  AppBarPorts Ports(MessageBoxes& boxes) override { return {shell, windows, clock, boxes, hook}; }
  WindowApi& Windows() override { return windows; }
  // A window manager manages any window as it is.
  void Adopt(QWidget&) override {}

  X11WindowApi windows;
  X11AppBarShell shell;
  ElapsedTimerClock clock;
  CBAppBar hook;
};

}  // namespace orvane::qt
