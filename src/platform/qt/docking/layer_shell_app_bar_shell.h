// The desktop shell of a bar on a layer-shell compositor: a bar on an edge
// is a layer surface anchored there whose exclusive zone is its strip, and
// the compositor sets it beside the other panels of that edge. Clients
// cannot see each other's zones, so the free space a query leaves is the
// output less the strips of this program's own bars, and each edge's
// auto-hide slot is shared among this program's bars only. A change of the
// outputs comes back as the bars' notification message.
#pragma once

#include <QMetaObject>
#include <functional>
#include <map>

#include "core/docking/app_bar_shell.h"
#include "core/docking/dock_space.h"
#include "platform/qt/docking/layer_shell_window_api.h"

namespace orvane::qt {

class LayerShellAppBarShell : public AppBarShell {
 public:
  using PostMessage =
      std::function<void(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)>;

  LayerShellAppBarShell(LayerShellWindowApi& windows, PostMessage post);
  ~LayerShellAppBarShell() override;

  uint64_t Send(AppBarMessageCode message, AppBarData& data) override;

 private:
  struct Bar {
    uint32_t message = 0;
    DockStrut strut;
    AppBarPlace lastEdge = AppBarPlace::EdgeFloat;  // the edge it last docked on
  };
  DeskSpace DeskFor(WindowHandle bar) const;
  void OutputsChanged();

  LayerShellWindowApi& windows_;
  PostMessage post_;
  std::map<WindowHandle, Bar> bars_;
  std::map<uint32_t, WindowHandle> autoHide_;  // by edge number
  QMetaObject::Connection screenAdded_;
  QMetaObject::Connection screenRemoved_;
};

}  // namespace orvane::qt
