// The docking ports of a program on a layer-shell compositor, wired together
// as X11Docking wires those of an X11 desktop.
#pragma once

#include <memory>

#include "core/docking/cb_app_bar.h"
#include "platform/qt/basics/elapsed_timer_clock.h"
#include "platform/qt/docking/desktop_docking.h"
#include "platform/qt/docking/layer_shell.h"
#include "platform/qt/docking/layer_shell_app_bar_shell.h"
#include "platform/qt/docking/layer_shell_window_api.h"

namespace orvane::qt {

struct LayerShellDocking : DesktopDocking {
  explicit LayerShellDocking(std::unique_ptr<LayerShell> layerShell);
  LayerShellDocking(const LayerShellDocking&) = delete;
  LayerShellDocking& operator=(const LayerShellDocking&) = delete;

  AppBarPorts Ports(MessageBoxes& boxes) override { return {shell, windows, clock, boxes, hook}; }
  WindowApi& Windows() override { return windows; }
  void Adopt(QWidget& window) override { layers->Adopt(window); }

  std::unique_ptr<LayerShell> layers;
  LayerShellWindowApi windows;
  LayerShellAppBarShell shell;
  ElapsedTimerClock clock;
  CBAppBar hook;
};

}  // namespace orvane::qt
