// The desktop shell of a bar on a layer-shell compositor: a bar on an edge
// is a layer surface anchored there whose exclusive zone is its strip, and
// the compositor sets it beside the other panels of that edge. Clients
// cannot see each other's zones, so the desk is the bar's output alone (the
// bookkeeping adds this program's bars), and each edge's auto-hide slot is
// shared among this program's bars only. A change of the outputs comes back
// as the bars' notification message.
#pragma once

#include <QMetaObject>

#include "core/docking/app_bar_registry.h"
#include "core/docking/program_auto_hide_slots.h"
#include "platform/qt/docking/layer_shell_window_api.h"

namespace orvane::qt {

class LayerShellAppBarShell : public AppBarShell, private AppBarDesk {
 public:
  LayerShellAppBarShell(LayerShellWindowApi& windows, AppBarRegistry::Post post);
  ~LayerShellAppBarShell() override;

  uint64_t Send(AppBarMessageCode message, AppBarData& data) override;

 private:
  DeskReading Read(WindowHandle bar) override;
  void Reserve(WindowHandle bar, AppBarPlace place, const DockStrut& strut) override;

  LayerShellWindowApi& windows_;
  ProgramAutoHideSlots slots_;
  AppBarRegistry registry_;
  QMetaObject::Connection screenAdded_;
  QMetaObject::Connection screenRemoved_;
};

}  // namespace orvane::qt
