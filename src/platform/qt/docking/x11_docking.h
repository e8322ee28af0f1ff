// The docking ports of a program on the application's X11 connection, wired
// together: the window calls, the shell that posts its notifications through
// them, the slide's clock and the window-procedure hook.
#pragma once

#include "core/docking/app_bar.h"
#include "core/docking/cb_app_bar.h"
#include "platform/qt/basics/elapsed_timer_clock.h"
#include "platform/qt/docking/x11_app_bar_shell.h"
#include "platform/qt/docking/x11_window_api.h"

namespace orvane::qt {

// Needs a running QGuiApplication on the xcb platform. Keep it until the
// docked window is gone: the window's events may still reach it.
struct X11Docking {
  X11Docking();
  X11Docking(const X11Docking&) = delete;
  X11Docking& operator=(const X11Docking&) = delete;

  AppBarPorts Ports(MessageBoxes& boxes) { return {shell, windows, clock, boxes, hook}; }

  X11WindowApi windows;
  X11AppBarShell shell;
  ElapsedTimerClock clock;
  CBAppBar hook;
};

}  // namespace orvane::qt
